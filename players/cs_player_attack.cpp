#include "players/cs_player_attack.h"

#include "core/game_model.h"

// A shot starts with the attack event; reaching and striking the ball follow with the swing.
void csPlayerAttack::LobAttack() { GameModel::OnPlayerAttackInvoke(); }
void csPlayerAttack::SliceAttack() { GameModel::OnPlayerAttackInvoke(); }
void csPlayerAttack::VolleyAttack() { GameModel::OnPlayerAttackInvoke(); }
