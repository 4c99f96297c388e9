#include "services/sounds_controller.h"

#include "core/game_model.h"
#include "platform/time.h"

void SoundsController::Awake() { GameModel::SoundsController = this; }

void SoundsController::OnDestroy() {
    if (GameModel::SoundsController == this) GameModel::SoundsController = nullptr;
}

void SoundsController::Update() { _swordSlashTimer += Time::deltaTime; }

void SoundsController::PlaySwordSlash() {
    if (_swordSlashTimer <= 1.0f) return;
    _swordSlashTimer = 0.0f;
    ++played.slash;
}
