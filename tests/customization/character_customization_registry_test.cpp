/*
 * Checks how the customization registry keeps a player's outfit in PlayerPrefs, the key-value
 * store behind the save. Tests work from both ends: some write through the registry and read the
 * raw keys, others plant raw values and read them through the registry. Key names, value formats
 * and defaults are therefore pinned as a save format, and changing one makes existing saves read
 * differently. The fixture runs Init after the engine set-up, so a test begins with the starting
 * items already granted.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "customization/character_customization_registry.h"
#include "tests/test_support.h"

using Types = CharacterCustomizationTypes;
using Registry = CharacterCustomizationRegistry;

namespace {
// Compares bytes instead of using ==, which would treat 0.0 and -0.0 as equal and a NaN as
// different from itself.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
}  // namespace

class CustomizationRegistry : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Registry::Init();
    }
};

TEST_F(CustomizationRegistry, KeysAreBuiltFromThePartsName) {
    // A key is a fixed prefix followed by the part's name, and the purchase key also ends in the
    // item index. The wanted strings are spelled out rather than built, so renaming a part shows
    // up here before it orphans stored values.
    const struct {
        std::string key, want;
    } cases[] = {
        {Registry::PurchasedKey(Types::Racket, 3), "PURCHASEDRacket3"},
        {Registry::PurchasedKey(Types::Legs, 0), "PURCHASEDLegs0"},
        {Registry::ActiveKey(Types::Hat), "ACTIVEHat"},
        {Registry::ColorKey(Types::Shirt), "COLORShirt"},
        {Registry::ColorSetKey(Types::Shoes), "COLOR_SETShoes"},
        {Registry::SliderKey(Types::Shorts), "COLOR_SLIDER_VALUEShorts"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.want);

    // The operations write exactly those keys.
    Registry::PurchaseItem(Types::Racket, 3);
    // Init grants item 0 alone, so Arms 2 is not owned, yet the index is stored. The setter does
    // not check ownership; that is left to the caller.
    Registry::SetActiveItemIndex(Types::Arms, 2);
    Registry::SetColor(Types::Shorts, Color(0.2f, 0.4f, 0.6f, 1.0f), 0.25f);
    // The fallback of -1 differs from the values expected here, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(PlayerPrefs::GetInt("PURCHASEDRacket3", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("ACTIVEArms", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("COLOR_SETShorts", -1), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("COLOR_SLIDER_VALUEShorts", -1), 0.25f);
    EXPECT_TRUE(PlayerPrefs::HasKey("COLORShorts"));
    Registry::SetItemNotPurchased(Types::Racket, 3);
    // Taking an item back writes 0 and keeps the key; a deleted key would read as -1.
    EXPECT_EQ(PlayerPrefs::GetInt("PURCHASEDRacket3", -1), 0);
    EXPECT_FALSE(Registry::GetIsItemPurchased(Types::Racket, 3));
}

TEST_F(CustomizationRegistry, CatalogueHasItsPricesAndInitGrantsOnlyTheStartingItems) {
    const struct {
        Types kind;
        std::vector<float> prices;
    } cases[] = {
        {Types::Hat, {0, 7, 22, 32}},
        {Types::Arms, {0, 5, 27, 65}},
        {Types::Legs, {0, 9, 23, 35}},
        {Types::Racket, {0, 10, 25, 50, 90, 150, 200}},
    };
    for (const auto& c : cases) {
        // This has to be an ASSERT: the loop below asks for items by index, which makes sense only
        // if the counts agree.
        ASSERT_EQ(Registry::GetItemCount(c.kind), static_cast<int>(c.prices.size())) << ToString(c.kind);
        for (size_t i = 0; i < c.prices.size(); ++i) {
            const int index = static_cast<int>(i);
            EXPECT_FLOAT_EQ(Registry::GetItemInfo(c.kind, index).Price, c.prices[i]) << ToString(c.kind) << i;
            EXPECT_EQ(Registry::GetIsItemPurchased(c.kind, index), i == 0) << ToString(c.kind) << i;
        }
    }
    EXPECT_FLOAT_EQ(Registry::GetItemInfo(Types::Racket, 6).Percent, 120.0f);
    // A shirt has a colour but no items to choose from, so its catalogue is empty.
    EXPECT_EQ(Registry::GetItemCount(Types::Shirt), 0);
}

TEST_F(CustomizationRegistry, NothingStoredReadsAsTheDefaults) {
    // The hat differs from the clothes: white with the slider at the right end, against black at
    // 0.79.
    const struct {
        Types part;
        Color color;
        float slider;
    } cases[] = {
        {Types::Hat, {1, 1, 1, 1}, 1.0f},
        {Types::Shirt, {0, 0, 0, 1}, 0.79f},
        {Types::Shoes, {0, 0, 0, 1}, 0.79f},
        {Types::Shorts, {0, 0, 0, 1}, 0.79f},
    };
    for (const auto& c : cases) {
        const Color got = Registry::GetItemColor(c.part);
        // Exact comparison works because the default channels are 0 or 1, which a float holds
        // exactly.
        EXPECT_TRUE(got.r == c.color.r && got.g == c.color.g && got.b == c.color.b && got.a == c.color.a)
            << ToString(c.part);
        EXPECT_FLOAT_EQ(Registry::GetItemSliderValue(c.part), c.slider) << ToString(c.part);
        EXPECT_FALSE(Registry::GetIsColorSet(c.part)) << ToString(c.part);
        EXPECT_EQ(Registry::GetActiveItemIndex(c.part), 0) << ToString(c.part);
    }
}

// A slider position is a fraction of the colour bar: a stored one outside 0 to 1 (an edited or
// damaged save) reads as the nearest end, for every part, so the picker never reads past the bar.
TEST_F(CustomizationRegistry, AStoredSliderPositionReadsWithinZeroToOne) {
    // 1.0001 sits just past the end, and the larger values show that the distance outside the
    // range makes no difference.
    const struct {
        float stored, read;
    } cases[] = {{0.0f, 0.0f}, {0.4f, 0.4f}, {1.0f, 1.0f}, {1.0001f, 1.0f}, {7.5f, 1.0f}, {-0.25f, 0.0f}, {-1e9f, 0.0f}};
    for (Types part : {Types::Hat, Types::Arms, Types::Shirt, Types::Shoes, Types::Shorts})
        for (const auto& c : cases) {
            // Written straight to the store, past SetColor, so it is the reading side that has to
            // limit the value.
            PlayerPrefs::SetFloat(Registry::SliderKey(part), c.stored);
            EXPECT_FLOAT_EQ(Registry::GetItemSliderValue(part), c.read) << ToString(part) << " stored " << c.stored;
        }
}

TEST_F(CustomizationRegistry, StoredColourIsBase64OfATypeByteAndFourLittleEndianFloats) {
    // The type byte is 00 and 1.0f is 00 00 80 3F in little-endian order, so the data starts 00 00
    // 00 80 3F. One byte plus four floats make 17 bytes, which Base64 turns into 24 characters
    // with one "=" at the end.
    EXPECT_EQ(Registry::EncodeColor(Color(1, 0, 0, 1)), "AAAAgD8AAAAAAAAAAAAAgD8=");
    // Read back bit for bit, through the store.
    const Color cases[] = {{1, 0, 0, 1}, {0.1f, 0.2f, 0.3f, 0.4f}, {0.79f, 1e-7f, 0.333333f, 1}, {0, 0, 0, 0}};
    // Values such as 0.1 and 1e-7 have no exact binary form, so a store that went through rounded
    // decimal text would fail the bit comparison.
    for (const Color& c : cases) {
        Registry::SetColor(Types::Shirt, c, 0.5f);
        const Color got = Registry::GetItemColor(Types::Shirt);
        EXPECT_TRUE(SameBits(got.r, c.r) && SameBits(got.g, c.g) && SameBits(got.b, c.b) && SameBits(got.a, c.a))
            << PlayerPrefs::GetString("COLORShirt");
        EXPECT_TRUE(Registry::GetIsColorSet(Types::Shirt));
    }
}

TEST_F(CustomizationRegistry, BadStoredColourReadsAsTheDefaultWithOneLogLine) {
    // A valid text decodes to exactly 17 bytes with type byte 0 and correct padding. The
    // three-float case, for example, is sound Base64 but yields 13 bytes.
    const char* cases[] = {
        "",                          // empty
        "not a colour!",             // not Base64
        "AQAAgD8AAAAAAAAAAAAAgD8=",  // type byte 1
        "AAAAgD8AAAAAAAAAAA==",      // three floats only
        "AAAAgD8AAAAAAAAAAAAAgD8",   // padding cut off
        "AAAA=D8AAAAAAAAAAAAAgD8=",  // padding in the middle
    };
    for (const char* text : cases) {
        EXPECT_FALSE(Registry::DecodeColor(text).has_value()) << text;
        PlayerPrefs::SetString("COLORHat", text);
        // The same text goes to two parts with different defaults, which shows that the fallback
        // is the part's own and not one shared colour.
        PlayerPrefs::SetString("COLORShoes", text);
        const Color hat = Registry::GetItemColor(Types::Hat);
        const Color shoes = Registry::GetItemColor(Types::Shoes);
        EXPECT_TRUE(hat.r == 1 && hat.g == 1 && hat.b == 1 && hat.a == 1) << text;
        EXPECT_TRUE(shoes.r == 0 && shoes.g == 0 && shoes.b == 0 && shoes.a == 1) << text;
    }
    // COLORShoes is read once for each of the six texts, yet the line appears once, so repeated
    // reads do not flood the log.
    EXPECT_TRUE(Log::Count("Stored COLORShoes is unreadable as a colour; using the default") == 1);
}

TEST_F(CustomizationRegistry, ColourChangeReachesItsSubscribersOnly) {
    Registry::OnChangeItemColorInvoke(Types::Shirt);  // nobody listening: nothing happens
    std::vector<Types> heard;
    // Only the address of this variable matters: it is the token that ties Subscribe to the
    // matching Unsubscribe.
    int owner = 0;
    Registry::OnChangeColor.Subscribe(&owner, [&heard](Types t) { heard.push_back(t); });
    Registry::OnChangeItemColorInvoke(Types::Shoes);
    // The event belongs to the registry and outlives this test, while the handler refers to a
    // local vector, so it must be removed before the test returns.
    Registry::OnChangeColor.Unsubscribe(&owner);
    Registry::OnChangeItemColorInvoke(Types::Hat);
    EXPECT_EQ(heard, std::vector<Types>{Types::Shoes});
}
