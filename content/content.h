#pragma once
// Registers every scene builder and every object template of the game with the engine.
void RegisterContent();
