// The first match's hint card as one cached picture: the same pixels as the card drawn quad by
// quad over the same frame, at two screen sizes; one quad where the card was a hundred; drawn
// into its picture again only when what it shows changes; and its close button still closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_cached_layer.h"
#include "tests/offscreen_game.h"
#include "tests/ui_read_back.h"
#include "ui/match_hint_card.h"

class OffscreenHintCardLayer : public OffscreenGame {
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
    // The card's pixels (a margin around it) in a frame in which nothing moves.
    std::vector<uint8_t> CardPixels() {
        const UiRect r = hints->_card->GetComponent<RectTransform>()->CanvasRect();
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

TEST_F(OffscreenHintCardLayer, ThePictureIsTheCardDrawnLiveAtEverySize) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 480}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen::SetResolution(w, h, false);
        Step(90);  // past the fade before the first point
        ASSERT_TRUE(hints->shown());
        layer->SetEnabled(true);
        const std::vector<uint8_t> cached = CardPixels();
        layer->SetEnabled(false);
        const std::vector<uint8_t> live = CardPixels();
        ASSERT_EQ(cached.size(), live.size());
        ASSERT_GT(cached.size(), 200u * 50 * 4);
        const UiReadBack::Difference d = UiReadBack::Compare(cached, live, 1);
        EXPECT_LE(d.worst, 3) << "at most a rounding of the picture's eight bits a channel";
        EXPECT_LT(d.over, static_cast<int>(cached.size() / 100));
        int light = 0;
        for (size_t i = 0; i + 3 < live.size(); i += 4) light += live[i] > 200 && live[i + 1] > 200 && live[i + 2] > 200;
        EXPECT_GT(light, 500) << "the card's words and key caps are in the block compared";
        layer->SetEnabled(true);
    }
}

TEST_F(OffscreenHintCardLayer, OneQuadDrawnAnewOnlyWhenWhatItShowsChanges) {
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

TEST_F(OffscreenHintCardLayer, TheCloseButtonStillClosesIt) {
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
