#pragma once
// Registers every scene builder and every object template of the game with the engine.
void RegisterContent();

// Puts the whole process back where a new launch is once its content is registered: the
// engine's blank state (no scene, the registries as shipped, fresh clock) and every value the
// game keeps for the process (the match's state, mode and format, the bot, the match record's
// counts, the once-per-launch state of the menu, the review prompt, the ads and the analytics).
// The preference store is not touched. Tests start every case from here.
void ResetToLaunchState();
