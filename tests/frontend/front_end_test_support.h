#pragma once
// The front end's scenes on the headless backend: content registered, the match statics and the
// input as at start, the start policy accepted (otherwise it covers the menu), and every scene
// change asked for recorded in `requested`.
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "tests/match_support.h"

class FrontEndTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
        Engine::Get().onSceneRequested = [this](const std::string& name) { requested.push_back(name); };
    }
    void TearDown() override {
        Engine::Get().onSceneRequested = nullptr;
        Input::Reset();
        EngineTest::TearDown();
    }
    std::vector<std::string> requested;
};
