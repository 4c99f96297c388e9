#pragma once
// The quick-match panel: the match format (one marker per format shows the choice) and the
// opponent's strength on a slider with its percentage. Both are saved the moment they change.
#include <array>

#include "platform/component.h"

class AudioSource;

class Slider;
class Text;

class QuickMatchSettingsUI : public Component {
public:
    std::array<GameObject*, 3> _gameModeArrows{};
    int _selectedMode = 0;
    Slider* _difficultySlider = nullptr;
    Text* _textAIDifficultyValue = nullptr;
    AudioSource* _buttonSound = nullptr;  // the click

    // The first time the panel shows: the saved format and strength come back, and the format
    // is applied to the match at once, so a match started without touching anything uses it.
    void Start() override;

    void OnSelectMatchType(int amount);
    void OnDifficultySliderValueChanged();
    void UpdateArrowMatchType();
    void PlayButtonSound();
};
