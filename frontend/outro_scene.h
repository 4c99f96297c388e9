#pragma once
// One scene of the ending after a won tournament: it holds its picture, fades out, and passes on
// to the next scene.
#include <string>

#include "platform/component.h"

class GameObject;

class OutroScene : public Component {
public:
    GameObject* _fade = nullptr;
    float _startFadeTime = 2.5f;
    float _startNextSceneTime = 7.0f;
    std::string _nextSceneName = "Outro1";

    void Start() override;
    void StartFade();
    void LoadNextScene();
};
