#pragma once
// Headless input: no device, nothing to read. The engine starts a fresh input frame after every
// frame, so presses that a test feeds into Input between frames last exactly one frame, as real
// ones do.
#include "platform/engine_system.h"
#include "platform/input/input.h"

class NullInput : public EngineSystem {};
