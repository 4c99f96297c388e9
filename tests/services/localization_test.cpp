// Texts by key: the English table the game ships, the shop's balance, levels and prices read
// through it, a key the table lacks, and the table format.
#include <gtest/gtest.h>

#include <string>

#include "customization/character_customization_button.h"
#include "customization/character_customization_controller.h"
#include "platform/game_object.h"
#include "platform/localization_kit.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "services/localization_registry.h"
#include "services/localized_text.h"
#include "tests/match_support.h"

using LocalizationTest = MatchTest;

// KG is the telling key here: its text differs from the key. LVL reads back as itself, which is
// also how a lacking key is shown.
TEST_F(LocalizationTest, TheGameSpeaksEnglishFromItsOwnTable) {
    LocalizationRegistry::Init();
    EXPECT_EQ(LocalizationRegistry::langCode, "EN");
    EXPECT_EQ(LocalizationKit::CurrentLanguage(), "EN");
    EXPECT_EQ(LocalizationKit::GetText("KG"), "GOLD");
    EXPECT_EQ(LocalizationKit::GetText("LVL"), "LVL");
}

TEST_F(LocalizationTest, TheShopShowsTheBalanceLevelsAndPricesThroughTheTable) {
    // The balance is set before the scene loads, so the shop's first frame already has to show it,
    // with two decimals: 12.5 becomes "12.50 GOLD".
    GameModel::SetGold(12.5f);
    ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
    Step(1);
    auto* shop = CharacterCustomizationController::Instance;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->_textGoldCount->text, "12.50 GOLD");
    auto* hat = GameObject::Find("CustomizationHat")->GetComponent<CharacterCustomizationButton>();
    EXPECT_EQ(hat->_percent->text, "LVL  0");
    EXPECT_EQ(hat->_price->text, "0 GOLD");
    // One step takes the hat from level 0 at 0 gold to level 20 at 7 gold. No frame is stepped
    // before the labels are read, so the call itself must refresh them.
    hat->OnButtonNext();
    EXPECT_EQ(hat->_percent->text, "LVL  20");
    EXPECT_EQ(hat->_price->text, "7 GOLD");
    // Every key the shop names is in the table.
    EXPECT_EQ(Log::Count("Localization"), 0);
}

TEST_F(LocalizationTest, AKeyTheTableLacksShowsAsItselfWithOneLogLine) {
    LocalizationRegistry::Init();
    EXPECT_EQ(LocalizationKit::GetText("NO_SUCH_KEY_FOR_THE_TEST"), "NO_SUCH_KEY_FOR_THE_TEST");
    // Asked twice on purpose: the text is the same both times, but the log line appears once for
    // the key.
    EXPECT_EQ(LocalizationKit::GetText("NO_SUCH_KEY_FOR_THE_TEST"), "NO_SUCH_KEY_FOR_THE_TEST");
    EXPECT_EQ(Log::Count("no text for key 'NO_SUCH_KEY_FOR_THE_TEST' in EN"), 1);

    // Assigned inside the scene builder, which captures by reference, and read after the load. The
    // placeholder "before" shows that LocalizedText overwrites the Text on its own object even
    // when the key is missing.
    Text* label = nullptr;
    LoadScene("LocalizedLabelTest", [&] {
        GameObject* o = GameObject::Create("Label");
        label = o->AddComponent<Text>();
        label->text = "before";
        o->AddComponent<LocalizedText>()->_langText = "ANOTHER_MISSING_KEY_FOR_THE_TEST";
        GameObject* gold = GameObject::Create("Gold");
        gold->AddComponent<Text>();
        gold->AddComponent<LocalizedText>()->_langText = "KG";
    });
    Step(1);
    EXPECT_EQ(label->text, "ANOTHER_MISSING_KEY_FOR_THE_TEST");
    EXPECT_EQ(GameObject::Find("Gold")->GetComponent<Text>()->text, "GOLD");
    EXPECT_EQ(Log::Count("ANOTHER_MISSING_KEY_FOR_THE_TEST"), 1);
}

TEST_F(LocalizationTest, ATableIsKeyEqualsTextLinesWithCommentsAndBlankLines) {
    // The current language outlives a single scene, so it is remembered here and put back at the
    // end.
    const std::string before = LocalizationKit::CurrentLanguage();
    // Spaces and the carriage return around PLAY and its text are trimmed, and A=B=C splits at the
    // first equals sign. The line without a sign and the one with an empty key are rejected, which
    // makes the two log lines counted below.
    LocalizationKit::AddLanguage("TEST", "# a comment = not a key\n\n  PLAY =  Spielen  \r\nEMPTY =\nno equals sign\n = no key\nA=B=C\n");
    ASSERT_TRUE(LocalizationKit::SetCurrentLanguage("TEST"));
    EXPECT_EQ(LocalizationKit::GetText("PLAY"), "Spielen");
    // A key with an empty text is still a key: it gives "", not its own name as a lacking key
    // would.
    EXPECT_EQ(LocalizationKit::GetText("EMPTY"), "");
    EXPECT_EQ(LocalizationKit::GetText("A"), "B=C");
    EXPECT_EQ(LocalizationKit::GetText("# a comment"), "# a comment");  // not a key: shown as asked
    EXPECT_EQ(Log::Count("Localization TEST: line"), 2);
    // A failed switch returns false and leaves the language as it was.
    EXPECT_FALSE(LocalizationKit::SetCurrentLanguage("XX"));
    EXPECT_EQ(LocalizationKit::CurrentLanguage(), "TEST");
    LocalizationKit::RemoveLanguage("TEST");
    if (!before.empty()) LocalizationKit::SetCurrentLanguage(before);
}
