#pragma once
// Marks the pause screen's root for the UI manager; the screen's controls are bound in the scene.
#include "platform/component.h"

class GamePausedUI : public Component {};
