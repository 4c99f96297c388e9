/*
 * Checks the active scene's name at start and, where it matches, swaps the renderer's shared
 * material 0.1 seconds later; an object without a Renderer is left alone.
 */
#include "scenery/set_material_white_color.h"

#include "platform/engine.h"
#include "platform/render/renderer.h"

void SetMaterialWhiteColor::Start() {
    const std::string scene = SceneManager::ActiveSceneName();
    if (scene == "Game" || scene == "Outro2") Invoke(&SetMaterialWhiteColor::Apply, 0.1f);
}

void SetMaterialWhiteColor::Apply() {
    if (auto* r = GetComponent<Renderer>()) r->SetSharedMaterial(_gameMaterial);
}
