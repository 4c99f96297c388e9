#include "content/scenes/scenes.h"

#include "platform/engine.h"

void RegisterScenes() {
    Engine::Get().RegisterScene("GameTennis", [] {});
}
