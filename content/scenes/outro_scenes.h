#pragma once
// The ending after a won tournament, three short scenes one after the other: "Outro0" the
// trophy, "Outro1" the ladder with every stage won, "Outro2" the player in their own outfit
// saying goodbye; then the main menu.
void RegisterOutroScenes();
