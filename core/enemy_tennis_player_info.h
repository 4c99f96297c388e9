#pragma once
// The opponent record: name, outfit colours, hat and racket.
#include <map>
#include <string>

#include "core/game_enums.h"
#include "platform/mathf.h"

class EnemyTennisPlayerColors {
public:
    // Exactly four entries: Shoes, Shirt, Shorts and Hat.
    std::map<CharacterCustomizationTypes, Color> Colors;
};

class EnemyTennisPlayerInfo {
public:
    // A name drawn by the current difficulty.
    EnemyTennisPlayerInfo();
    explicit EnemyTennisPlayerInfo(const std::string& name);

    std::string Name;
    EnemyTennisPlayerColors Colors;
    int HatIndex = 0;     // 0 or 1
    int RacketIndex = 0;  // 0 to 4

private:
    void FromName();
};
