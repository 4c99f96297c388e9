#pragma once
// Marks the panel that offers to continue the saved tournament or to start a new one; its two
// buttons go to the menu controller.
#include "platform/component.h"

class TournamentStartContinueUI : public Component {};
