// The tournament's own scenes on the headless backend: the ladder's texts, highlight and timed
// reveals into the match, the pause screen's stage view, the outros' timings, and a whole
// tournament played by the autoplay bot from the first stage to the end of the outros.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_model.h"
#include "customization/character_customization_visuals.h"
#include "core/enemy_tennis_player_info.h"
#include "core/opponent_names.h"
#include "frontend/outro_scene.h"
#include "core/tournament_registry.h"
#include "frontend/tournament_tree_ui.h"
#include "frontend/tournament_tree_ui_pause.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "players/autoplay_bot.h"
#include "tests/match_support.h"

// Runs the tournament's scenes frame by frame and samples them at chosen moments, using the
// scene's own clock rather than counted waits. LoadTree() sets up a ladder at a given stage,
// StepTo() moves the scene on to a time, and `requested` keeps every scene change in order,
// including those made by the tests themselves. Requests are carried out as well as recorded, so a
// scene can run into the next one during a step. Stages count from 0 in the registry and from 1 in
// the texts.
class TournamentScenes : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        GameModel::TennisGameMode = TennisGameMode::Tournament;
        Engine::Get().onSceneRequested = [this](const std::string& name) { requested.push_back(name); };
    }
    // Steps until the scene has run for `t` seconds (or another scene has taken over).
    void StepTo(float t) {
        // `t` is a moment since the scene was loaded, not a duration: StepTo(2.45f) and then
        // StepTo(2.55f) runs a tenth of a second more. The name is remembered because the clock
        // starts again in a new scene, and without that check the loop would run on there.
        const std::string scene = SceneManager::ActiveSceneName();
        while (Time::timeSinceLevelLoad < t && SceneManager::ActiveSceneName() == scene) Step(1);
    }
    // The tournament is set up first and the stage set after it, since a new tournament begins at
    // stage 0. Returns null when the scene has no canvas, so callers assert on the result.
    TournamentTreeUI* LoadTree(int stage) {
        TournamentRegistry::InitTournament();
        TournamentRegistry::SetCurrentStage(stage);
        EXPECT_TRUE(Engine::Get().LoadSceneNow("TournamentIntro"));
        Step(1);
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->GetComponent<TournamentTreeUI>() : nullptr;
    }
    static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    std::vector<std::string> requested;
};

TEST_F(TournamentScenes, TreeNamesTheStageAndOpponentAndLightsOnlyThatStage) {
    for (int stage = 0; stage < TournamentRegistry::StageCount; ++stage) {
        TournamentTreeUI* tree = LoadTree(stage);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->_textStageNumber->text, "STAGE " + std::to_string(stage + 1));
        // The tree scene itself sets the stage's opponent.
        const std::string& name = OpponentNames::GetNameStringByIndex(TournamentRegistry::GetOpponentNameIndex(stage));
        ASSERT_TRUE(GameModel::OpponentInfo);
        EXPECT_EQ(GameModel::OpponentInfo->Name, name);
        EXPECT_EQ(tree->_textOpponentName->text, name);
        ASSERT_EQ(tree->_stageHighlights.size(), 4u);
        // Each stage lights its own box and leaves the other three dark, so a highlight that is on
        // by default would be caught.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tree->_stageHighlights[i]->activeSelf(), i == stage) << "stage " << stage << ", box " << i;
    }
}

TEST_F(TournamentScenes, RevealsInTurnThenFadesAndLoadsTheMatchOneSecondLater) {
    TournamentTreeUI* tree = LoadTree(1);
    ASSERT_NE(tree, nullptr);
    // The same moment at which the fade begins: the table below brackets it with 2.33 and 2.43.
    EXPECT_FLOAT_EQ(tree->_progressCurrent, 2.38f);  // advanced through the schedule
    struct Moment {
        float t;
        bool stage, tree, name, fade;
        const char* scene;
    };
    // The moments stand in pairs on either side of a change. The tree appears between 0.65 and
    // 0.75, the name between 1.35 and 1.45, the fade between 2.33 and 2.43, and the match between
    // 3.33 and 3.45, one second after the fade. They must stay in rising order, as StepTo() cannot
    // go back.
    const Moment moments[] = {
        {0.05f, true, false, false, false, "TournamentIntro"}, {0.65f, true, false, false, false, "TournamentIntro"},
        {0.75f, true, true, false, false, "TournamentIntro"},  {1.35f, true, true, false, false, "TournamentIntro"},
        {1.45f, true, true, true, false, "TournamentIntro"},   {2.33f, true, true, true, false, "TournamentIntro"},
        {2.43f, true, true, true, true, "TournamentIntro"},    {3.33f, true, true, true, true, "TournamentIntro"},
        {3.45f, false, false, false, false, "GameTennis"},
    };
    for (const Moment& m : moments) {
        StepTo(m.t);
        ASSERT_EQ(SceneManager::ActiveSceneName(), m.scene) << "at " << m.t;
        // By the last moment the ladder's scene is gone and `tree` with it, so the pointer must
        // not be read any more.
        if (std::string(m.scene) != "TournamentIntro") continue;
        EXPECT_EQ(Shown(tree->_textStageNumber), m.stage) << "at " << m.t;
        EXPECT_EQ(tree->_treeContainerUI->activeInHierarchy(), m.tree) << "at " << m.t;
        EXPECT_EQ(Shown(tree->_textOpponentName), m.name) << "at " << m.t;
        EXPECT_EQ(Shown(tree->_fadeToBlack), m.fade) << "at " << m.t;
    }
    EXPECT_EQ(requested, (std::vector<std::string>{"TournamentIntro", "GameTennis"}));
}

TEST_F(TournamentScenes, FadeToBlackDarkensTheWholeScreenBeforeTheMatch) {
    TournamentTreeUI* tree = LoadTree(0);
    ASSERT_NE(tree, nullptr);
    // Just short of the change to the match at about 3.4 seconds, while the ladder's objects still
    // exist.
    StepTo(3.3f);
    const CanvasGroup* group = tree->_fadeToBlack->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0.95f);
}

TEST_F(TournamentScenes, PauseStageViewOnlyInATournament) {
    struct Case {
        TennisGameMode mode;
        bool shown;
    };
    for (const Case& c : {Case{TennisGameMode::QuickMatch, false}, Case{TennisGameMode::Training, false},
                          Case{TennisGameMode::Tournament, true}}) {
        // Clears the previous case's tournament, so the first two cases run without one and the
        // third sets up its own.
        TournamentRegistry::EndTournament();
        if (c.mode == TennisGameMode::Tournament) {
            TournamentRegistry::InitTournament();
            TournamentRegistry::SetCurrentStage(2);
        }
        Time::timeScale = 1.0f;  // the last case left its match paused
        StartMatch(c.mode, 1, 1);
        gm->OnButtonPause();
        Step(1);
        GameObject* pause = GameObject::Find("GamePausedUI");
        ASSERT_NE(pause, nullptr) << ToString(c.mode);
        // The argument makes the search include inactive children. The view has to be found in all
        // three modes, also where it is expected to be hidden.
        auto* view = pause->GetComponentInChildren<TournamentTreeUIPause>(true);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject()->activeInHierarchy(), c.shown) << ToString(c.mode);
        if (!c.shown) continue;
        EXPECT_EQ(view->_textStageNumber->text, "STAGE 3");
        EXPECT_EQ(view->_textOpponentName->text, GameModel::OpponentInfo->Name);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(view->_stageHighlights[i]->activeSelf(), i == 2);
    }
}

TEST_F(TournamentScenes, OutrosFadeAtTwoAndAHalfSecondsAndMoveOnAtSeven) {
    const struct {
        const char* scene;
        const char* next;
    } chain[] = {{"Outro0", "Outro1"}, {"Outro1", "Outro2"}, {"Outro2", "MainMenu"}};
    // Every outro is loaded by hand, so each link of the chain is tested from a fresh clock even
    // if the one before it failed.
    for (const auto& c : chain) {
        ASSERT_TRUE(Engine::Get().LoadSceneNow(c.scene));
        Step(1);
        OutroScene* outro = GameObject::Find("Outro")->GetComponent<OutroScene>();
        ASSERT_NE(outro, nullptr);
        ASSERT_NE(outro->_fade, nullptr);
        EXPECT_EQ(outro->_nextSceneName, c.next);
        StepTo(2.45f);
        EXPECT_FALSE(outro->_fade->activeInHierarchy()) << c.scene;
        StepTo(2.55f);
        EXPECT_TRUE(outro->_fade->activeInHierarchy()) << c.scene;
        StepTo(6.95f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene);
        // Stops early when the next scene takes over, so that scene is still in its first moments
        // when its name is checked.
        StepTo(7.1f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.next);
    }
}

TEST_F(TournamentScenes, LastOutroDressesThePlayerAndStaysWhenItsNextSceneIsMissing) {
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Outro2"));
    // Before its first frame, as a build without that scene would have it.
    GameObject::Find("Outro")->GetComponent<OutroScene>()->_nextSceneName = "Credits";
    // Drops the load of Outro2 itself, so the empty list at the end means that no change was even
    // asked for.
    requested.clear();
    Step(1);
    auto* visuals = GameObject::Find("Player")->GetComponent<CharacterCustomizationVisuals>();
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->refreshCount, 1);
    // Half a second past the point where an outro moves on, so the attempt has been made and
    // logged.
    StepTo(7.5f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Outro2");
    EXPECT_TRUE(Log::Contains("Outro: no scene 'Credits' to go on to; staying"));
    EXPECT_TRUE(requested.empty());
}

TEST_F(TournamentScenes, WonMatchShowsTheLadderAndTheWonTournamentTheOutros) {
    const struct {
        const char* scene;
        const char* next;
    } cases[] = {{"PlayerWinMatchAnimation", "TournamentIntro"}, {"PlayerWinTournamentAnimation", "Outro0"}};
    for (const auto& c : cases) {
        TournamentRegistry::InitTournament();
        ASSERT_TRUE(Engine::Get().LoadSceneNow(c.scene));
        StepTo(6.1f);
        EXPECT_EQ(SceneManager::ActiveSceneName(), c.next) << c.scene;
    }
}

// Four matches, from the first stage, all the way to the end of the outros.
TEST_F(TournamentScenes, AutoplayedTournamentRunsFromStageOneThroughTheOutros) {
    // With a fixed seed the bot's matches come out the same on each run, including how many are
    // lost.
    Random::InitState(4);
    AutoplayBot::Enabled = true;
    // A sharp player, who works his way up the ladder (a stage may still be lost and replayed).
    AutoplayBot::DefaultSkill = 0.8f;
    // The state the menu leaves behind, in which the difficulty comes from the store.
    GameModel::StartedFromGameScene = false;
    TournamentRegistry::EndTournament();
    TournamentRegistry::InitTournament();
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    // Generous: a best-of-three match at these strengths takes some 11 to 15 minutes of play,
    // and a lost one is played again (this seed loses two on the way: about 97 minutes).
    const int budget = 60 * 60 * 180;
    // The budget is 648,000 frames, three hours of play at 60 frames a second. It is there to end
    // the loop if the ladder gets stuck, and the assertion below then fails.
    int frames = 0;
    while (frames++ < budget && SceneManager::ActiveSceneName() != "PlayerWinTournamentAnimation") Step(1);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "PlayerWinTournamentAnimation");
    // The registry is already cleared while the win screen shows, so a new tournament would start
    // from the first stage.
    EXPECT_FALSE(TournamentRegistry::TournamentInProgress());
    EXPECT_EQ(TournamentRegistry::CurrentStage(), 0);
    // Thirty seconds of frames. About 6 for the win screen and 7 for each of the two outros make
    // some 20, which leaves a margin.
    for (int i = 0; i < 60 * 30 && SceneManager::ActiveSceneName() != "Outro2"; ++i) Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Outro2");
    // Every won stage before the last went through its win screen and the ladder.
    std::vector<std::string> stageEnds;
    // Replays make the number of matches vary, so those entries are left out and the list depends
    // on the won stages alone.
    for (const std::string& s : requested)
        if (s != "GameTennis") stageEnds.push_back(s);
    std::vector<std::string> expected;
    // Three stages lead back to the ladder; the fourth goes on to the outros instead.
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), {"PlayerWinMatchAnimation", "TournamentIntro"});
    expected.insert(expected.end(), {"PlayerWinTournamentAnimation", "Outro0", "Outro1", "Outro2"});
    EXPECT_EQ(stageEnds, expected);
}
