#pragma once
// "PlayerWinTournamentAnimation": the tournament is won. The player's figure celebrates beside
// the trophy under "<name> WON"; then the outros follow.
void RegisterPlayerWinTournamentAnimationScene();
