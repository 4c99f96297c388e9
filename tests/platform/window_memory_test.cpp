// The window opens at the size and in the fullscreen state it was left in (a real window on
// the offscreen driver).
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "platform/player_prefs.h"
#include "platform/render/screen.h"
#include "platform/window/window.h"
#include "tests/test_support.h"

class OffscreenWindow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    }
    void TearDown() override {
        SDL_Quit();
        Screen::Reset(1280, 720);
        EngineTest::TearDown();
    }
    // Opens a window as the game does; false when no GL context can be made here.
    bool Open(Window& w) {
        std::string error;
        bool noDisplay = false;
        WindowOptions o = WindowOptions::Remembered();
        o.vsync = false;
        return w.Open(o, error, noDisplay);
    }
};

TEST_F(OffscreenWindow, TheSizeAndFullscreenStateLastGivenComeBack) {
    EXPECT_EQ(WindowOptions::Remembered().width, 1280) << "nothing stored: the default";
    EXPECT_FALSE(WindowOptions::Remembered().fullscreen);
    {
        Window w;
        if (!Open(w)) GTEST_SKIP() << "no GL context can be made here";
        SDL_Window* sdl = SDL_GL_GetCurrentWindow();
        SDL_SetWindowSize(sdl, 1000, 600);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        w.HandleEvent(e);
        w.ToggleFullscreen();
    }
    const WindowOptions again = WindowOptions::Remembered();
    EXPECT_EQ(again.width, 1000);
    EXPECT_EQ(again.height, 600);
    EXPECT_TRUE(again.fullscreen);

    // A stored size no window could use is not taken.
    PlayerPrefs::SetInt("WINDOW_WIDTH", 5);
    EXPECT_EQ(WindowOptions::Remembered().width, 1280);
    EXPECT_EQ(WindowOptions::Remembered().height, 720);
}
