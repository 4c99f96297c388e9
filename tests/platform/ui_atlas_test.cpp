// The UI atlas: what the game's screens paint into it fits with room to spare, its pictures never
// share texels, a full atlas starts afresh without losing anything from the frame drawn, and a
// letter the font lacks shows as a question mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_model.h"
#include "platform/input/input.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_mesh.h"
#include "tests/match_support.h"

namespace {
// Texel box of a rectangle, its one-texel clear border included.
struct Box {
    int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
};
Box Texels(const AtlasRect& r) {
    const int x = static_cast<int>(r.u0 * UiAtlas::kWidth + 0.5f);
    const int y = static_cast<int>(r.v1 * UiAtlas::Get().height() + 0.5f);  // rows top first: v1 is the top
    return {x - 1, y - 1, x + r.width + 1, y + r.height + 1};
}
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Code points DejaVu Sans draws that no screen of the game uses (Cyrillic, Greek and Latin
// Extended letters), to fill the atlas with.
std::vector<uint32_t> UnusedLetters() {
    std::vector<uint32_t> cps;
    for (uint32_t cp = 0x410; cp < 0x450; ++cp) cps.push_back(cp);
    for (uint32_t cp = 0x391; cp < 0x3CA; ++cp) cps.push_back(cp);
    for (uint32_t cp = 0x100; cp < 0x180; ++cp) cps.push_back(cp);
    for (uint32_t cp = 0x180; cp < 0x250; ++cp) cps.push_back(cp);
    return cps;
}

class UiAtlasTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        UiAtlas::Get().Forget();
    }
    void TearDown() override {
        UiAtlas::Get().Forget();  // as a new launch has it: nothing painted
        MatchTest::TearDown();
    }
    // Fills the atlas with glyphs no screen shows until one finds no room, or until `most`
    // have been asked for; returns how many were.
    static size_t Fill(size_t most = SIZE_MAX) {
        UiAtlas& atlas = UiAtlas::Get();
        size_t asked = 0;
        for (uint32_t cp : UnusedLetters())
            for (bool bold : {false, true}) {
                if (atlas.full() || asked == most) return asked;
                atlas.Glyph(cp, bold);
                ++asked;
            }
        return asked;
    }
    // A screen of the test's own: a title, a line of text and a picture.
    void LoadOwnScreen() {
        LoadScene("AtlasScreen", [this] {
            auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
            auto* title = GameObject::Create("Title", canvas->transform())->AddComponent<RectTransform>();
            title->Place({0.5f, 0.8f}, {0, 0}, {900, 120});
            Text* t = title->gameObject()->AddComponent<Text>();
            t->text = "Quick Match";
            t->fontStyle = FontStyle::Bold;
            t->fontSize = 64;
            auto* line = GameObject::Create("Line", canvas->transform())->AddComponent<RectTransform>();
            line->Place({0.5f, 0.5f}, {0, 0}, {900, 80});
            line->gameObject()->AddComponent<Text>()->text = "Serve with LOB";
            auto* disc = GameObject::Create("Disc", canvas->transform())->AddComponent<RectTransform>();
            disc->Place({0.5f, 0.2f}, {0, 0}, {120, 120});
            disc->gameObject()->AddComponent<Image>()->cornerRadius = 60;
            texts = {t, line->gameObject()->GetComponent<Text>()};
        });
    }
    std::vector<Text*> texts;
};

TEST_F(UiAtlasTest, EveryScreenTheGameShipsFitsWithRoomToSpare) {
    struct Case {
        std::string scene;
        TennisGameMode mode;
    };
    std::vector<Case> cases;
    for (const std::string& name : Engine::Get().SceneNames()) cases.push_back({name, TennisGameMode::QuickMatch});
    cases.push_back({"GameTennis", TennisGameMode::Training});
    cases.push_back({"GameTennis", TennisGameMode::Tournament});
    UiMesh mesh;
    for (const Case& c : cases) {
        ResetToLaunchState();
        GameModel::TennisGameMode = c.mode;
        UiAtlas::Get().Forget();
        ASSERT_TRUE(Engine::Get().LoadSceneNow(c.scene)) << c.scene;
        for (int second = 0; second < 6; ++second) {
            StepSeconds(1.0f);
            UiBatcher::Build(mesh);
        }
        const UiAtlas& atlas = UiAtlas::Get();
        EXPECT_FALSE(atlas.full()) << c.scene << " " << ToString(c.mode);
        // Room for the next screen's new glyphs and pictures before the atlas starts afresh.
        EXPECT_LT(atlas.usedRows(), UiAtlas::kMaxHeight * 3 / 4) << c.scene << " " << ToString(c.mode);
    }
}

TEST_F(UiAtlasTest, ASceneChangeStartsItAfreshOnlyWhenItGrewOrIsOverHalfUsed) {
    UiMesh mesh;
    auto show = [&](const char* scene) {
        ASSERT_TRUE(Engine::Get().LoadSceneNow(scene)) << scene;
        StepSeconds(1.0f);
        UiBatcher::Build(mesh);
    };
    show("MainMenu");
    const size_t menuAlone = UiAtlas::Get().usedTexels();
    ResetToLaunchState();
    UiAtlas::Get().Forget();
    show("PlayerWinMatchAnimation");
    ASSERT_LT(UiAtlas::Get().usedRows(), UiAtlas::kMaxHeight / 2);
    ASSERT_EQ(UiAtlas::Get().height(), UiAtlas::kStartHeight);
    show("MainMenu");
    EXPECT_GT(UiAtlas::Get().usedTexels(), menuAlone) << "not grown, under half used: the glyphs painted before stay";
    EXPECT_GT(UiAtlas::Get().height(), UiAtlas::kStartHeight) << "and the menu's own found room as it grew";
    ResetToLaunchState();
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    Input::SetTouchScreen(true);  // the match with its touch controls up paints over half
    show("GameTennis");
    ASSERT_GT(UiAtlas::Get().usedRows(), UiAtlas::kMaxHeight / 2);
    show("MainMenu");
    EXPECT_EQ(UiAtlas::Get().usedTexels(), menuAlone) << "grown, over half used: only the menu's own are painted";
}

TEST_F(UiAtlasTest, GlyphsOfEverySizeFillMostOfIt) {
    // Both faces, and the small letters between the tall ones: little is lost between them.
    Fill();
    ASSERT_TRUE(UiAtlas::Get().full());
    const double filled = static_cast<double>(UiAtlas::Get().usedTexels()) / (UiAtlas::kWidth * UiAtlas::kMaxHeight);
    EXPECT_GT(filled, 0.7);
}

TEST_F(UiAtlasTest, GlyphsAndPicturesNeverShareATexelAndStayInside) {
    UiAtlas& atlas = UiAtlas::Get();
    std::vector<Box> boxes;
    for (const char* name : {"Disc", "Ring", "SoftDisc"}) boxes.push_back(Texels(*atlas.Picture(name)));
    for (uint32_t cp = 'A'; cp <= 'z'; ++cp)
        for (bool bold : {false, true})
            if (const UiGlyph& g = atlas.Glyph(cp, bold); g.rect.width > 0) boxes.push_back(Texels(g.rect));
    boxes.push_back(Texels(atlas.White()));
    ASSERT_GT(boxes.size(), 100u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= UiAtlas::kWidth && b.y1 <= UiAtlas::Get().height()) << i;
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(b, boxes[j])) << i << " and " << j;
    }
}

TEST_F(UiAtlasTest, AFullAtlasStartsAfreshAndTheFrameLosesNothing) {
    LoadOwnScreen();
    UiMesh whole;
    UiBatcher::Build(whole);  // an atlas with room: every glyph and the disc drawn
    ASSERT_GT(whole.quadCount(), 20u);

    for (bool fullBeforeTheFrame : {true, false}) {
        SCOPED_TRACE(fullBeforeTheFrame ? "full before the frame" : "full during the frame");
        UiAtlas::Get().Forget();
        if (fullBeforeTheFrame) {
            Fill();
            ASSERT_TRUE(UiAtlas::Get().full());
        } else {
            // Room for a little, not for the whole screen: the atlas one glyph short of the
            // state where a glyph found no room, so it runs out while laying out (whatever
            // sizes the font's glyphs have, and whichever letters it lacks).
            const size_t untilFull = Fill();
            ASSERT_TRUE(UiAtlas::Get().full());
            UiAtlas::Get().Forget();
            Fill(untilFull - 1);
            ASSERT_FALSE(UiAtlas::Get().full());
        }
        Log::StartCapture();
        UiMesh mesh;
        UiBatcher::Build(mesh);
        EXPECT_FALSE(UiAtlas::Get().full());
        EXPECT_EQ(mesh.quadCount(), whole.quadCount()) << "a glyph or the disc went missing";
        EXPECT_EQ(Log::Count("UI atlas full: starting it afresh"), 1);
        EXPECT_EQ(Log::Count("UI atlas is full"), 0);
        // Only what the screen shows is in the atlas now: a fraction of it.
        EXPECT_LT(UiAtlas::Get().usedRows(), UiAtlas::kMaxHeight / 4);
    }
}

TEST_F(UiAtlasTest, AScreenThatAloneOutgrowsTheAtlasKeepsWhatFitsAndSaysSoOnce) {
    LoadOwnScreen();
    std::string many;
    for (uint32_t cp : UnusedLetters()) {
        char buf[4];
        buf[0] = static_cast<char>(0xC0 | (cp >> 6));
        buf[1] = static_cast<char>(0x80 | (cp & 0x3F));
        many.append(buf, 2);
    }
    for (Text* t : texts) t->text = many;  // both styles of every letter: more than the atlas holds
    Log::StartCapture();
    UiMesh mesh;
    for (int frame = 0; frame < 3; ++frame) UiBatcher::Build(mesh);
    EXPECT_GT(mesh.quadCount(), 100u) << "what fits is drawn";
    EXPECT_EQ(Log::Count("UI atlas is full: further glyphs and pictures are not drawn"), 1);
    EXPECT_LE(Log::Count("UI atlas full: starting it afresh"), 1) << "no repainting every frame";
}

TEST_F(UiAtlasTest, ALetterTheFontLacksShowsAsAQuestionMark) {
    UiAtlas& atlas = UiAtlas::Get();
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        // Han and Devanagari: DejaVu has neither (the browser's cut-down fonts lack Cyrillic too).
        for (uint32_t cp : {0x4E2Du, 0x0915u}) {
            const UiGlyph lacking = atlas.Glyph(cp, bold);
            const UiGlyph& mark = atlas.Glyph('?', bold);
            ASSERT_TRUE(mark.valid && mark.rect.width > 0);
            EXPECT_TRUE(lacking.valid) << cp;
            EXPECT_EQ(lacking.rect.u0, mark.rect.u0) << cp;
            EXPECT_EQ(lacking.rect.v0, mark.rect.v0) << cp;
            EXPECT_EQ(lacking.advance, mark.advance) << cp;
        }
        // A letter it has keeps its own picture.
        EXPECT_NE(atlas.Glyph(0x416, bold).rect.u0, atlas.Glyph('?', bold).rect.u0);
    }
}
}  // namespace
