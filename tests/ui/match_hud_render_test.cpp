// The match's interface in real pixels, drawn offscreen over the 3D frame: during a
// headless-driven point the banner's white text shows where the banner is, and not once the
// banner has gone. With COURTSIDE_SCREENSHOTS=DIR the frames are also saved for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/game_object.h"
#include "tests/offscreen_game.h"
#include "uikit/hud_palette.h"
#include "ui/notification_ui.h"

class OffscreenMatchHud : public OffscreenGame {
protected:
    // Whether each pixel of the banner text's rectangle on screen is near white, every 2 pixels.
    std::vector<bool> WhiteInBanner() {
        const RectTransform* rt = NotificationUI::Instance->_scoreText->GetComponent<RectTransform>();
        const float s = Canvas::active().front()->scaleFactor();
        const UiRect r = rt->CanvasRect();
        std::vector<bool> white;
        for (int y = static_cast<int>(r.y * s); y < static_cast<int>(r.yMax() * s); y += 2)
            for (int x = static_cast<int>(r.x * s); x < static_cast<int>(r.xMax() * s); x += 2) {
                Color c;
                white.push_back(renderer->ReadPixel(x, y, c) && std::min({c.r, c.g, c.b}) > 0.85f);
            }
        return white;
    }
};

TEST_F(OffscreenMatchHud, TheBannerTextIsVisibleDuringAPointAndGoneAfter) {
    StartMatch(TennisGameMode::QuickMatch, 2, 4);
    StepSeconds(2.5f);  // past the camera's opening move
    Shot("hud");
    Point(true);
    StepSeconds(0.6f);  // the banner has grown in
    ASSERT_EQ(NotificationUI::Instance->_scoreText->text, "15:0");
    const std::vector<bool> shown = WhiteInBanner();
    Shot("banner");
    EXPECT_EQ(ui.drawCalls(), 1);
    StepSeconds(2.1f);  // hidden 2 s after it came, and the next point's white fade is over
    EXPECT_FALSE(NotificationUI::Instance->_scoreUI->activeSelf());
    const std::vector<bool> hidden = WhiteInBanner();
    ASSERT_EQ(shown.size(), hidden.size());
    // White where the court is not: the text's own pixels (court lines are white either way).
    int textPixels = 0;
    for (size_t i = 0; i < shown.size(); ++i) textPixels += shown[i] && !hidden[i];
    EXPECT_GT(textPixels, 300) << "white text pixels while the banner shows";

    if (!std::getenv("COURTSIDE_SCREENSHOTS")) return;
    // The rest only makes frames to look at: deuce, advantage, a won game, the pause screen,
    // a won set, the won match and the match-over screen.
    auto untilBanner = [&](const std::string& text, const char* shot) {
        for (int i = 0; i < 80; ++i) {
            Point(true);
            if (NotificationUI::Instance->_scoreText->text.find(text) != std::string::npos) break;
            StepSeconds(2.1f);
        }
        StepSeconds(0.6f);
        Shot(shot);
        StepSeconds(1.5f);
    };
    Points(false, 3);  // 15:40
    Points(true, 2);   // deuce
    untilBanner("Advantage", "banner_advantage");
    untilBanner("Game", "banner_won_game");
    gm->OnButtonPause();
    Step(2);
    Shot("pause");
    gm->OnButtonResume();
    untilBanner("Set", "banner_won_set");
    untilBanner("Match", "banner_won_match");
    StepSeconds(1.0f);
    Shot("match_over");
    // The same screens at a small phone's and a 4:3 tablet's resolution.
    const struct {
        int w, h;
        const char* name;
    } sizes[] = {{800, 480, "match_over_800x480"}, {1024, 768, "match_over_1024x768"}};
    for (const auto& z : sizes) {
        Screen::SetResolution(z.w, z.h, false);
        Step(2);
        Shot(z.name);
    }
    gm->OnButtonReplayMatch();
    StepSeconds(3.0f);
    Point(true);
    StepSeconds(0.6f);
    Shot("banner_1024x768");
    Screen::SetResolution(800, 480, false);
    Step(2);
    Shot("banner_800x480");
}

// Each shot button is one picture painted once (shadow, face, gloss and rim together): on
// screen its lower face shows the button's own colour, its rim is lighter, and the shadow
// darkens what lies just below it.
TEST_F(OffscreenMatchHud, TheShotButtonsShowTheirFaceRimAndShadow) {
    StartMatch(TennisGameMode::QuickMatch, 2, 4);
    StepSeconds(2.5f);
    const struct {
        const char* name;
        Color tint;
    } buttons[] = {{"ButtonSlice", HudPalette::Slice}, {"ButtonLob", HudPalette::Lob}, {"ButtonVolley", HudPalette::Volley}};
    const float s = Canvas::active().front()->scaleFactor();
    auto at = [&](float x, float y) {
        Color c;
        EXPECT_TRUE(renderer->ReadPixel(static_cast<int>(x), static_cast<int>(y), c));
        return c;
    };
    auto sum = [](Color c) { return c.r + c.g + c.b; };
    for (const auto& b : buttons) {
        GameObject* go = GameObject::Find(b.name);
        ASSERT_NE(go, nullptr) << b.name;
        const UiRect r = go->GetComponent<RectTransform>()->CanvasRect();
        const float cx = (r.x + r.width * 0.5f) * s, cy = (r.y + r.height * 0.5f) * s, radius = r.width * 0.5f * s;
        const Color face = at(cx, cy - radius * 0.45f);  // below the gloss and the label
        EXPECT_NEAR(face.r, b.tint.r, 0.06f) << b.name;
        EXPECT_NEAR(face.g, b.tint.g, 0.06f) << b.name;
        EXPECT_NEAR(face.b, b.tint.b, 0.06f) << b.name;
        EXPECT_GT(sum(at(cx + radius * 0.9f, cy)), sum(face) + 0.3f) << b.name << ": the rim";
        // Just below the face, inside the shadow's reach, against the same spot well beside it.
        EXPECT_LT(sum(at(cx, cy - radius * 1.12f)), sum(at(cx - radius * 1.6f, cy - radius * 1.12f)) - 0.05f)
            << b.name << ": the shadow";
    }
}
