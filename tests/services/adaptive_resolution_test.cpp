// The start-up frame-rate test in the scenes the game builds, stepped at chosen frame rates: a
// machine below 45 frames per second gets the world at 0.4 of the resolution and trail type B,
// once per process, whichever scene holds the test.
#include <gtest/gtest.h>

#include "core/game_model.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "services/adaptive_resolution.h"
#include "services/hud_fps.h"
#include "tests/match_support.h"

class AdaptiveResolutionTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Fresh();
    }
    void TearDown() override {
        AdaptiveResolution::Enabled = false;
        AdaptiveResolution::_inited = false;
        AdaptiveResolution::FrameRateCap = 0;
        Screen::Reset(1280, 720);
        MatchTest::TearDown();
    }
    // A new process as far as the test is concerned: a window of 1280x720 at full resolution.
    void Fresh() {
        Engine::Get().Reset();
        AdaptiveResolution::Enabled = true;  // as the game sets it for a window
        AdaptiveResolution::_inited = false;
        Screen::Reset(1280, 720);
        GameModel::SetBallTrail(0);
        Log::StartCapture();
    }
    AdaptiveResolution* Load(const char* scene) {
        EXPECT_TRUE(Engine::Get().LoadSceneNow(scene)) << scene;
        GameObject* display = GameObject::Find("Display");
        EXPECT_NE(display, nullptr) << scene;
        return display ? display->GetComponent<AdaptiveResolution>() : nullptr;
    }
    void RunAt(float fps, float seconds = 1.1f) { StepSeconds(seconds, 1.0f / fps); }
    static bool Lowered() { return Screen::renderWidth() < Screen::width(); }
};

TEST_F(AdaptiveResolutionTest, BelowFortyFiveFramesASecondTheWorldDropsToPointFourAndTheTrailToTypeB) {
    const struct {
        float fps;
        bool lowered;
        int cap = 0;  // the loop's --fps
    } cases[] = {{44.0f, true}, {45.0f, false}, {25.0f, true}, {60.0f, false},
                 // Held to 30 by the player: 30 is all it can show, not a slow machine; 20 is.
                 {30.0f, false, 30}, {20.0f, true, 30}, {44.0f, true, 120}};
    for (const auto& c : cases) {
        Fresh();
        AdaptiveResolution::FrameRateCap = c.cap;
        ASSERT_NE(Load("MainMenu"), nullptr);
        RunAt(c.fps);
        EXPECT_EQ(Log::Count("Frame-rate test"), 1) << c.fps;
        EXPECT_EQ(Log::Count("Set Low Resolution!"), c.lowered ? 1 : 0) << c.fps;
        EXPECT_EQ(Lowered(), c.lowered) << c.fps;
        EXPECT_EQ(Screen::renderWidth(), c.lowered ? 512 : 1280) << c.fps;
        EXPECT_EQ(Screen::renderHeight(), c.lowered ? 288 : 720) << c.fps;
        // The interface keeps the screen's own size.
        EXPECT_EQ(Screen::width(), 1280) << c.fps;
        EXPECT_EQ(GameModel::BallTrail(), c.lowered ? 1 : 0) << c.fps;
    }
}

TEST_F(AdaptiveResolutionTest, TheWarmUpSampleIsTakenButDoesNotCount) {
    // The first sample, at 0.2 s, times start-up: with the sampler's own half-second interval
    // it finds no finished interval and reads 0; with the scenes' shorter one it times the slow
    // first frames. Either way a machine at 60 frames a second afterwards keeps its resolution,
    // and one that stays slow after the warm-up still drops.
    const struct {
        bool samplerDefault;
        float startFps, thenFps;  // the first 0.25 s, then the rest
        bool firstIsLow, lowered;
    } cases[] = {{true, 60.0f, 60.0f, true, false},
                 {false, 6.0f, 60.0f, true, false},
                 {false, 60.0f, 60.0f, false, false},
                 {false, 60.0f, 40.0f, false, true},
                 {true, 6.0f, 44.0f, true, true}};
    for (const auto& c : cases) {
        Fresh();
        AdaptiveResolution* test = Load("MainMenu");
        ASSERT_NE(test, nullptr);
        ASSERT_NE(test->_fps, nullptr);
        if (c.samplerDefault) test->_fps->updateInterval = HUDFPS{}.updateInterval;
        RunAt(c.startFps, 0.25f);
        RunAt(c.thenFps, 0.85f);
        EXPECT_EQ(test->fps1 < 10.0f, c.firstIsLow) << test->fps1;
        EXPECT_NEAR(test->fps3, c.thenFps, 0.01f);
        EXPECT_EQ(Log::Count("Frame-rate test"), 1);
        EXPECT_EQ(Lowered(), c.lowered) << c.startFps << " then " << c.thenFps;
    }
}

TEST_F(AdaptiveResolutionTest, TheTestRunsOnceInAProcessEvenWhereAnotherSceneHoldsItsOwn) {
    ASSERT_NE(Load("MainMenu"), nullptr);
    RunAt(30.0f);
    ASSERT_EQ(Log::Count("Set Low Resolution!"), 1);
    Screen::SetRenderScale(1.0f);
    for (const char* scene : {"CharacterCustomization", "GameTennis", "MainMenu"}) {
        AdaptiveResolution* again = Load(scene);
        ASSERT_NE(again, nullptr) << scene;
        RunAt(30.0f);
        EXPECT_EQ(Log::Count("Frame-rate test"), 1) << scene;
        EXPECT_FALSE(Lowered()) << scene;
        EXPECT_FALSE(again->IsInvoking()) << scene;
    }
}

TEST_F(AdaptiveResolutionTest, ASceneLeftWithinItsFirstSecondHandsTheTestToTheNext) {
    // The consent scene forwards to the menu at once once the policy is accepted; the samples
    // it scheduled end with it, so the menu runs the test.
    ASSERT_NE(Load("Privacy"), nullptr);
    RunAt(30.0f, 0.5f);
    ASSERT_NE(Load("MainMenu"), nullptr);
    RunAt(30.0f);
    EXPECT_EQ(Log::Count("Frame-rate test"), 1);
    EXPECT_TRUE(Lowered());
}

TEST_F(AdaptiveResolutionTest, ARunThatDrawsNothingNeverTests) {
    AdaptiveResolution::Enabled = false;  // as for --headless and --no-adaptive-resolution
    ASSERT_NE(Load("MainMenu"), nullptr);
    RunAt(20.0f, 2.0f);
    EXPECT_EQ(Log::Count("Frame-rate test"), 0);
    EXPECT_FALSE(Lowered());
    EXPECT_EQ(GameModel::BallTrail(), 0);
}
