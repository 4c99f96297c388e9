#pragma once
// "TournamentIntro": the tournament ladder before each tournament match, with the stage number
// above it and the next opponent's name below; it fades to black into the match.
void RegisterTournamentIntroScene();
