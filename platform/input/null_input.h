#pragma once
// Headless input: no device. Each frame still begins afresh, so presses that a test feeds into
// Input last exactly one frame, as real ones do.
#include "platform/engine_system.h"
#include "platform/input/input.h"

class NullInput : public EngineSystem {
public:
    void OnInput() override { Input::BeginFrame(); }
};
