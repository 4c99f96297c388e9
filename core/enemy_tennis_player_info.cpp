#include "core/enemy_tennis_player_info.h"

#include "core/game_model.h"
#include "core/opponent_names.h"
#include "core/utils.h"
#include "platform/random.h"

EnemyTennisPlayerInfo::EnemyTennisPlayerInfo()
    : Name(OpponentNames::GenerateNameStringByDifficulty(GameModel::Difficulty())) {
    FromName();
}

EnemyTennisPlayerInfo::EnemyTennisPlayerInfo(const std::string& name) : Name(name) { FromName(); }

void EnemyTennisPlayerInfo::FromName() {
    const CharacterCustomizationTypes parts[4] = {CharacterCustomizationTypes::Shoes, CharacterCustomizationTypes::Shirt,
                                                  CharacterCustomizationTypes::Shorts, CharacterCustomizationTypes::Hat};
    // A short name reuses its letters from the start, so every part still gets a colour that
    // follows from the name alone.
    for (size_t i = 0; i < 4; ++i) {
        const char c = Name.empty() ? 'A' : Name[i % Name.size()];
        Colors.Colors[parts[i]] = Utils::GetColorFromChar(c);
    }
    HatIndex = Random::Range(0, 2);
    RacketIndex = Random::Range(0, 5);
}
