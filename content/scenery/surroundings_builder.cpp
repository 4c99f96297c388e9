#include "content/scenery/surroundings_builder.h"

#include "content/court_builder.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenery/rain_controller.h"
#include "scenery/set_tennis_field_material.h"
#include "scenery/tennis_background.h"

std::vector<std::shared_ptr<Material>> SurroundingsBuilder::SurfaceMaterials() {
    // The court palettes: light grass first (the one court where a dark ring reads better than
    // a white one), then hard, clay, the dark grass and purple.
    const unsigned colours[] = {0x5C9E45, 0x3A6EA5, 0x4F8A5B, 0xC4643A, 0xA5522F, 0x4C8A3A, 0x5B4B8A, 0x3F7F6E};
    std::vector<std::shared_ptr<Material>> list;
    for (unsigned c : colours) list.push_back(CourtBuilder::SurfaceMaterial(Color::Hex(c), "CourtSurface"));
    return list;
}

void SurroundingsBuilder::Build(const CourtParts& court, Transform* rainParent) {
    auto* field = court.root->AddComponent<SetTennisFieldMaterial>();
    field->_materials = SurfaceMaterials();
    field->_rendererInner = court.inner;
    field->_rendererOuter = court.outer;

    GameObject::Create("TennisBackground")->AddComponent<TennisBackground>();

    // Rain falls from a disc high over the camera's view of the court and follows the camera.
    GameObject* rain = GameObject::Create("Rain", rainParent);
    rain->transform()->SetLocalPosition({0, 12.0f, 14.0f});
    rain->transform()->SetLocalEulerAngles({90.0f, 0, 0});
    auto* drops = rain->AddComponent<ParticleSystem>();
    drops->rateOverTime = 900.0f;
    drops->maxParticles = 1200;
    drops->startLifetime = 1.2f;
    drops->startSpeed = 11.0f;
    drops->startSize = 0.09f;
    drops->startColor = Color(0.75f, 0.82f, 0.92f, 0.55f);
    // The emitter spreads its birth points by the cone's angle: 10 degrees over 104 m reach
    // gives a disc of about 18 m, with the drops slanting a little.
    drops->shapeAngle = 10.0f;
    drops->shapeRadius = 104.0f;
    drops->gravityModifier = 0.3f;
    drops->SetEmissionEnabled(false);
    auto* controller = rain->AddComponent<RainController>();
    controller->_particles.push_back(drops);
}
