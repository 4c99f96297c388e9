#pragma once
// The game drawn for real, offscreen (an EGL pbuffer through SDL's offscreen driver), with its
// interface over the 3D frame, at 1280x720. A machine that cannot make a GL context skips.
// With COURTSIDE_SCREENSHOTS=DIR, Shot() also saves the frame there for a look.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/gl_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_renderer.h"
#include "platform/window/window.h"
#include "tests/gl_context_required.h"
#include "tests/match_support.h"

class OffscreenGame : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        // scripts/test runs the suites named so without the leak check (Mesa's own allocations
        // outlive its unloading, where LeakSanitizer cannot name them).
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        ASSERT_EQ(suite.rfind("Offscreen", 0), 0u) << "a suite that makes a GL context is named Offscreen*: " << suite;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
        Screen::Reset(1280, 720);
        std::string error;
        bool noDisplay = false;
        WindowOptions o;
        o.vsync = false;
        if (!window.Open(o, error, noDisplay)) return NoGlContext("no GL context can be made here: " + error);
        renderer = std::make_unique<GlRenderer>(&window, 0);
        if (!renderer->Init() || !ui.Init()) return NoGlContext("the GLES 3.0 shaders do not build on this driver");
        renderer->SetOverlay(&ui);
        Engine::Get().AddSystem(renderer.get());
    }
    void TearDown() override {
        if (renderer) {
            Engine::Get().RemoveSystem(renderer.get());
            renderer->SetOverlay(nullptr);
        }
        Engine::Get().Reset();
        ui.Release();
        renderer.reset();
        window.Close();
        SDL_Quit();
        RenderSettings::Reset();
        Screen::Reset(1280, 720);
        MatchTest::TearDown();
    }
    void Shot(const std::string& name) {
        if (const char* d = std::getenv("COURTSIDE_SCREENSHOTS")) renderer->SaveScreenshot(std::string(d) + "/" + name + ".png");
    }
    Window window;
    std::unique_ptr<GlRenderer> renderer;
    UiRenderer ui;
};
