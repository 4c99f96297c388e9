/*
 * Carries the format and the difficulty between GameModel and the panel's widgets. Start reads
 * both back and passes them through the same handlers that later changes use, so markers,
 * percentage text, saved values and match format follow one path. The handlers update the display
 * first and then write to GameModel.
 */
#include "frontend/quick_match_settings_ui.h"

#include <string>

#include "core/game_model.h"
#include "core/match_format.h"
#include "platform/game_object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"

void QuickMatchSettingsUI::Start() {
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    // Set without notifying, because Start calls the slider's handler itself once the format is in
    // place.
    if (_difficultySlider) _difficultySlider->SetValueWithoutNotify(GameModel::Difficulty());
    _selectedMode = GameModel::QuickMatchType();
    OnSelectMatchType(_selectedMode);
    OnDifficultySliderValueChanged();
}

void QuickMatchSettingsUI::OnSelectMatchType(int amount) {
    _selectedMode = amount;
    UpdateArrowMatchType();
    GameModel::SetQuickMatchType(amount);
    // A stored value from nowhere (an edited file) is kept but leaves the match as it was.
    if (amount < 0 || amount > 2) return;
    MatchFormat::ApplyQuickMatch(static_cast<QuickMatchType>(amount));
}

// A mode outside 0 to 2 equals no index, so every marker goes dark.
void QuickMatchSettingsUI::UpdateArrowMatchType() {
    for (size_t i = 0; i < _gameModeArrows.size(); ++i)
        if (_gameModeArrows[i]) _gameModeArrows[i]->SetActive(static_cast<int>(i) == _selectedMode);
}

void QuickMatchSettingsUI::OnDifficultySliderValueChanged() {
    REQUIRE_WIRED(_difficultySlider, "_difficultySlider on the quick-match screen");
    const float v = _difficultySlider->value();
    // Truncated, not rounded: just under 0.3 reads 29.
    if (_textAIDifficultyValue) _textAIDifficultyValue->text = std::to_string(static_cast<int>(v * 100.0f)) + "%";
    GameModel::SetDifficulty(v);
}
