/*
 * Builds the match camera as a small hierarchy and sets the scene's daylight. Build hangs two
 * empty pose markers and the camera under one pivot, so moving the pivot carries all three
 * together, and hands their pointers back in a CameraRig. ApplyDaylight writes the process-wide
 * RenderSettings and takes the rig only to recolour its camera's background.
 */
#include "content/camera_rig_builder.h"

#include <memory>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"

namespace {
// Shared by the sky's lower edge, the fog and the camera background: distant land fades into
// exactly the colour behind it, so changing one alone would show an edge.
const Color kHorizon = Color::Hex(0xDCE8F2);
const Color kZenith = Color::Hex(0x5E93CC);
}  // namespace

CameraRig CameraRigBuilder::Build(const Vector3& pivotPosition) {
    CameraRig rig;
    GameObject* pivot = GameObject::Create("CameraPivot");
    pivot->transform()->SetPosition(pivotPosition);
    rig.pivot = pivot->transform();

    GameObject* origin = GameObject::Create("cameraOrigin", rig.pivot);
    // Relative to the pivot. With the pivot on the ground, the view's centre meets the court 5.6 /
    // tan(21°), about 14.6 m, ahead of the camera, or 7.6 m past the pivot.
    origin->transform()->SetLocalPosition(kOriginOffset);
    origin->transform()->SetLocalEulerAngles({kOriginPitch, 0, 0});
    rig.cameraOrigin = origin->transform();

    GameObject* start = GameObject::Create("cameraStart", rig.pivot);
    start->transform()->SetLocalPosition(kStartOffset);
    start->transform()->SetLocalEulerAngles({kStartPitch, 0, 0});
    rig.cameraStart = start->transform();

    // The camera begins at the start pose; the opening move brings it to the origin pose.
    GameObject* cam = GameObject::Create("Main Camera", rig.pivot);
    cam->tag = "MainCamera";
    cam->transform()->SetLocalPosition(kStartOffset);
    cam->transform()->SetLocalEulerAngles({kStartPitch, 0, 0});
    rig.camera = cam->AddComponent<Camera>();
    rig.camera->fieldOfView = 50.0f;
    rig.camera->nearClipPlane = 0.3f;
    rig.camera->farClipPlane = 400.0f;
    rig.camera->clearFlags = CameraClearFlags::Skybox;
    rig.camera->backgroundColor = kHorizon;

    // Lit from behind, so the figures show the camera their lit side.
    GameObject* sun = GameObject::Create("Directional Light");
    // The sun has no parent, so the moving pivot never turns it. CourtBuilder::DefaultSunDirection
    // derives from the same angles, which keeps the net's modelled shadow in line with this light.
    sun->transform()->SetEulerAngles(kSunEuler);
    rig.sun = sun->AddComponent<Light>();
    rig.sun->color = Color(1.0f, 0.96f, 0.88f);
    rig.sun->intensity = 0.85f;
    return rig;
}

void CameraRigBuilder::ApplyDaylight(const CameraRig& rig) {
    auto sky = std::make_shared<Material>(ShaderKind::SkyGradient);
    sky->name = "SkyGradient";
    sky->SetColor("_HorizonColor", kHorizon);
    sky->SetColor("_ZenithColor", kZenith);
    RenderSettings::skybox = sky;
    RenderSettings::ambientLight = Color(0.50f, 0.54f, 0.62f);
    RenderSettings::ambientIntensity = 1.0f;
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = kHorizon;
    // Linear fog is absent up to 40 m, half strength at 100 m and complete from 160 m, well inside
    // the 400 m far plane.
    RenderSettings::fogStartDistance = 40.0f;
    RenderSettings::fogEndDistance = 160.0f;
    if (rig.camera) rig.camera->backgroundColor = kHorizon;
}
