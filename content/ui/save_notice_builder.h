#pragma once
// The save notice strip (SaveNoticeLabel) as the menu and the match-over screen show it.
#include "platform/mathf.h"

class SaveNoticeLabel;
class Transform;

namespace SaveNoticeBuilder {
// A strip of one line at an anchor point of the parent, hidden while there is nothing to say.
SaveNoticeLabel* Build(Transform* parent, Vector2 anchor, Vector2 position);
}  // namespace SaveNoticeBuilder
