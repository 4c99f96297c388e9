#include "players/cs_player.h"

#include "core/game_model.h"
#include "platform/game_object.h"

void csPlayer::Awake() {
    GameModel::Player = this;
    GameModel::PlayerTransform = transform();
}

void csPlayer::OnDestroy() {
    if (GameModel::Player == this) {
        GameModel::Player = nullptr;
        GameModel::PlayerTransform = nullptr;
    }
}
