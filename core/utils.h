#pragma once
// Small helpers shared by the game's records.
#include "platform/mathf.h"

class Utils {
public:
    // The colour a character of a name gives an opponent: its code, brought into 1..100 by
    // taking away hundreds, is the hue of a full, bright colour. 100 and 0 are the same red.
    static Color GetColorFromChar(char colorChar);
};
