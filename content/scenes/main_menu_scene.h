#pragma once
// "MainMenu": the court at rest behind the title and the menu's four panels.
void RegisterMainMenuScene();
