#include "content/scenes/court_preview_scene.h"

#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
#include "content/meshes/mesh_builder.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
// With a null parent, as for the ball, the local position is the world position. Each call makes
// its own material, so solids can be recoloured one by one.
void AddSolid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const Color& c, const Vector3& pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, c));
}

// A figure's rough volume: legs, body and head, about 1.8 m tall.
void AddStandIn(const char* name, const Vector3& at, const Color& shirt) {
    GameObject* root = GameObject::Create(name);
    root->transform()->SetPosition(at);
    Transform* t = root->transform();
    // One mesh serves both legs. Centred at 0.45 and 0.9 long they reach from 0 to 0.9, where the
    // body begins; the head's top is at 1.72 + 0.11 = 1.83.
    auto limb = MeshBuilder::Capsule(0.045f, 0.9f);
    AddSolid("LegL", t, limb, Color::Black(), {-0.12f, 0.45f, 0});
    AddSolid("LegR", t, limb, Color::Black(), {0.12f, 0.45f, 0});
    AddSolid("Body", t, MeshBuilder::Capsule(0.14f, 0.7f), shirt, {0, 1.25f, 0});
    AddSolid("Head", t, MeshBuilder::Sphere(0.11f), Color::Black(), {0, 1.72f, 0});
}
}  // namespace

void RegisterCourtPreviewScene() {
    Engine::Get().RegisterScene("CourtPreview", [] {
        CourtBuilder::BuildGround();
        CourtBuilder::Build(nullptr);
        const Vector3 player(1.2f, 0, -12.6f);
        AddStandIn("Player", player, Color::Hex(0xE5484D));
        AddStandIn("Opponent", {-1.0f, 0, 12.4f}, Color::Hex(0x3CCB6B));
        AddSolid("Ball", nullptr, MeshBuilder::Sphere(0.0335f, 12, 8), Color::Hex(0xDFFF4F), {0.6f, 1.1f, -8.0f});

        CameraRig rig = CameraRigBuilder::Build(player);
        CameraRigBuilder::ApplyDaylight(rig);
        // No opening move here: show the playing pose at once.
        rig.camera->transform()->SetPositionAndRotation(rig.cameraOrigin->position(), rig.cameraOrigin->rotation());
    });
}
