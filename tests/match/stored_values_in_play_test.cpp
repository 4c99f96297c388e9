// Damaged and out-of-range stored values, each under a player's whole path: the menu (with its
// review prompt and quick-match settings), the shop, and an autoplayed match that must end.
// Every bad key says so once in the log and reads as a sound value. Runs under the sanitizer
// build too, where an overflowing counter aborts.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "customization/character_customization_controller.h"
#include "customization/character_customization_registry.h"
#include "frontend/main_menu_controller.h"
#include "platform/input/input.h"
#include "platform/stored_value_check.h"
#include "platform/ui/text.h"
#include "players/autoplay_bot.h"
#include "services/ask_for_review_ui.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"
#include "tests/raw_store.h"
#include "ui/tennis_score_ui.h"

namespace {
using Registry = CharacterCustomizationRegistry;

std::string ColourText(float v) { return "'" + Registry::EncodeColor(Color(v, v, v, v)) + "'"; }

struct Row {
    const char* key;
    int kind;  // 0 whole number, 1 float, 2 text
    std::string sql;
};

struct BadValue {
    const char* name;
    std::vector<Row> rows;
    // The keys whose one log line says what was read instead; empty for a damaged file.
    std::vector<const char*> reported;
    bool cutFile = false;
};

std::ostream& operator<<(std::ostream& os, const BadValue& c) { return os << c.name; }

const std::string kInvalidUtf8 = "'" + std::string("Ana\xff\xfe\xc3") + "'";

const BadValue kCases[] = {
    {"DifficultyNegative", {{"DIFFICULTY", 1, "-3"}}, {"DIFFICULTY"}},
    {"DifficultyPlusInf", {{"DIFFICULTY", 1, "9e999"}}, {"DIFFICULTY"}},
    {"DifficultyMinusInf", {{"DIFFICULTY", 1, "-9e999"}}, {"DIFFICULTY"}},
    {"DifficultyNaN", {{"DIFFICULTY", 1, "NULL"}}, {"DIFFICULTY"}},
    {"DifficultyText", {{"DIFFICULTY", 1, "'hard'"}}, {"DIFFICULTY"}},
    {"GoldPlusInf", {{"GOLD", 1, "9e999"}}, {"GOLD"}},
    {"GoldMinusInf", {{"GOLD", 1, "-9e999"}}, {"GOLD"}},
    {"GoldHuge", {{"GOLD", 1, "1e300"}}, {"GOLD"}},
    {"ColoursNaNAndInf",
     {{"COLORShirt", 2, ColourText(std::nanf(""))}, {"COLOR_SETShirt", 0, "1"}, {"COLORHat", 2, ColourText(INFINITY)},
      {"COLOR_SETHat", 0, "1"}, {"ACTIVEHat", 0, "1"}, {"PURCHASEDHat1", 0, "1"}},
     {"COLORShirt", "COLORHat"}},
    {"SliderNaN",
     {{"COLOR_SLIDER_VALUEShirt", 1, "NULL"}, {"COLOR_SETShirt", 0, "1"}, {"COLOR_SLIDER_VALUEHat", 1, "9e999"},
      {"COLOR_SETHat", 0, "1"}, {"ACTIVEHat", 0, "1"}, {"PURCHASEDHat1", 0, "1"}},
     {"COLOR_SLIDER_VALUEShirt", "COLOR_SLIDER_VALUEHat"}},
    {"LaunchCounterAtIntMax", {{"LAUNCH_COUNTER", 0, "2147483647"}}, {"LAUNCH_COUNTER"}},
    {"ReviewDayOutOfRange", {{"DAY_SHOWN_REVIEW", 0, "-2147483648"}}, {"DAY_SHOWN_REVIEW"}},
    {"BallTrailAtIntMax", {{"BALL_TRAIL", 0, "2147483647"}}, {"BALL_TRAIL"}},
    {"QuickMatchTypeNegative", {{"QUICK_MATCH_TYPE", 0, "-5"}}, {"QUICK_MATCH_TYPE"}},
    {"WornItemsOutsideTheCatalogue", {{"ACTIVEHat", 0, "1000"}, {"ACTIVERacket", 0, "-7"}}, {"ACTIVEHat", "ACTIVERacket"}},
    {"NameInvalidUtf8", {{"PLAYER_NAME", 2, kInvalidUtf8}}, {"PLAYER_NAME"}},
    {"NameOf100KB", {{"PLAYER_NAME", 2, "'" + std::string(100000, 'n') + "'"}}, {"PLAYER_NAME"}},
    {"FileCutByOneByte", {{"GOLD", 1, "12"}, {"DIFFICULTY", 1, "0.3"}}, {}, true},
};
}  // namespace

class StoredValuesInPlay : public EngineTest, public ::testing::WithParamInterface<BadValue> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AskForReviewUI::didLogLaunch = false;
        MainMenuController::_loggedAppStart = false;
    }
    void TearDown() override {
        AutoplayBot::Enabled = false;
        MatchRecorder::Close();
        Input::Reset();
        EngineTest::TearDown();
    }
    // Steps until this scene is active (or the budget of seconds runs out).
    bool StepUntilScene(const std::string& name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (SceneManager::ActiveSceneName() == name) return true;
            Step(1);
        }
        return SceneManager::ActiveSceneName() == name;
    }
};

TEST_P(StoredValuesInPlay, TheMenuTheShopAndAMatchRunAndTheMatchEnds) {
    const BadValue& c = GetParam();
    const auto file = dir / "prefs.sqlite";
    PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    for (int i = 0; c.cutFile && i < 40; ++i) PlayerPrefs::SetInt("FILLER" + std::to_string(i), i);
    PlayerPrefs::Close();
    for (const Row& r : c.rows) StoreRaw(file, r.key, r.kind, r.sql);
    if (c.cutFile) std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    PlayerPrefs::Open(file.string());
    if (c.cutFile) {
        EXPECT_TRUE(Log::Contains("was damaged"));
    }
    const auto events = dir / "events.jsonl";
    ASSERT_TRUE(MatchRecorder::Open(events.string()));

    // The menu, as launched: the review prompt counts the launch, the quick-match panel opens.
    ASSERT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    StepSeconds(1.0f);
    auto* menu = GameObject::Find("MainMenuController")->GetComponent<MainMenuController>();
    menu->OnButtonQuickMatch();
    StepSeconds(0.5f);
    EXPECT_GE(PlayerPrefs::GetInt("LAUNCH_COUNTER", -1), 0) << "the launch count went round";
    menu->OnButtonLoadCharacterCustomization();
    ASSERT_TRUE(StepUntilScene("CharacterCustomization", 3.0f));
    StepSeconds(1.0f);
    auto* shop = GameObject::Find("CharacterCustomizationController")->GetComponent<CharacterCustomizationController>();
    ASSERT_NE(shop, nullptr);
    const std::string gold = shop->_textGoldCount->text;
    EXPECT_EQ(gold.find("inf"), std::string::npos) << gold;
    EXPECT_EQ(gold.find("nan"), std::string::npos) << gold;
    EXPECT_LE(gold.size(), 20u) << gold;

    AutoplayBot::Enabled = true;
    shop->OnButtonPlay();
    ASSERT_TRUE(StepUntilScene("GameTennis", 3.0f));
    const float difficulty = GameModel::Difficulty();
    EXPECT_TRUE(difficulty >= 0 && difficulty <= 1) << difficulty;
    EXPECT_EQ(GameModel::QuickMatchTypeEnum, QuickMatchType::OneShortSet);
    // A one-short-set match takes some 340 s of scene time; 1500 s is ample, an endless one
    // (a tie-break at 941:941) never gets there.
    const int before = MatchRecorder::MatchOverCount();
    // Frames of 1/20 s (the physics keeps its 0.02 s steps) play it at a third of the cost.
    for (int i = 0; i < 1500 * 20 && MatchRecorder::MatchOverCount() == before; ++i) Step(1, 0.05f);
    EXPECT_GT(MatchRecorder::MatchOverCount(), before) << "the match did not end";
    const std::string name = GameModel::PlayerName();
    EXPECT_LE(name.size(), GameModel::PlayerNameMaxChars * 4);
    if (GameObject* board = GameObject::Find("ScoreUI")) {
        EXPECT_EQ(board->GetComponent<TennisScoreUI>()->_namePlayer1->text, name);
    }

    MatchRecorder::Close();
    std::ifstream in(events);
    const std::string recorded(std::istreambuf_iterator<char>(in), {});
    EXPECT_TRUE(StoredValueCheck::IsValidUtf8(recorded)) << "the events file must stay UTF-8";
    for (const char* key : c.reported) EXPECT_EQ(Log::Count(std::string("Stored ") + key + " "), 1) << key;
}

INSTANTIATE_TEST_SUITE_P(Saves, StoredValuesInPlay, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });
