/*
 * Shows the stored settings on the panel and writes changes back through GameModel and
 * OnScreenControls. The panel keeps no copy of its own: RefreshSettings reads the stored values
 * each time it is enabled.
 */
#include "frontend/settings_panel_ui.h"

#include "platform/audio/audio_source.h"

#include "core/game_model.h"
#include "ui/on_screen_controls.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

const char* SettingsPanelUI::TrailLabel(int ballTrail) {
    switch (ballTrail) {
        case 1: return "Ball Trail: Type B";
        case 2: return "Ball Trail: Off";
        // Type A is 0, and any value other than 1 or 2 also reads as Type A.
        default: return "Ball Trail: Type A";
    }
}

void SettingsPanelUI::RefreshSettings() {
    if (_textBallTrail) _textBallTrail->text = TrailLabel(GameModel::BallTrail());
    // Without notifying: showing the saved state must not save it again.
    if (_toggleBirdEnabled) _toggleBirdEnabled->SetIsOnWithoutNotify(GameModel::BirdEnabled());
    if (_toggleBallPassThroughPlayer) _toggleBallPassThroughPlayer->SetIsOnWithoutNotify(GameModel::BallPassesThroughPlayer());
    if (_toggleAlwaysShowTouchControls) _toggleAlwaysShowTouchControls->SetIsOnWithoutNotify(OnScreenControls::AlwaysShown());
}

void SettingsPanelUI::OnPressButtonTrail() {
    PlayButtonSound();
    int next = GameModel::BallTrail() + 1;
    // The cycle runs 0, 1, 2 and back: from 2, next becomes 3 and wraps to 0.
    if (next > 2) next = 0;
    GameModel::SetBallTrail(next);
    RefreshSettings();
}

// Saves every wired switch, whichever was pressed. The others write back the state they show, so
// RefreshSettings must have loaded them first.
void SettingsPanelUI::OnTogglePressed() {
    PlayButtonSound();
    if (_toggleBirdEnabled) GameModel::SetBirdEnabled(_toggleBirdEnabled->isOn());
    if (_toggleBallPassThroughPlayer) GameModel::SetBallPassesThroughPlayer(_toggleBallPassThroughPlayer->isOn());
    if (_toggleAlwaysShowTouchControls) OnScreenControls::SetAlwaysShown(_toggleAlwaysShowTouchControls->isOn());
}

void SettingsPanelUI::PlayButtonSound() {
    if (_buttonSound) _buttonSound->Play();
}
