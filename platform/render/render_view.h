#pragma once
// What the renderers need to know about the camera while they hand in their draws.
#include "platform/mathf.h"

struct RenderView {
    Matrix4x4 view{1.0f};        // world to GL eye space
    Matrix4x4 projection{1.0f};  // eye space to clip space
    Vector3 position{0, 0, 0};   // camera, world
    Vector3 forward{0, 0, 1};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    float DepthOf(const Vector3& p) const { return glm::dot(p - position, forward); }
};
