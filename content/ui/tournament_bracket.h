#pragma once
// The tournament ladder, drawn from panels and lines: four stage boxes climbing left to right,
// joined by elbow lines, up to the trophy. Each stage has a highlight (an optic-yellow frame, a
// glow and a ball marker above it) that the stage views switch on for the current stage.
#include <vector>

#include "platform/mathf.h"

class GameObject;
class RectTransform;
class Transform;

struct TournamentBracketParts {
    RectTransform* root = nullptr;
    std::vector<GameObject*> highlights;  // one per stage, all shown as built
};

namespace TournamentBracket {
// Full size is 1660 x 470 canvas units; `scale` shrinks it for the pause screen. With captions
// each box names its round ("ROUND 1" .. "FINAL") beside the number; without, the number alone.
TournamentBracketParts Build(Transform* parent, Vector2 anchor, Vector2 position, float scale, bool captions);
// The ladder's screen behind it: deep blue, lighter at the top, with a faint court plan.
inline constexpr Color BackdropColor = Color::Hex(0x0E1626);
void Backdrop(Transform* canvas);
}  // namespace TournamentBracket
