#pragma once
// The head-up display: shot buttons and their dimming, the white fades, the scoreboard object.
#include <string>

#include "platform/component.h"

class GameUI : public Component {
public:
    static inline GameUI* Instance = nullptr;

    GameObject* ScoreUI = nullptr;
    GameObject* _fadeOutWhiteObject = nullptr;  // full-screen white overlay
    GameObject* _uiFadeBlackObject = nullptr;   // full-screen black overlay

    void Awake() override { Instance = this; }
    void Start() override { Instance = this; }
    void OnDestroy() override;

    void Init();
    void SetAttackRangeButtonEnabled(bool isActive) { _canAttackRange = isActive; }
    bool CanAttackRange() const { return _canAttackRange; }

    void PlayFadeFromWhite();
    void PlayFadeFromWhiteAfterLooseTournamentMatch();
    void PlayFadeToWhite();
    void DisableFadeFromWhite();
    void StartFadeBlack();

    // The fade last started ("FadeFromWhite", "FadeToWhite", "FadeBlack") and its speed.
    const std::string& lastFade() const { return _lastFade; }
    float lastFadeSpeed() const { return _lastFadeSpeed; }

private:
    void ShowFade(GameObject* overlay, const char* clip, float speed);
    bool _canAttackRange = true;
    std::string _lastFade;
    float _lastFadeSpeed = 1.0f;
};
