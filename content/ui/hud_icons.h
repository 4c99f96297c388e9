#pragma once
// The match screens' pictures, painted by code into the UI atlas on first use: the point won
// and lost marks, the won game, set and match awards (ball, laurel, trophy), the serve ball,
// and the pause, resume, replay and home symbols.
namespace HudIcons {
constexpr const char* Checkmark = "Checkmark";
constexpr const char* FailedMark = "FailedMark";
constexpr const char* WonGame = "WonGame";
constexpr const char* WonSet = "WonSet";
constexpr const char* WonMatch = "WonMatch";
constexpr const char* Ball = "Ball";
constexpr const char* Pause = "Pause";
constexpr const char* Play = "Play";
constexpr const char* Replay = "Replay";
constexpr const char* Home = "Home";

// Registers the painters (nothing is painted until a picture is first drawn).
void Register();
}  // namespace HudIcons
