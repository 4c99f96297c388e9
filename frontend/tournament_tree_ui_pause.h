#pragma once
// The stage view on the pause screen: only in a tournament, where it names the stage and the
// opponent and highlights the stage on the small ladder.
#include "frontend/tournament_stage_view.h"

class TournamentTreeUIPause : public TournamentStageView {
public:
    void OnEnable() override;
};
