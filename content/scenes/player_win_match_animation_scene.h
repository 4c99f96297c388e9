#pragma once
// "PlayerWinMatchAnimation": the win screen after a won tournament match. The player's figure
// celebrates on the court under "<name> WON"; then the ladder shows the next stage.
void RegisterPlayerWinMatchAnimationScene();
