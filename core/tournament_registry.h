#pragma once
// The saved tournament: whether one runs, its stage and its drawn field of opponents.
class TournamentRegistry {
public:
    static bool TournamentInProgress();
    static void SetTournamentInProgress(bool v);
    static int CurrentStage();
    static void SetCurrentStage(int v);
    static int GetOpponentNameIndex(int stage);
    static void SetOpponentNameIndex(int stage, int index);
    static bool TournamentFieldColorsSet();
    static void SetTournamentFieldColorsSet(bool v);
    static int CourtInnerColorIndex();
    static void SetCourtInnerColorIndex(int v);
    static int CourtOuterColorIndex();
    static void SetCourtOuterColorIndex(int v);

    // Makes sure a tournament exists and the current stage's opponent is set.
    static void InitTournament();
    static void SetCurrentOpponent();
    static void EndTournament();

    static constexpr int StageCount = 4;
};
