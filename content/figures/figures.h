#pragma once
// Object templates of the match's actors: "Player", "TennisGame/Opponent",
// "TennisGame/TrainingMachine".
void RegisterFigureResources();
