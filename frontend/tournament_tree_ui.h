#pragma once
// "TournamentIntro": the ladder before a tournament match. The stage, the tree and the
// opponent's name come in one after another; then the screen fades to black and the match loads.
#include "frontend/tournament_stage_view.h"

class Animation;

class TournamentTreeUI : public TournamentStageView {
public:
    GameObject* _treeContainerUI = nullptr;
    float _progressCurrent = 0.0f;    // scene time of the first reveal
    float _progressIteration = 0.7f;  // seconds between reveals
    Animation* _fadeToBlack = nullptr;

    void Start() override;
    void TurnOnStageNumber();
    void TurnOnTree();
    void TurnOnOpponentName();
    void OnButtonPlay();
    void StartFadeBlack();
    void LoadGameScene();
};
