// The match's interface in real pixels, drawn offscreen over the 3D frame: during a
// headless-driven point the banner's white text shows where the banner is, and not once the
// banner has gone; the save notice shows while the save is held. With COURTSIDE_SCREENSHOTS=DIR
// the frames are also saved for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/screen.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "frontend/main_menu_controller.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "players/arrow_bleep.h"
#include "platform/player_prefs.h"
#include "services/privacy_policy.h"
#include "tests/offscreen_game.h"
#include "tests/process_support.h"
#include "platform/animation/animation.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "core/point_endings.h"
#include "ui/match_figures_visuals.h"
#include "ui/match_hint_card.h"
#include "ui/tennis_score_ui.h"
#include "ui/match_over_ui.h"
#include "ui/match_statistics_visuals.h"
#include "ui/notification_ui.h"
#include "ui/save_notice_label.h"
#include "uikit/hud_palette.h"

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
    // How many pixels of a UI element's rectangle on screen pass `test`, every 2 pixels.
    template <typename Test>
    int PixelsIn(const Component* c, Test test) {
        const RectTransform* rt = c->GetComponent<RectTransform>();
        const float s = Canvas::active().front()->scaleFactor();
        const UiRect r = rt->CanvasRect();
        int n = 0;
        for (int y = static_cast<int>(r.y * s); y < static_cast<int>(r.yMax() * s); y += 2)
            for (int x = static_cast<int>(r.x * s); x < static_cast<int>(r.xMax() * s); x += 2) {
                Color px;
                n += renderer->ReadPixel(x, y, px) && test(px);
            }
        return n;
    }
    static bool Near(const Color& a, const Color& b, float tolerance) {
        return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
    }
    // Runs the match on without drawing it: the frames nobody looks at cost no rendering.
    template <typename F>
    void Undrawn(F f) {
        Engine::Get().RemoveSystem(renderer.get());
        f();
        Engine::Get().AddSystem(renderer.get());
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
    // A draw for each run of one shader: regrouped, the HUD with its banner up takes a handful,
    // not one for every change of shader as laid out (70 here).
    EXPECT_LE(ui.drawCalls(), 12);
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
    Input::SetTouchScreen(true);  // the buttons show on a touch screen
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

// The opponent's serve arrow in real pixels: optic yellow over its head while it blinks on, the
// court and the stands behind it while it blinks off.
TEST_F(OffscreenMatchHud, TheOpponentsServeArrowShowsOverItsHead) {
    // A player past the first match's hint card, which sits over the far end of the court.
    GameModel::SetBool(MatchHintCard::MATCH_HINTS_SEEN, true);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Undrawn([&] {
        StepSeconds(2.5f);
        Points(true, 3);
        Point(true);  // the game: the opponent serves next
        StepSeconds(2.05f);
    });
    ASSERT_EQ(GameModel::TennisGameState, TennisGameState::OpponentServe);
    GameObject* arrow = ArrowBleep::Instance->_arrow;
    // Its second blink (0.6 to 0.9 s), once the white fade between points is over.
    while (!arrow->activeSelf() || ArrowBleep::Instance->IsInvoking(&ArrowBleep::StopAnim) == false) Step(1);
    StepSeconds(0.65f);
    ASSERT_TRUE(arrow->activeSelf());
    Shot("opponent_serve_arrow");
    // The middle of the cone, a little below its base.
    const Vector3 middle = arrow->transform()->position() - Vector3(0, 0.2f, 0);
    const Vector3 at = Camera::main()->WorldToScreenPoint(middle, 1280, 720);
    auto around = [&] {
        std::vector<Color> px;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                Color c;
                renderer->ReadPixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy, c);
                px.push_back(c);
            }
        return px;
    };
    const std::vector<Color> shown = around();
    StepSeconds(0.3f);  // blinked off
    ASSERT_FALSE(arrow->activeSelf());
    const std::vector<Color> hidden = around();
    // The arrow's own pixels: warmer than what is behind it (fog tints both alike) and gone
    // with it.
    int arrowPixels = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        arrowPixels += !Near(shown[i], hidden[i], 0.12f) && shown[i].r - shown[i].b > hidden[i].r - hidden[i].b;
    EXPECT_GT(arrowPixels, 10) << "at " << at.x << "," << at.y;
}

// The pause screen in the second set and the match-over screen, in pixels: the running set's
// games are drawn in their cells, and the winner line in the winner's green.
TEST_F(OffscreenMatchHud, ThePauseTableAndTheMatchOverWinnerLineAreDrawn) {
    StartMatch(TennisGameMode::QuickMatch, 2, 4);
    Undrawn([&] {
        StepSeconds(2.5f);
        for (int g = 0; g < 5; ++g) Points(true, 4);  // the first set, 5-0
        Points(false, 4);
        Points(true, 4);  // 1-1 in the second
        Points(true, 2);  // 30:0
        StepSeconds(1.0f);  // past the fade
    });
    gm->OnButtonPause();
    Step(2);
    Shot("pause_mid_match");
    auto* panel = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->_winsPlayer1[1]->text, "1");
    auto light = [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.8f; };
    EXPECT_GT(PixelsIn(panel->_winsPlayer1[1], light), 5) << "the running set's games are drawn";
    EXPECT_GT(PixelsIn(panel->_winsPlayer2[1], light), 5);
    EXPECT_EQ(PixelsIn(panel->_winsPlayer1[2], light), 0) << "no third set yet";
    gm->OnButtonResume();
    Undrawn([&] {
        Points(true, 2);  // 2-1
        for (int g = 0; g < 2; ++g) Points(true, 4);
        Points(true, 3);
        Point(true);  // 5-1: the second set and the match
        StepSeconds(2.4f);
    });
    Step(2);
    Shot("match_over_winner");
    MatchOverUI* over = gm->_gameUIManager->_matchOverUI;
    ASSERT_TRUE(over->gameObject()->activeSelf());
    EXPECT_EQ(over->_winnerText->text, "Player1 won the match, 2-0");
    EXPECT_GT(PixelsIn(over->_winnerText, [](const Color& c) { return Near(c, HudPalette::Won, 0.15f); }), 50);
}

// Paused in the first frames of a point's fade, the pause screen shows over the bare scene: the
// court beside the panel reads as it does paused once the fade is over, not washed pale.
TEST_F(OffscreenMatchHud, APauseAtTheFadeShowsThePauseScreenOverTheBareScene) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Undrawn([&] {
        StepSeconds(2.5f);
        Point(true);
    });
    Animation* fade = GameModel::GameUI->_fadeOutWhite;
    ASSERT_NE(fade, nullptr);
    Undrawn([&] {
        for (int i = 0; i < 600 && !fade->IsPlaying("FadeFromWhite"); ++i) Step(1);
    });
    ASSERT_TRUE(fade->IsPlaying("FadeFromWhite")) << "the next point's fade";
    // Low on the left, where the court runs under nothing of the interface.
    const int x0 = 40, y0 = 60, size = 40;
    auto courtPatch = [&] {
        float sum = 0.0f;
        for (int y = y0; y < y0 + size; y += 4)
            for (int x = x0; x < x0 + size; x += 4) {
                Color c;
                renderer->ReadPixel(x, y, c);
                sum += c.r + c.g + c.b;
            }
        return sum;
    };
    Step(1);
    const float veiled = courtPatch();
    gm->OnButtonPause();
    Step(2);
    Shot("pause_at_fade");
    const float pausedAtFade = courtPatch();
    gm->OnButtonResume();
    Step(60);  // the fade is over
    gm->OnButtonPause();
    Step(2);
    const float pausedLater = courtPatch();
    EXPECT_GT(veiled, pausedLater * 1.05f) << "the veil itself lightens the court";
    EXPECT_NEAR(pausedAtFade, pausedLater, pausedLater * 0.02f) << "no veil under the pause screen";
}

// The quick-match panel's format cards, to look at: the set rule on each card.
TEST_F(OffscreenMatchHud, TheFormatCardsAreDrawnWithTheirSetRule) {
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    ASSERT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    StepSeconds(0.5f);
    GameObject::Find("MainMenuController")->GetComponent<MainMenuController>()->SetUIQuickMatchSettings();
    StepSeconds(0.6f);
    Shot("quick_match_cards");
    for (const char* card : {"ButtonOneShortSet", "ButtonThreeShortSets", "ButtonThreeFullSets"}) {
        const Transform* t = GameObject::Find(card)->transform();
        for (const char* label : {"Games", "TieBreak"}) {
            Text* text = t->Find(label)->gameObject()->GetComponent<Text>();
            // Light strokes on the card's dark face (about 0.15): the text is drawn.
            EXPECT_GT(PixelsIn(text, [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.4f; }), 20) << card << " " << label;
            // Every word fits on the card: the text's own width stays inside it.
            EXPECT_LE(text->PreferredSize().x, text->GetComponent<RectTransform>()->CanvasRect().width) << text->text;
        }
    }
}

// A tie-break in pixels: the scoreboard's serve ball on the opponent for the tie-break's second
// point, the pause table's tie-break set with its small figure, and the match-over screen with
// the tie-break set and the match's figures at 1280x720 and 800x480.
TEST_F(OffscreenMatchHud, TieBreakSetsServeBallAndMatchFiguresAreDrawn) {
    StartMatch(TennisGameMode::QuickMatch, 2, 1);
    Undrawn([&] {
        Points(true, 4);
        Points(false, 4);  // 1-1: tie-break, the player serves its first point
        Points(true, 1);   // the opponent serves the next two
        StepSeconds(0.6f);
    });
    Step(2);
    Shot("tiebreak_serve_ball");
    TennisScoreUI* board = GameObject::Find("ScoreUI")->GetComponent<TennisScoreUI>();
    ASSERT_EQ(GameModel::TennisGameState, TennisGameState::OpponentServe);
    EXPECT_TRUE(board->_arrowPlayer2Serve->activeSelf());
    EXPECT_FALSE(board->_arrowPlayer1Serve->activeSelf());
    Undrawn([&] {
        Points(true, 4);
        Points(false, 5);
        Points(true, 2);  // 7:5 to the player: the first set, 2-1
        StepSeconds(1.0f);
    });
    gm->OnButtonPause();
    Step(2);
    Shot("pause_tiebreak_set");
    auto* paused = gm->_gameUIManager->_gamePausedUI->GetComponentInChildren<MatchStatisticsVisuals>();
    ASSERT_NE(paused, nullptr);
    ASSERT_TRUE(paused->_tieBreakPlayer2[0]->gameObject()->activeInHierarchy());
    EXPECT_EQ(paused->_tieBreakPlayer2[0]->text, "5");
    auto accent = [](const Color& c) { return Near(c, HudPalette::Accent, 0.2f); };
    EXPECT_GT(PixelsIn(paused->_tieBreakPlayer2[0], accent), 3) << "the small tie-break figure is drawn";
    gm->OnButtonResume();
    Undrawn([&] {
        for (int g = 0; g < 2; ++g) Points(true, 4);  // 2-0 in the second set: the match
        StepSeconds(2.4f);
    });
    Step(2);
    Shot("match_over_tiebreak_figures");
    MatchOverUI* over = gm->_gameUIManager->_matchOverUI;
    ASSERT_TRUE(over->gameObject()->activeSelf());
    auto* figures = over->GetComponentInChildren<MatchFiguresVisuals>();
    ASSERT_NE(figures, nullptr);
    ASSERT_EQ(figures->_valuesPlayer1.size(), 4u);
    EXPECT_EQ(figures->_valuesPlayer1[0]->text, std::to_string(PointEndings::Figures(PointEndings::Instance->points(), true).pointsWon));
    auto light = [](const Color& c) { return std::min({c.r, c.g, c.b}) > 0.8f; };
    EXPECT_GT(PixelsIn(figures->_valuesPlayer1[0], light), 5);
    EXPECT_GT(PixelsIn(figures->_valuesPlayer2[0], light), 5);
    auto* sets = over->GetComponentInChildren<MatchStatisticsVisuals>();
    EXPECT_GT(PixelsIn(sets->_tieBreakPlayer2[0], accent), 3);
    Screen::SetResolution(800, 480, false);
    Step(2);
    Shot("match_over_tiebreak_figures_800x480");
    EXPECT_GT(PixelsIn(figures->_valuesPlayer2[3], light), 2) << "the last row still on screen at 800x480";
}

// While another copy holds the save, the menu and the match-over screen say so in one line, in
// the accent colour over its dark strip; once the file is free and written, the line goes.
TEST_F(OffscreenMatchHud, TheSaveNoticeShowsOnTheMenuAndTheMatchOverScreenWhileTheSaveIsHeld) {
    PlayerPrefs::SetInt(PrivacyPolicy::AGREED_START_POLICY, 1);
    PlayerPrefs::Close();
    const std::string file = (dir / "prefs.sqlite").string();
    ChildProcess holder;
    ASSERT_TRUE(holder.Start({COURTSIDE_PREFS_CHILD, "hold", file}));
    ASSERT_EQ(holder.ReadLine(), "held");
    PlayerPrefs::Open(file);
    const std::string said = PlayerPrefs::SaveNotice();
    ASSERT_NE(said.find("another copy"), std::string::npos) << said;
    auto accent = [](const Color& c) { return Near(c, HudPalette::Accent, 0.15f); };
    auto shown = [&](const char* shot) {
        GameObject* o = GameObject::Find("SaveNotice");
        EXPECT_NE(o, nullptr) << shot;
        if (!o) return static_cast<SaveNoticeLabel*>(nullptr);
        auto* notice = o->GetComponent<SaveNoticeLabel>();
        EXPECT_TRUE(notice->_panel->activeInHierarchy()) << shot;
        EXPECT_EQ(notice->_text->text, said) << shot;
        EXPECT_GT(PixelsIn(notice->_text, accent), 50) << shot << ": the line is drawn";
        Shot(shot);
        Screen::SetResolution(800, 480, false);
        Step(2);
        EXPECT_GT(PixelsIn(notice->_text, accent), 20) << shot << " at 800x480";
        Shot(std::string(shot) + "_800x480");
        Screen::SetResolution(1280, 720, false);
        Step(2);
        return notice;
    };
    Engine::Get().LoadSceneNow("MainMenu");
    StepSeconds(1.5f);  // past the menu's fade from black
    shown("menu_save_notice");
    // Nor does the quit question claim that all is saved.
    MainMenuController* menu = GameObject::Find("MainMenuController")->GetComponent<MainMenuController>();
    menu->OnButtonQuit();
    const Text* question = menu->_quitDialog->transform()->FindDeep("Message")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(question->text, MainMenuController::kQuitUnsaved);
    menu->_quitDialog->SetActive(false);

    StartMatch(TennisGameMode::QuickMatch, 1, 1);
    Undrawn([&] {
        StepSeconds(2.5f);
        // Game after game until the set rule gives the match.
        for (int g = 0; g < 10 && !gm->_gameUIManager->_matchOverUI->gameObject()->activeSelf(); ++g) {
            Points(true, 4);
            StepSeconds(2.4f);
        }
    });
    Step(2);
    ASSERT_TRUE(gm->_gameUIManager->_matchOverUI->gameObject()->activeSelf());
    SaveNoticeLabel* notice = shown("match_over_save_notice");
    ASSERT_NE(notice, nullptr);

    EXPECT_EQ(holder.Wait(), 0);
    sleep(1);  // retries come once a second
    PlayerPrefs::Poll();
    Step(1);
    EXPECT_TRUE(PlayerPrefs::SaveNotice().empty());
    EXPECT_FALSE(notice->_panel->activeInHierarchy()) << "the saved progress needs no notice";
}
