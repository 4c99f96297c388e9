// The HUD's seldom-changing branches as cached pictures (the first match's hint card, the
// scoreboard, the pause button): the same pixels as the branch drawn quad by quad over the same
// frame, at two screen sizes; one quad where the card was a hundred; drawn into its picture again
// only when what it shows changes (a new score too); and the card's close button still closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_cached_layer.h"
#include "tests/offscreen_game.h"
#include "tests/ui_read_back.h"
#include "ui/match_hint_card.h"
#include "ui/tennis_score_ui.h"

class OffscreenHudCachedLayers : public OffscreenGame {
protected:
    void SetUp() override {
        OffscreenGame::SetUp();
        if (IsSkipped()) return;
        // The keys' card: no pad or touch screen left over from an earlier test.
        Input::SetGamepadConnected(false);
        Input::SetTouchScreen(false);
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        hints = GameObject::Find("MatchHintCard")->GetComponent<MatchHintCard>();
        ASSERT_TRUE(hints->shown()) << "a first match";
        layer = hints->_card->GetComponent<UiCachedLayer>();
        ASSERT_NE(layer, nullptr);
        renderer->SetOverlay(&readBack);
    }
    void TearDown() override {
        Input::SetGamepadConnected(false);
        if (renderer) renderer->SetOverlay(&ui);
        OffscreenGame::TearDown();
    }
    // A branch's pixels (a margin around it) in a frame in which nothing moves.
    std::vector<uint8_t> PixelsOf(GameObject* branch) {
        const UiRect r = branch->GetComponent<RectTransform>()->CanvasRect();
        const float s = Canvas::active().front()->scaleFactor();
        readBack.x = static_cast<int>(r.x * s) - 4;
        readBack.y = static_cast<int>(r.y * s) - 4;
        readBack.w = static_cast<int>(r.width * s) + 8;
        readBack.h = static_cast<int>(r.height * s) + 8;
        Step(1, 0.0f);
        return readBack.pixels;
    }
    MatchHintCard* hints = nullptr;
    UiCachedLayer* layer = nullptr;
    UiReadBack readBack{ui};
};

// Light pixels: the branch's words, digits, key caps and icon are in the block compared.
int LightPixels(const std::vector<uint8_t>& px) {
    int light = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) light += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200;
    return light;
}

TEST_F(OffscreenHudCachedLayers, EachCachedPictureIsItsBranchDrawnLiveAtEverySize) {
    struct Case {
        const char* name;
        GameObject* branch;
        size_t minPixels;
        int minLight;
    };
    const Case cases[] = {{"the hint card", hints->_card, 200u * 50, 500},
                          {"the scoreboard", GameObject::Find("ScoreUI"), 200u * 50, 300},
                          {"the pause button", GameObject::Find("PauseButton"), 40u * 40, 20}};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 480}}) {
        Screen::SetResolution(w, h, false);
        Step(90);  // past the fade before the first point
        ASSERT_TRUE(hints->shown());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
            ASSERT_NE(c.branch, nullptr);
            UiCachedLayer* cachedLayer = c.branch->GetComponent<UiCachedLayer>();
            ASSERT_NE(cachedLayer, nullptr) << "drawn as one picture";
            const std::vector<uint8_t> cached = PixelsOf(c.branch);
            cachedLayer->SetEnabled(false);
            const std::vector<uint8_t> live = PixelsOf(c.branch);
            cachedLayer->SetEnabled(true);
            ASSERT_EQ(cached.size(), live.size());
            ASSERT_GT(cached.size(), c.minPixels * 4);
            const UiReadBack::Difference d = UiReadBack::Compare(cached, live, 1);
            EXPECT_LE(d.worst, 3) << "at most a rounding of the picture's eight bits a channel";
            EXPECT_LT(d.over, static_cast<int>(cached.size() / 100));
            EXPECT_GT(LightPixels(live), c.minLight);
        }
    }
}

TEST_F(OffscreenHudCachedLayers, TheScoreboardsPictureFollowsTheScore) {
    Step(90);
    GameObject* board = GameObject::Find("ScoreUI");
    auto* score = board->GetComponent<TennisScoreUI>();
    ASSERT_NE(score->_pointsPlayer1, nullptr);
    const std::vector<uint8_t> before = PixelsOf(board);
    score->_pointsPlayer1->text = "40";
    const std::vector<uint8_t> after = PixelsOf(board);
    EXPECT_GT(UiReadBack::Compare(before, after, 8).over, 50) << "the new points are drawn into the picture";
    board->GetComponent<UiCachedLayer>()->SetEnabled(false);
    const std::vector<uint8_t> live = PixelsOf(board);
    EXPECT_LE(UiReadBack::Compare(after, live, 1).worst, 3) << "and read as the live board does";
}

TEST_F(OffscreenHudCachedLayers, OneQuadDrawnAnewOnlyWhenWhatItShowsChanges) {
    Step(90);
    const size_t withCard = ui.quadCount();
    hints->_card->SetActive(false);
    Step(1);
    EXPECT_EQ(withCard - ui.quadCount(), 1u) << "the card is one picture";
    hints->_card->SetActive(true);
    Step(1);
    const int steady = ui.drawCalls();
    Step(1);
    EXPECT_EQ(ui.drawCalls(), steady) << "nothing drawn into the picture while it shows the same";
    // A pad plugged in: the card speaks of the pad, and its picture is drawn again, once.
    Input::SetGamepadConnected(true);
    Step(1);
    EXPECT_GT(ui.drawCalls(), steady);
    Step(1);
    EXPECT_EQ(ui.drawCalls(), steady);
    Input::SetGamepadConnected(false);
}

TEST_F(OffscreenHudCachedLayers, TheCloseButtonStillClosesIt) {
    Step(90);
    const UiRect r = GameObject::Find("ButtonCloseHints")->GetComponent<RectTransform>()->CanvasRect();
    const float s = Canvas::active().front()->scaleFactor();
    const Vector2 at{r.center().x * s, r.center().y * s};
    Input::SetMouseButton(0, true, at);
    Step(1);
    Input::SetMouseButton(0, false, at);
    Step(1);
    EXPECT_FALSE(hints->shown());
}
