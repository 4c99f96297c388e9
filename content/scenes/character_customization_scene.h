#pragma once
// "CharacterCustomization": the shop before a quick match, the player's figure beside the drawn
// opponent's, the four item browsers, the clothes' colours, the name and the way on.
void RegisterCharacterCustomizationScene();
