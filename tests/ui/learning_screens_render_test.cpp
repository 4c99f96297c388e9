// The teaching cues, the hint card and the screens of this part of the game in real pixels:
// the swing cue lights the shot buttons in the accent yellow exactly while it is on; the
// dialogs' backing darkens the screen behind them. With COURTSIDE_SCREENSHOTS=DIR the frames are
// saved to look at (the swing cue with the first training's hint card, EARLY, the training
// result, the match-over screen with its gold, the shop with a bought item, the quit question).
#include <gtest/gtest.h>

#include "core/gold_awards.h"
#include "platform/input/input.h"
#include "customization/character_customization_button.h"
#include "customization/character_customization_controller.h"
#include "frontend/main_menu_controller.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "services/match_recorder.h"
#include "services/privacy_policy.h"
#include "tests/offscreen_game.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/match_hint_card.h"

class OffscreenLearning : public OffscreenGame {
protected:
    // The pixel on screen at a point of an element's rectangle (fractions of it).
    Color PixelOf(const Component* element, Vector2 at) {
        const UiRect r = element->GetComponent<RectTransform>()->CanvasRect();
        const float s = Canvas::active().front()->scaleFactor();
        Color c;
        renderer->ReadPixel(static_cast<int>((r.x + r.width * at.x) * s), static_cast<int>((r.y + r.height * at.y) * s), c);
        return c;
    }
    static bool Accent(const Color& c) { return c.r > 0.85f && c.g > 0.65f && c.b < 0.45f; }
    static float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
};

TEST_F(OffscreenLearning, TheSwingCueLightsTheShotButtonsOnlyWhileItIsOn) {
    Random::InitState(7);
    Input::SetTouchScreen(true);  // the buttons show on a touch screen
    StartMatch(TennisGameMode::Training, 1, 4);
    PlayerShots* attack = GameModel::Player->PlayerAttack;
    GameUI* hud = GameModel::GameUI;
    ASSERT_TRUE(GameObject::Find("MatchHintCard")->GetComponent<MatchHintCard>()->shown()) << "a first training";
    // The ring's left edge, where it stands clear of the button's own face.
    const Vector2 ringEdge{0.03f, 0.5f};
    Step(1);
    EXPECT_FALSE(Accent(PixelOf(hud->_swingPulseLob, ringEdge))) << "no cue before the machine serves";
    int frames = 0;
    while (!attack->swingMoment() && frames++ < 600) Step(1);
    ASSERT_TRUE(attack->swingMoment());
    Step(2);  // drawn, and two beats into the pulse
    ASSERT_TRUE(attack->swingMoment());
    for (Image* ring : {hud->_swingPulseSlice, hud->_swingPulseLob, hud->_swingPulseVolley})
        EXPECT_TRUE(Accent(PixelOf(ring, ringEdge))) << ring->gameObject()->transform()->parent()->gameObject()->name;
    Shot("swing_cue_and_hint_card");
    while (attack->swingMoment() && frames++ < 600) Step(1);
    Step(1);
    EXPECT_FALSE(Accent(PixelOf(hud->_swingPulseLob, ringEdge))) << "gone with the moment";

    if (!std::getenv("COURTSIDE_SCREENSHOTS")) return;
    // A swing far too early says so under the figure.
    while (MatchRecorder::HitCount("machine") < 2 && frames++ < 2000) Step(1);
    attack->SliceAttack();
    for (int i = 0; i < 120 && !hud->_swingFeedback->gameObject()->activeSelf(); ++i) Step(1);
    Step(1);
    Shot("swing_early");
    GameModel::GameManager->_gameUIManager->SetTrainingResultUI();
    GameObject::Find("TextReturned")->GetComponent<Text>()->text = "Returned 14 of 20";
    GameObject::Find("TextBestRun")->GetComponent<Text>()->text = "Best run 6  -  a new best!";
    Step(1);
    Shot("training_result");
}

TEST_F(OffscreenLearning, DialogsDarkenEverythingBehindThem) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    ASSERT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    StepSeconds(0.5f);
    auto* menu = GameObject::Find("MainMenuController")->GetComponent<MainMenuController>();
    // Where QUICK MATCH's yellow face is, left of the question's card.
    const RectTransform* quick = GameObject::Find("ButtonQuickMatch")->GetComponent<RectTransform>();
    const Vector2 faceLeft{0.06f, 0.5f};
    Step(1);
    const float before = Luminance(PixelOf(quick, faceLeft));
    Shot("main_menu");
    menu->OnButtonQuit();
    Step(1);
    const float behind = Luminance(PixelOf(quick, faceLeft));
    EXPECT_LT(behind, before * 0.25f) << "the menu's buttons no longer read through";
    Shot("quit_question");
    menu->_quitDialog->SetActive(false);
    GameObject::Find("PrivacyPolicy")->GetComponent<PrivacyPolicy>()->ActivatePolicyGUI();
    Step(1);
    EXPECT_LT(Luminance(PixelOf(quick, faceLeft)), before * 0.25f);
    Shot("privacy_panel");
}

TEST_F(OffscreenLearning, TheMatchOverScreenShowsTheGoldAndTheShopTheBoughtItem) {
    GameModel::SetGold(1.5f);
    StartMatch(TennisGameMode::QuickMatch, 1, 2);  // a set of three games, won to love
    while (GameModel::TennisGameScoring->SetsPlayer1 == 0) {
        for (int p = 0; p < 4; ++p) Point(true);
        StepSeconds(2.1f);
    }
    StepSeconds(0.5f);
    const Text* gold = GameObject::Find("GoldEarned")->GetComponent<Text>();
    EXPECT_EQ(gold->text, "+" + std::to_string(GoldAwards::EarnedThisMatch()) + " GOLD");
    Shot("match_over_gold");
    Screen::SetResolution(800, 480, false);
    Step(2);
    Shot("match_over_gold_800x480");
    Screen::Reset(1280, 720);

    // The gold buys the first hat.
    ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
    StepSeconds(1.2f);
    CharacterCustomizationButton* hat = CharacterCustomizationController::Instance->_customizationButtons.front();
    hat->OnButtonNext();
    hat->OnButtonBuy();
    StepSeconds(0.5f);
    EXPECT_TRUE(hat->_buttonActivated->activeSelf()) << "bought and worn";
    Shot("shop_bought_hat");
    Screen::SetResolution(800, 480, false);
    Step(2);
    Shot("shop_800x480");
}

// The first match's card in real pixels, as its pictures draw it: each key cap light with its
// corners rounded into the dark card, the close button's cross white on its faint disc; and
// the whole card in few quads, since it is up through the match's opening frames.
TEST_F(OffscreenLearning, TheHintCardsKeyCapsAndCloseButtonDrawInFewQuads) {
    Input::SetTouchScreen(false);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    MatchHintCard* hints = GameObject::Find("MatchHintCard")->GetComponent<MatchHintCard>();
    ASSERT_TRUE(hints->shown()) << "a first match";
    Step(90);  // past the fade before the first point
    ASSERT_TRUE(hints->shown());
    const Color panel = PixelOf(hints->_card->GetComponent<RectTransform>(), {0.5f, 0.06f});
    ASSERT_LT(Luminance(panel), 0.2f) << "the card's own dark panel";
    int caps = 0;
    for (const Transform* line : hints->_keys->transform()->children().front()->children()) {
        const GameObject* key = line->gameObject();
        if (key->name != "Key") continue;
        ++caps;
        const Component* cap = key->GetComponent<RectTransform>();
        EXPECT_GT(Luminance(PixelOf(cap, {0.5f, 0.1f})), 0.7f) << "the cap's face, below its letter";
        EXPECT_LT(Luminance(PixelOf(cap, {0.01f, 0.01f})), Luminance(PixelOf(cap, {0.1f, 0.5f})) - 0.3f)
            << "a rounded corner shows the card behind it";
    }
    EXPECT_EQ(caps, 8) << "the arrows and W A S D";
    const Component* close = GameObject::Find("ButtonCloseHints")->GetComponent<RectTransform>();
    const float cross = Luminance(PixelOf(close, {0.5f, 0.5f})), disc = Luminance(PixelOf(close, {0.5f, 0.8f}));
    EXPECT_GT(cross, 0.8f) << "the cross where its strokes meet";
    EXPECT_GT(disc, Luminance(panel) + 0.03f) << "the disc lighter than the card";
    EXPECT_LT(disc, cross - 0.4f);

    const size_t withCard = ui.quadCount();
    hints->_card->SetActive(false);
    Step(1);
    EXPECT_LE(withCard - ui.quadCount(), 110u) << "panel, key caps, close button and about seventy glyphs";
    Shot("first_match_hint_card");
}
