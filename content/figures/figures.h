#pragma once
// Object templates of the match's actors: "Player", "TennisGame/Opponent",
// "TennisGame/TrainingMachine", the racket-trail object "WeaponSingleSword", the companion bird
// "Pet" and the hit effects "TennisFx/Expl0", "TennisFx/Expl1", "TennisFx/ExplDirectional".
void RegisterFigureResources();

// The match scene's objects that the player's figure relies on: the settings object FigureSettings
// with the figure's and the bird's clips, and the target reticle.
void BuildPlayerSceneObjects();
