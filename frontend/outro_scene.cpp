#include "frontend/outro_scene.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

void OutroScene::Start() {
    if (_fade) _fade->SetActive(false);
    Invoke(&OutroScene::StartFade, _startFadeTime);
    Invoke(&OutroScene::LoadNextScene, _startNextSceneTime);
}

void OutroScene::StartFade() {
    if (_fade) _fade->SetActive(true);
}

void OutroScene::LoadNextScene() {
    // A build without the next scene ends the story here rather than on an error.
    if (!Engine::Get().HasScene(_nextSceneName)) {
        Log::Warning("Outro: no scene '" + _nextSceneName + "' to go on to; staying");
        return;
    }
    SceneManager::LoadScene(_nextSceneName);
}
