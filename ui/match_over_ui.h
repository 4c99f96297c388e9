#pragma once
// Marks the match-over screen's root for the UI manager; its controls are bound in the scene.
#include "platform/component.h"

class MatchOverUI : public Component {};
