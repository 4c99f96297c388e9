#include "players/tennis_training_machine.h"

#include "platform/game_object.h"

void TennisTrainingMachine::ResetRotation() { transform()->SetEulerAngles({0, 0, 0}); }
