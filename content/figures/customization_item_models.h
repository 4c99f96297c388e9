#pragma once
// The outfit's item models, registered as resources under "PlayerCustomization/...": hats, arm
// and shoulder pads, knee pads, feet and upper-leg pieces 0 to 3, rackets ("Swords") 0 to 6.
// Item 0 of every kind is the plain starting outfit: bare head, arms and knees, plain shoes and
// shorts legs, the red racket. Pieces that wear a part's colour carry a colour piece.
class CustomizationItemModels {
public:
    static void Register();
    static constexpr int PieceKinds = 4;  // hats, arm pieces and leg pieces 0..3
    static constexpr int RacketKinds = 7;
};
