#pragma once
// The match scene's sound cues. Other components call cues by name through
// GameModel::SoundsController and never touch clips or sources.
#include "platform/component.h"

class SoundsController : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void PlayTennisBallHit() { ++played.hit; }
    void PlayTennisBallBounce() { ++played.bounce; }
    void PlaySwordSlash();
    void WonPoint() { ++played.wonPoint; }
    void WonRound() { ++played.wonRound; }
    void PlayButtonAudio() { ++played.button; }

    // How often each cue sounded: what a listener would have heard, for the log and the tests.
    struct Counts {
        int hit = 0, bounce = 0, slash = 0, wonPoint = 0, wonRound = 0, button = 0;
    } played;

private:
    float _swordSlashTimer = 0.0f;
};
