#pragma once
// The first visit's walk through the shop: the interface fades in, then the player is shown
// the next hat, buys it with the gold the walk makes sure they have, and is pointed at the
// match. Stored as finished once the hat is bought.
#include "platform/component.h"

class CanvasGroup;
class CharacterCustomizationButton;

class CharacterCustomizationTutorial : public Component {
public:
    CharacterCustomizationButton* _customizationHelmet = nullptr;
    CanvasGroup* _customizationCanvasGroup = nullptr;
    GameObject* _buttonBack = nullptr;
    GameObject* _buttonFight = nullptr;
    GameObject* _tutorialOverlayBlockInteraction = nullptr;
    GameObject* _tutorialOverlaySelectHelmet = nullptr;
    GameObject* _tutorialOverlayBuyHelmet = nullptr;
    GameObject* _tutorialOverlayFight = nullptr;

    static constexpr float FadeInDelay = 1.0f;  // scene seconds before the interface appears
    static constexpr float FadeInSpeed = 0.5f;  // opacity per second

    // Runs after the shop's own start: it reads the catalogue the shop's start builds.
    void Start() override;
    void Update() override {
        if (_action) (this->*_action)();
    }
    void OnClickSelectNextHelmet();
    void OnClickBuyHelmet();
    bool running() const { return _action != nullptr; }

private:
    void FadeIn();
    void Redress();
    void HideOverlays();
    void (CharacterCustomizationTutorial::*_action)() = nullptr;
};
