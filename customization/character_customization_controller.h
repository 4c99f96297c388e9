#pragma once
// The shop and waiting room before a quick match: the player's gold, one browser per item
// kind, the player's figure dressed as worn, the name field, and the way on to the match or
// back to the menu, always through the black fade.
#include <string>
#include <vector>

#include "core/game_model.h"
#include "platform/component.h"
#include "platform/mathf.h"

class Animation;
class CharacterCustomizationButton;
class CharacterCustomizationVisuals;
class Image;
class InputField;
class Text;

class CharacterCustomizationController : public Component {
public:
    static inline CharacterCustomizationController* Instance = nullptr;

    std::vector<CharacterCustomizationButton*> _customizationButtons;
    Text* _textGoldCount = nullptr;
    CharacterCustomizationVisuals* characterCustomizationVisuals = nullptr;
    Animation* _fadeToBlack = nullptr;
    Vector3 _upgradeLightPosition{0, 0, 0};
    Image* BackgroundPanel = nullptr;
    InputField* _inputFieldName = nullptr;
    int buttonSounds = 0;  // clicks a listener would have heard

    static constexpr int NameCharacterLimit = static_cast<int>(GameModel::PlayerNameMaxChars);
    static constexpr float LeaveDelay = 1.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    void OnButtonPlay();
    void OnButtonMap();
    void SaveNameInput();
    void PlayButtonSound() { ++buttonSounds; }

    void Refresh();
    void RefreshGold();
    void RefreshNameInput();
    void ShowUpgradeLight();
    void RedressFigure();

private:
    void StartFadeBlack();
    void LoadGameScene();
    void LoadMapScene();
    bool _leaving = false;
};
