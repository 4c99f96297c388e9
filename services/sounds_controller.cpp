/*
 * Counts each cue and passes it to its sound group. Awake publishes this object in GameModel and
 * subscribes it to ball bounces; OnDestroy undoes both.
 */
#include "services/sounds_controller.h"

#include "core/game_model.h"
#include "platform/audio/audio_source.h"
#include "platform/time.h"
#include "services/sounds_group.h"

namespace {
void Play(SoundsGroup* group) {
    // A cue with no group is silent, though its caller has already counted it.
    if (group) group->PlayRandomSound();
}
}  // namespace

void SoundsController::Awake() {
    GameModel::SoundsController = this;
    GameModel::OnBallBounce.Subscribe(this, &SoundsController::PlayTennisBallBounce);
}

void SoundsController::OnDestroy() {
    GameModel::OnBallBounce.Unsubscribe(this);
    // If another controller has registered since, its pointer is left alone.
    if (GameModel::SoundsController == this) GameModel::SoundsController = nullptr;
}

// Paused frames have no duration, so the limiter stands still during a pause.
void SoundsController::Update() { _swordSlashTimer += Time::deltaTime; }

void SoundsController::PlayTennisBallHit() {
    ++played.hit;
    Play(_tennisBallHits);
}

void SoundsController::PlayTennisBallBounce() {
    ++played.bounce;
    Play(_tennisBallBounce);
}

void SoundsController::PlaySwingWhoosh() {
    // More than one second of game time must pass between swishes, and before the first; one
    // refused is not counted and does not restart the wait.
    if (_swordSlashTimer <= 1.0f) return;
    _swordSlashTimer = 0.0f;
    ++played.slash;
    Play(_swordSlashGroup);
}

void SoundsController::WonPoint() {
    ++played.wonPoint;
    Play(_wonPoint);
}

void SoundsController::WonRound() {
    ++played.wonRound;
    Play(_wonRound);
}

void SoundsController::PlayButtonAudio() {
    ++played.button;
    if (_buttonAudio) _buttonAudio->Play();  // from the beginning, even mid-click
}
