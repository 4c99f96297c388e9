/*
 * Copies clip names into shared statics, finds the live settings object, and registers clips under
 * those names for both the bird and the figure. Publishing has to come before registering, since
 * AddClip refuses an empty name.
 */
#include "players/figure_settings.h"

#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace {
// An unassigned clip leaves its name empty; playing an empty name is refused with a log line.
std::string NameOf(const FigureSettings::Clip& c) { return c ? c->name : std::string(); }
}  // namespace

void FigureSettings::PublishNames() {
    playerIdle01Animation = NameOf(playerIdle01);
    playerRun01Animation = NameOf(playerRun01);
    playerJumpAnimation = NameOf(playerJump);
    playerAttack01Animation = NameOf(playerAttack01);
    playerAttack02Animation = NameOf(playerAttack02);
    playerAttack03Animation = NameOf(playerAttack03);
    playerAttack04Animation = NameOf(playerAttack04);
    petStand01Animation = NameOf(petStand01);
    petAttack01Animation = NameOf(petAttack01);
}

FigureSettings* FigureSettings::Find() {
    Scene* scene = Engine::Get().scene();
    if (!scene) return nullptr;  // asked before any scene is loaded: there is nothing to find
    FigureSettings* found = nullptr;
    // The walk has no early exit, so the test on found keeps the first live match and ignores
    // later ones.
    scene->ForEachComponent([&](Component* c) {
        if (!found && !c->destroyed())
            if (auto* s = dynamic_cast<FigureSettings*>(c)) found = s;
    });
    return found;
}

AnimationState* FigureSettings::AddClip(Animation* animation, const Clip& clip, const std::string& name, WrapMode wrap,
                                   const char* owner) {
    // With petAttack01 unassigned, NameOf gives an empty name, so this branch logs and returns
    // nullptr; a caller must check the result before using it.
    if (!clip || name.empty()) {
        Log::Warning(std::string(owner) + ": the settings object has no clip for \"" + name + "\"; skipped");
        return nullptr;
    }
    AnimationState* state = animation->AddClip(clip, name);
    if (state) state->wrapMode = wrap;
    return state;
}
