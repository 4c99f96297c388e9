#include "players/tennis_opponent_ai.h"

#include "customization/character_customization_visuals.h"
#include "platform/game_object.h"

void TennisOpponentAI::Init(Transform* targetCube) {
    _targetCube = targetCube;
    Instance = this;
    if (Visuals) Visuals->Refresh();
}

void TennisOpponentAI::ResetRotation() { transform()->SetEulerAngles({0, 180, 0}); }
