/*
 * Registers three hit effects as factories, each returning a new root object that BuildEffect
 * gives a csDestroyFX component and no mesh, renderer or child of its own.
 */
#include "content/effects/hit_effects.h"

#include "platform/game_object.h"
#include "platform/resources.h"
#include "players/cs_destroy_fx.h"

namespace {
GameObject* BuildEffect(const char* name) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<csDestroyFX>();
    return root;
}
}  // namespace

void RegisterHitEffectResources() {
    Resources::Register("TennisFx/Expl0", [] { return BuildEffect("Expl0"); });
    Resources::Register("TennisFx/Expl1", [] { return BuildEffect("Expl1"); });
    Resources::Register("TennisFx/ExplDirectional", [] { return BuildEffect("ExplDirectional"); });
}
