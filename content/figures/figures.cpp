#include "content/figures/figures.h"

#include "content/figures/ball_machine_builder.h"

#include "customization/character_customization_visuals.h"
#include "players/cs_player.h"
#include "players/cs_player_attack.h"
#include "players/cs_player_movement.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "players/weapon_trail.h"
#include "platform/game_object.h"
#include "platform/resources.h"

namespace {
// The hand that holds the ball before a serve and the point where hit effects appear.
CharacterCustomizationVisuals* AddVisuals(GameObject* root) {
    GameObject* visualsObj = GameObject::Create("Visuals", root->transform());
    auto* visuals = visualsObj->AddComponent<CharacterCustomizationVisuals>();
    GameObject* hand = GameObject::Create("BallHand", visualsObj->transform());
    hand->transform()->SetLocalPosition({-0.25f, 1.35f, 0.25f});
    visuals->BallHandTransform = hand->transform();
    GameObject* hit = GameObject::Create("BallHitPoint", visualsObj->transform());
    hit->transform()->SetLocalPosition({0.6f, 1.0f, 0.6f});
    visuals->BallHitPoint = hit->transform();
    return visuals;
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->tag = "Player";
    auto* player = root->AddComponent<csPlayer>();
    root->AddComponent<csPlayerMovement>();
    root->AddComponent<csPlayerAttack>();
    player->Visuals = AddVisuals(root);
    GameObject* trail = GameObject::Create("WeaponTrail", root->transform());
    trail->AddComponent<WeaponTrail>();
    return root;
}

GameObject* BuildOpponent() {
    GameObject* root = GameObject::Create("Opponent");
    auto* ai = root->AddComponent<TennisOpponentAI>();
    ai->Visuals = AddVisuals(root);
    return root;
}

GameObject* BuildTrainingMachine() {
    GameObject* root = GameObject::Create("TrainingMachine");
    root->AddComponent<TennisTrainingMachine>();
    BallMachineBuilder::Build(root->transform());
    return root;
}
}  // namespace

void RegisterFigureResources() {
    Resources::Register("Player", BuildPlayer);
    Resources::Register("TennisGame/Opponent", BuildOpponent);
    Resources::Register("TennisGame/TrainingMachine", BuildTrainingMachine);
}
