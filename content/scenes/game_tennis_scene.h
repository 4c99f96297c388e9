#pragma once
// The match scene "GameTennis".
void BuildGameTennisScene();
