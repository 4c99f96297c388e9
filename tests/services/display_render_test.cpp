// The display services drawn for real: the world at a lower render resolution under an
// interface that keeps the screen's, the shop's balance read through the localization, and the
// development capture at twice the resolution. With COURTSIDE_SCREENSHOTS=DIR the frames are
// saved for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "customization/character_customization_controller.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/screen_shot_maker.h"
#include "tests/offscreen_game.h"

namespace {
// Width and height from a PNG file's header.
bool PngSize(const std::string& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    auto be = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    w = be(16);
    h = be(20);
    return true;
}
}  // namespace

class OffscreenDisplay : public OffscreenGame {
protected:
    void OpenShop() {
        ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
        StepSeconds(1.2f);  // past the fade in from black
        ASSERT_NE(CharacterCustomizationController::Instance, nullptr);
    }
    // The element's rectangle on screen, in pixels, shrunk by the inset on every side.
    static UiRect OnScreen(const char* name, float inset = 0) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        if (!o) return {};
        const float s = Canvas::active().front()->scaleFactor();
        const UiRect r = o->GetComponent<RectTransform>()->CanvasRect();
        return {r.x * s + inset, r.y * s + inset, r.width * s - 2 * inset, r.height * s - 2 * inset};
    }
    std::vector<Color> Pixels(const UiRect& r) {
        std::vector<Color> px;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2) {
                Color c;
                EXPECT_TRUE(renderer->ReadPixel(x, y, c)) << x << "," << y;
                px.push_back(c);
            }
        return px;
    }
};

TEST_F(OffscreenDisplay, TheWorldDrawnSmallerKeepsTheInterfaceAtTheScreensResolution) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    // Inside the opaque PLAY button: its face, icon and label.
    const UiRect play = OnScreen("ButtonPlay", 14);
    const std::vector<Color> sharp = Pixels(play);
    Screen::SetRenderScale(0.4f);
    Step(2);
    Shot("shop_world_at_0.4");
    EXPECT_EQ(renderer->worldWidth(), 512);
    EXPECT_EQ(renderer->worldHeight(), 288);
    Color corner;
    EXPECT_TRUE(renderer->ReadPixel(1279, 719, corner)) << "the frame is still the screen's size";
    const std::vector<Color> scaled = Pixels(play);
    ASSERT_EQ(scaled.size(), sharp.size());
    float worst = 0;
    for (size_t i = 0; i < sharp.size(); ++i)
        worst = std::max({worst, std::fabs(scaled[i].r - sharp[i].r), std::fabs(scaled[i].g - sharp[i].g),
                          std::fabs(scaled[i].b - sharp[i].b)});
    EXPECT_LT(worst, 2.5f / 255.0f) << "the interface was drawn at the world's resolution";
}

TEST_F(OffscreenDisplay, TheShopShowsTheBalanceInGold) {
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    Shot("shop");
    Text* gold = CharacterCustomizationController::Instance->_textGoldCount;
    EXPECT_EQ(gold->text, "0.00 GOLD");
    // The label is drawn: its gold-yellow letters cover a good part of its box.
    int lit = 0, all = 0;
    for (const Color& c : Pixels(OnScreen("TextGoldCount"))) {
        ++all;
        if (c.r > 0.8f && c.g > 0.55f && c.g < 0.85f && c.b < 0.4f) ++lit;
    }
    EXPECT_GT(lit, all / 20) << lit << " of " << all;
}

TEST_F(OffscreenDisplay, TheDevelopmentCaptureSavesTwiceTheResolutionAndTheNextFrameIsBackToIt) {
    Engine::Get().isEditor = true;
    Application::dataPath = dir.string();
    GlRenderer* gl = renderer.get();
    ScreenCapture::SetHandler([gl](const std::string& path, int superSize) { gl->CaptureNextFrame(path, superSize); });
    const int counterBefore = ScreenShotMaker::counter;
    ScreenShotMaker::counter = 0;
    ASSERT_NO_FATAL_FAILURE(OpenShop());
    Input::SetKey(KeyCode::K, true);
    Step(1);
    Input::SetKey(KeyCode::K, false);
    Step(1);
    const std::string path = dir.string() + "/Screens0.png";
    int w = 0, h = 0;
    ASSERT_TRUE(PngSize(path, w, h)) << path;
    EXPECT_EQ(w, 2560);
    EXPECT_EQ(h, 1440);
    if (const char* d = std::getenv("COURTSIDE_SCREENSHOTS"))
        std::filesystem::copy_file(path, std::string(d) + "/shop_captured_at_twice.png",
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(Screen::width(), 1280);
    Color c;
    EXPECT_FALSE(renderer->ReadPixel(1280, 100, c)) << "the frame after the capture is the screen's size again";
    EXPECT_TRUE(renderer->ReadPixel(1279, 100, c));

    ScreenCapture::SetHandler(nullptr);
    ScreenShotMaker::counter = counterBefore;
    Application::dataPath.clear();
    Engine::Get().isEditor = false;
    Input::Reset();
}
