/*
 * Turns a camera's transform and lens settings into matrices and converts points between world and
 * screen. An enabled camera is registered with RenderWorld, which names the main one. MakeView and
 * WorldToScreenPoint build on the two matrix methods, while ScreenToWorldPoint undoes the same
 * projection by trigonometry.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/render/render_view.h"
#include "platform/render/render_world.h"

Camera* Camera::main() { return RenderWorld::Get().MainCamera(); }

void Camera::OnEnable() { RenderWorld::Get().Add(this); }
void Camera::OnDisable() { RenderWorld::Get().Remove(this); }

Matrix4x4 Camera::ViewMatrix() const {
    const Transform* t = transform();
    // The object's scale is left out, so it cannot distort the view. A point 5 ahead ends at eye z
    // -5.
    Matrix4x4 world = glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::scale(Matrix4x4(1.0f), Vector3(1, 1, -1)) * glm::inverse(world);
}

Matrix4x4 Camera::ProjectionMatrix(float aspect) const {
    float n = std::max(nearClipPlane, 0.01f);
    // Keeps far beyond near, or the projection would divide by zero: 0 and 0 become 0.01 and 0.02.
    float f = std::max(farClipPlane, n + 0.01f);
    return glm::perspective(fieldOfView * Mathf::Deg2Rad, aspect > 0 ? aspect : 1.0f, n, f);
}

RenderView Camera::MakeView(float aspect) const {
    RenderView v;
    v.view = ViewMatrix();
    v.projection = ProjectionMatrix(aspect);
    const Transform* t = transform();
    v.position = t->position();
    v.forward = t->forward();
    v.right = t->right();
    v.up = t->up();
    return v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p, int w, int h) const {
    float aspect = h > 0 ? static_cast<float>(w) / h : 1.0f;
    Vector4 clip = ProjectionMatrix(aspect) * ViewMatrix() * Vector4(p, 1.0f);
    float depth = glm::dot(p - transform()->position(), transform()->forward());
    // clip.w is the depth along forward, so in the camera's own plane there is nothing to divide
    // by. Behind the camera the depth is negative and x and y come out mirrored.
    if (std::fabs(clip.w) < 1e-6f) return {0, 0, depth};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * w, (ndc.y * 0.5f + 0.5f) * h, depth};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s, int w, int h) const {
    float aspect = h > 0 ? static_cast<float>(w) / h : 1.0f;
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float nx = w > 0 ? s.x / w * 2.0f - 1.0f : 0.0f;
    float ny = h > 0 ? s.y / h * 2.0f - 1.0f : 0.0f;
    // At distance z the view's half height is z * tan(fov / 2): 50 degrees and z 10 give about
    // 4.66.
    Vector3 local(nx * tanHalf * aspect * s.z, ny * tanHalf * s.z, s.z);
    return transform()->position() + transform()->rotation() * local;
}
