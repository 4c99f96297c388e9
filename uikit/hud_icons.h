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

#include "platform/ui/sprite.h"

// The sprites images point at, one per picture.
namespace HudSprites {
inline const Sprite Checkmark{HudIcons::Checkmark};
inline const Sprite FailedMark{HudIcons::FailedMark};
inline const Sprite WonGame{HudIcons::WonGame};
inline const Sprite WonSet{HudIcons::WonSet};
inline const Sprite WonMatch{HudIcons::WonMatch};
inline const Sprite Ball{HudIcons::Ball};
inline const Sprite Pause{HudIcons::Pause};
inline const Sprite Play{HudIcons::Play};
inline const Sprite Replay{HudIcons::Replay};
inline const Sprite Home{HudIcons::Home};
inline const Sprite Disc{"Disc"};
inline const Sprite Ring{"Ring"};
inline const Sprite SoftDisc{"SoftDisc"};
}  // namespace HudSprites
