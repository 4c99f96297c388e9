#pragma once
// The physics layers the game's objects are put on, and what the scene's matrix does with them.
namespace PhysicsLayers {
constexpr int Default = 0;
// The player's figure. Its controller and colliders go on this layer.
constexpr int Player = 8;
// The ball, when the setting lets it pass through the player's figure: the match scene's
// matrix separates it from Player.
constexpr int BallThroughPlayer = 18;
}  // namespace PhysicsLayers
