#pragma once
// The match scene's sound cues. Other components call cues by name through
// GameModel::SoundsController and never touch clips or sources.
#include "platform/component.h"

class AudioSource;
class SoundsGroup;

class SoundsController : public Component {
public:
    // Scene data: one group per cue, and the in-match buttons' click.
    SoundsGroup* _tennisBallHits = nullptr;
    SoundsGroup* _tennisBallBounce = nullptr;
    SoundsGroup* _swordSlashGroup = nullptr;
    SoundsGroup* _wonPoint = nullptr;
    SoundsGroup* _wonRound = nullptr;
    AudioSource* _buttonAudio = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void PlayTennisBallHit();
    void PlayTennisBallBounce();
    void PlaySwingWhoosh();
    void WonPoint();
    void WonRound();
    void PlayButtonAudio();

    // How often each cue was asked for and let through (the swish after its limiter): what a
    // listener would have heard, for the log and the tests.
    struct Counts {
        int hit = 0, bounce = 0, slash = 0, wonPoint = 0, wonRound = 0, button = 0;
    } played;

private:
    float _swordSlashTimer = 0.0f;
};
