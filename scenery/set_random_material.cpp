/*
 * Draws a single index at start and gives that same material to every non-null renderer; an empty
 * list changes nothing.
 */
#include "scenery/set_random_material.h"

#include "platform/random.h"
#include "platform/render/renderer.h"

void SetRandomMaterial::Start() {
    if (_materials.empty()) return;
    const auto& m = _materials[static_cast<size_t>(Random::Range(0, static_cast<int>(_materials.size())))];
    for (Renderer* r : _renderers)
        if (r) r->SetSharedMaterial(m);
}
