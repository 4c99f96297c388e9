/*
 * Puts the player's name on the win text, waits _timeLoadNextScene seconds, then loads the scene
 * named in _nextSceneName.
 */
#include "ui/win_animation_controller.h"

#include "core/game_model.h"
#include "platform/engine.h"
#include "platform/ui/text.h"
#include "scenery/tennis_background.h"

void WinAnimationController::Start() {
    if (_text) _text->text = GameModel::PlayerName() + " WON";
    Invoke(&WinAnimationController::LoadGame, _timeLoadNextScene);
}

void WinAnimationController::LoadGame() {
    // Picked before the load, so the choice is already made when the next scene starts.
    TennisBackground::SelectRandom();
    SceneManager::LoadScene(_nextSceneName);
}
