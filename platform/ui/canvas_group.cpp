/*
 * Settles what nested groups mean for one object by walking from it to the root. Disabled groups
 * are skipped, and a null object or one without groups gets alpha 1 and true.
 */
#include "platform/ui/canvas_group.h"

#include "platform/game_object.h"

namespace {
template <typename F>
void ForEachGroup(const GameObject* obj, F&& f) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>())
            if (g->enabled() && !f(*g)) return;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float a = 1.0f;
    ForEachGroup(obj, [&](const CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::Interactable(const GameObject* obj) {
    bool on = true;
    // The assigned value is also the visitor's answer, so the first false ends the walk.
    ForEachGroup(obj, [&](const CanvasGroup& g) { return (on = g.interactable); });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* obj) {
    bool on = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { return (on = g.blocksRaycasts); });
    return on;
}
