// The interface's atlas growing under a screen that needs more than its first size, in real
// pixels: what it held before is drawn as before, and the new glyphs are drawn as a fresh atlas
// draws them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_atlas.h"
#include "tests/offscreen_game.h"
#include "tests/ui_read_back.h"

namespace {
// Letters no screen of the game uses (Cyrillic, Greek, Latin Extended), as UTF-8 words.
std::string ManyLetters() {
    std::string s;
    int n = 0;
    for (uint32_t cp = 0x100; cp < 0x450; ++cp) {
        if (cp >= 0x250 && cp < 0x391) continue;
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
        if (++n % 12 == 0) s += ' ';
    }
    return s;
}
}  // namespace

class OffscreenAtlasGrowth : public OffscreenGame {
protected:
    void LoadScreen() {
        LoadScene("AtlasGrowthScreen", [this] {
            auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
            auto* title = GameObject::Create("Title", canvas->transform())->AddComponent<RectTransform>();
            title->Place({0.5f, 0.9f}, {0, 0}, {1400, 120});
            Text* t = title->gameObject()->AddComponent<Text>();
            t->text = "Quick Match";
            t->fontStyle = FontStyle::Bold;
            t->fontSize = 64;
            auto* disc = GameObject::Create("Disc", canvas->transform())->AddComponent<RectTransform>();
            disc->Place({0.1f, 0.9f}, {0, 0}, {120, 120});
            disc->gameObject()->AddComponent<Image>()->cornerRadius = 60;
            auto* body = GameObject::Create("Body", canvas->transform())->AddComponent<RectTransform>();
            body->Place({0.5f, 0.4f}, {0, 0}, {1800, 800});
            many = body->gameObject()->AddComponent<Text>();
            many->fontSize = 22;
            many->gameObject()->SetActive(false);
            many->text = ManyLetters();
        });
    }
    std::vector<uint8_t> Frame() {
        Step(1, 0.0f);
        return readBack.pixels;
    }
    Text* many = nullptr;
    UiReadBack readBack{ui};
};

TEST_F(OffscreenAtlasGrowth, WhatItHeldAndWhatItGrewForDrawRight) {
    renderer->SetOverlay(&readBack);
    readBack.w = 1280, readBack.h = 720;
    UiAtlas::Get().Forget();
    LoadScreen();
    const std::vector<uint8_t> small = Frame();  // the title and the disc, in the first size
    ASSERT_EQ(UiAtlas::Get().height(), UiAtlas::kStartHeight);

    Log::StartCapture();
    many->gameObject()->SetActive(true);  // hundreds of letters more than the first size holds
    const std::vector<uint8_t> grown = Frame();
    EXPECT_GT(UiAtlas::Get().height(), UiAtlas::kStartHeight);
    EXPECT_GE(Log::Count("UI atlas grown to"), 1);
    EXPECT_EQ(Log::Count("UI atlas full"), 0) << "it grew rather than start afresh";

    // The same screen from a fresh atlas, everything painted in one go.
    UiAtlas::Get().Forget();
    const std::vector<uint8_t> fresh = Frame();
    const UiReadBack::Difference all = UiReadBack::Compare(grown, fresh, 2);
    EXPECT_LE(all.worst, 2) << "every glyph where a fresh atlas draws it";
    EXPECT_EQ(all.over, 0);

    // The title and the disc, painted before the atlas grew, are drawn in the grown one as they
    // were: the rows above the letters.
    const size_t row = 1280 * 4, above = static_cast<size_t>(720 * 0.8f);
    const std::vector<uint8_t> top(grown.begin() + above * row, grown.end()), topSmall(small.begin() + above * row, small.end());
    const UiReadBack::Difference kept = UiReadBack::Compare(top, topSmall, 0);
    EXPECT_EQ(kept.over, 0) << "worst " << kept.worst;
    int lit = 0;
    for (size_t i = 0; i < topSmall.size(); i += 4) lit += topSmall[i] > 200;
    EXPECT_GT(lit, 2000) << "the title and the disc are in the rows compared";
    renderer->SetOverlay(&ui);
}
