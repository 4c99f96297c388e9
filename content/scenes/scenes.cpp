#include "content/scenes/scenes.h"

#include "content/scenes/court_preview_scene.h"
#include "platform/engine.h"

void RegisterScenes() {
    Engine::Get().RegisterScene("GameTennis", [] {});
    RegisterCourtPreviewScene();
}
