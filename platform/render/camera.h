#pragma once
// A perspective camera looking along its object's forward axis (+z). The main camera is the
// one tagged "MainCamera". It clears to a solid colour or draws the sky material.
#include <memory>

#include "platform/component.h"
#include "platform/mathf.h"

class Material;
struct RenderView;

enum class CameraClearFlags { SolidColor, Skybox };

class Camera : public Component {
public:
    // Nullptr when no camera is enabled.
    static Camera* main();

    float fieldOfView = 50.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Hex(0x314D79);

    void OnEnable() override;
    void OnDisable() override;

    // World to GL eye space: our world is left-handed, GL's eye space right-handed, so the
    // view flips z. Screen x and y come out the same as in the world's own convention.
    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix(float aspect) const;
    RenderView MakeView(float aspect) const;

    // Screen pixels with the origin at the bottom left; z is the distance along forward.
    Vector3 WorldToScreenPoint(const Vector3& p, int screenWidth, int screenHeight) const;
    // The world point at a screen pixel and a distance along forward.
    Vector3 ScreenToWorldPoint(const Vector3& screen, int screenWidth, int screenHeight) const;
};
