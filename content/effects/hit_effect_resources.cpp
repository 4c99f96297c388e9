/*
 * Registers four one-shot effects as factories under resource paths. Register builds the swell
 * clip once from an EffectLook, and every object a factory returns shares that clip but gets a new
 * material. Animation sits on the root and drives the child named Shape, so the clip's key path
 * and the child's name must stay the same. EffectTimer on the root ends the effect.
 */
#include "content/effects/hit_effect_resources.h"

#include <memory>

#include "content/meshes/mesh_builder.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources.h"
#include "players/effect_timer.h"

namespace {
// A bright additive shape that swells on its own object and is gone when EffectTimer ends it.
struct EffectLook {
    const char* name;
    std::shared_ptr<Mesh> (*mesh)();
    Color color;
    Vector3 scaleFrom, scaleTo;
};

std::shared_ptr<const AnimationClip> SwellClip(const EffectLook& look) {
    auto c = std::make_shared<AnimationClip>(std::string(look.name) + "Swell");
    // Holds the last scale once the 0.5 s of keys have run, so the shape doesn't snap back before
    // the timer ends it.
    c->wrapMode = WrapMode::ClampForever;
    c->AddScaleKey("Shape", 0.0f, look.scaleFrom, CurveInterpolation::Smooth);
    c->AddScaleKey("Shape", 0.5f, look.scaleTo, CurveInterpolation::Smooth);
    return c;
}

GameObject* BuildEffect(const EffectLook& look, const std::shared_ptr<const AnimationClip>& clip) {
    GameObject* root = GameObject::Create(look.name);
    GameObject* shape = GameObject::Create("Shape", root->transform());
    // Matches the clip's first key, so the shape has its starting size even before the animation
    // first sets it.
    shape->transform()->SetLocalScale(look.scaleFrom);
    shape->AddComponent<MeshFilter>()->mesh = look.mesh();
    auto material = std::make_shared<Material>(ShaderKind::Unlit, look.color);
    material->blend = BlendMode::Additive;
    material->depthWrite = false;
    material->doubleSided = true;
    shape->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    auto* animation = root->AddComponent<Animation>();
    animation->clip = clip;
    animation->AddClip(clip);
    animation->playAutomatically = true;
    root->AddComponent<EffectTimer>();
    return root;
}

void Register(const char* path, const EffectLook& look) {
    auto clip = SwellClip(look);
    // Captured by value: look refers to a temporary that is gone once registration returns, while
    // the factory runs later.
    Resources::Register(path, [look, clip] { return BuildEffect(look, clip); });
}
}  // namespace

void RegisterHitEffectResources() {
    // A round flash, a ring bursting flat over the ground, and a streak flung toward the net.
    Register("TennisFx/Expl0", {"Expl0", [] { return MeshBuilder::Sphere(0.2f, 10, 6); }, Color::Hex(0xFFF3B0, 0.8f),
                                Vector3(0.4f), Vector3(1.6f)});
    Register("TennisFx/Expl1", {"Expl1", [] { return MeshBuilder::Ring(0.3f, 0.4f, 24); }, Color::Hex(0xDFFF4F, 0.8f),
                                Vector3(0.5f), Vector3(2.5f)});
    // Scale along z goes from 1 to 6 while x and y halve from 0.6 to 0.3, which draws the sphere
    // out into a streak.
    Register("TennisFx/ExplDirectional",
             {"ExplDirectional", [] { return MeshBuilder::Sphere(0.12f, 10, 6); }, Color::Hex(0xFFFFFF, 0.9f),
              Vector3(0.6f, 0.6f, 1.0f), Vector3(0.3f, 0.3f, 6.0f)});
    // The shop's purchase: a gold ring spreading out from the figure's feet.
    Register("UpgradeLight", {"UpgradeLight", [] { return MeshBuilder::Ring(0.3f, 0.42f, 32); }, Color::Hex(0xFFD23F, 0.9f),
                              Vector3(0.6f), Vector3(3.2f)});
}
