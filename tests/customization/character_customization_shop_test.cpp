// The shop scene on the headless backend, pressed with the mouse as on desktop: buying with and
// without enough gold, wearing an owned item, the colour sliders, the name field and the way on.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/game_model.h"
#include "customization/character_customization_button.h"
#include "customization/character_customization_controller.h"
#include "customization/character_customization_registry.h"
#include "customization/character_customization_tutorial.h"
#include "customization/character_customization_visuals.h"
#include "customization/color_bar.h"
#include "customization/color_picker.h"
#include "customization/uniform_color_select.h"
#include "platform/audio/audio_source.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/committed_state.h"
#include "tests/frontend/front_end_test_support.h"
#include "ui/notification_window.h"

using Registry = CharacterCustomizationRegistry;
using Types = CharacterCustomizationTypes;

// Loads the shop scene and works it through simulated mouse clicks, then compares the controls
// with the registry and the gold. A test prepares stored state first and calls Open afterwards,
// since the scene takes its starting state from the store.
class Shop : public FrontEndTest {
protected:
    // Gold is set before the scene loads so the shop opens with it. Scene requests made up to this
    // point are dropped, and the controller pointer is fetched again, so a test may call Open
    // several times.
    void Open(float gold) {
        GameModel::SetGold(gold);
        ASSERT_TRUE(Engine::Get().LoadSceneNow("CharacterCustomization"));
        Step(1);
        requested.clear();
        shop = CharacterCustomizationController::Instance;
        ASSERT_NE(shop, nullptr);
    }
    // Uses EXPECT because ASSERT needs a function that returns void. The result is null when
    // either the object or its button component is missing.
    CharacterCustomizationButton* Browser(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<CharacterCustomizationButton>() : nullptr;
    }
    // A left click in the middle of the element, then a frame for it to land.
    void Click(Transform* t) {
        ASSERT_NE(t, nullptr);
        // The rectangle is in canvas units while the mouse position is in screen units, hence the
        // scale factor, which is taken from the first active canvas.
        const Vector2 p = t->gameObject()->GetComponent<RectTransform>()->CanvasRect().center() * Canvas::active().front()->scaleFactor();
        // Press and release are both queued before the step, so the whole click is handled within
        // one frame.
        Input::SetMouseButton(0, true, p);
        Input::SetMouseButton(0, false, p);
        Step(1);
    }
    // Looks the control up below this browser, because several browsers have children with the
    // same names, such as ButtonNext.
    void Click(CharacterCustomizationButton* b, const char* control) { Click(b->transform()->Find(control)); }
    void Click(const char* name) { Click(GameObject::Find(name)->transform()); }
    // Which of buy, wear and worn the browser shows.
    static std::string Control(CharacterCustomizationButton* b) {
        // The names of the visible controls are joined with spaces. If two showed at once the
        // result would be something like "ButtonBuy Activated", which matches no single expected
        // name.
        std::string s;
        for (GameObject* o : {b->_buttonBuy, b->_buttonActivate, b->_buttonActivated})
            if (o->activeSelf()) s += (s.empty() ? "" : " ") + o->name;
        return s;
    }
    CharacterCustomizationController* shop = nullptr;
};

TEST_F(Shop, BuyingTakesThePriceOnlyWhenTheGoldCovers) {
    // The hat costs 7: exactly 7 is enough and leaves 0.00, 6.99 is refused and left untouched,
    // and 12.5 leaves 5.50.
    const struct {
        float gold;
        bool bought;
        const char* goldShown;
    } cases[] = {{7.0f, true, "0.00 GOLD"}, {6.99f, false, "6.99 GOLD"}, {12.5f, true, "5.50 GOLD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        // Capture starts afresh for each case: the third expects one analytics line although the
        // first has already produced one.
        Log::StartCapture();
        // The store carries over between the cases, so a hat bought in one has to be taken back
        // and taken off before the next.
        Registry::SetItemNotPurchased(Types::Hat, 1);
        Registry::SetActiveItemIndex(Types::Hat, 0);
        Open(c.gold);
        CharacterCustomizationButton* hat = Browser("CustomizationHat");
        Click(hat, "ButtonNext");
        EXPECT_EQ(hat->_selectedItemIndex, 1);
        EXPECT_EQ(hat->_price->text, "7 GOLD");
        EXPECT_EQ(hat->_percent->text, "LVL  20");
        EXPECT_EQ(Control(hat), "ButtonBuy");
        Click(hat, "ButtonBuy");
        EXPECT_EQ(Registry::GetIsItemPurchased(Types::Hat, 1), c.bought);
        EXPECT_EQ(Registry::GetActiveItemIndex(Types::Hat), c.bought ? 1 : 0) << "a bought item is worn at once";
        EXPECT_EQ(Control(hat), c.bought ? "Activated" : "ButtonBuy");
        EXPECT_EQ(shop->_textGoldCount->text, c.goldShown);
        // The notification window is the sign of a refusal and must stay closed after a successful
        // purchase.
        EXPECT_EQ(NotificationWindow::Instance->_window->activeSelf(), !c.bought);
        if (!c.bought) {
            EXPECT_EQ(NotificationWindow::Instance->_notificationText->text, "Not enough gold :(");
        }
        EXPECT_EQ(Log::Count("Analytics event: Purchased Hat LVL  20"), c.bought ? 1 : 0);
        EXPECT_EQ(GameObject::Find("UpgradeLight") != nullptr, c.bought) << "the purchase effect";
        // The figure wears what the registry says is worn.
        EXPECT_EQ(shop->characterCustomizationVisuals->_helmet->name, c.bought ? "Helmet1" : "Helmet0");
    }
}

// A kill after any commit of a purchase must not leave the gold spent and the item not owned,
// nor the item owned and the gold kept.
TEST_F(Shop, EveryCommitOfAPurchaseHoldsTheGoldAndTheItemTogether) {
    Registry::SetItemNotPurchased(Types::Hat, 1);
    Registry::SetActiveItemIndex(Types::Hat, 0);
    Open(12.5f);
    CharacterCustomizationButton* hat = Browser("CustomizationHat");
    Click(hat, "ButtonNext");
    // Created after the browsing and just before the click, so the snapshots cover the commits of
    // the purchase and not those of opening the shop.
    CommitSnapshots commits(dir / "prefs.sqlite");
    Click(hat, "ButtonBuy");
    ASSERT_TRUE(Registry::GetIsItemPurchased(Types::Hat, 1));
    // Without a snapshot the loop below would check nothing and still pass.
    ASSERT_FALSE(commits.snapshots.empty());
    for (size_t k = 0; k < commits.snapshots.size(); ++k) {
        const auto& s = commits.snapshots[k];
        const bool owned = CommitSnapshots::Value(s, "PURCHASEDHat1") == 1;
        const double gold = CommitSnapshots::Value(s, "GOLD");
        // Gold and ownership must change in the same commit: 12.5 with the hat not owned, or 12.5
        // - 7 = 5.5 with it owned. No other pair may reach the disk.
        EXPECT_DOUBLE_EQ(gold, owned ? 5.5 : 12.5) << "commit " << k;
        if (owned) {
            // The worn index has to be written no later than the commit that first shows the hat
            // as owned.
            EXPECT_EQ(CommitSnapshots::Value(s, "ACTIVEHat"), 1) << "commit " << k << ": bought and worn at once";
        }
    }
    // Snapshots that all held the old state would satisfy the loop, so the last one must show that
    // the purchase was really saved.
    EXPECT_EQ(CommitSnapshots::Value(commits.snapshots.back(), "PURCHASEDHat1"), 1);
}

TEST_F(Shop, AnOwnedItemIsWornByItsWearControlAndTheOldOneOffersWearAgain) {
    // Grants the first racket, which must be owned for the browser to offer it for wearing again
    // at the end.
    Registry::Init();
    Registry::PurchaseItem(Types::Racket, 6);
    Open(0);
    CharacterCustomizationButton* racket = Browser("CustomizationRacket");
    EXPECT_EQ(Control(racket), "Activated");
    Click(racket, "ButtonPrevious");
    // There are seven rackets, so stepping back from index 0 wraps to 6.
    EXPECT_EQ(racket->_selectedItemIndex, 6) << "back from the first item is the last";
    EXPECT_EQ(Control(racket), "ButtonActivate");
    const int before = shop->characterCustomizationVisuals->refreshCount;
    Click(racket, "ButtonActivate");
    EXPECT_EQ(Registry::GetActiveItemIndex(Types::Racket), 6);
    // Compares with "greater than" because the number of redressings per click is not fixed; one
    // is enough.
    EXPECT_GT(shop->characterCustomizationVisuals->refreshCount, before) << "the figure is redressed";
    EXPECT_EQ(Control(racket), "Activated");
    Click(racket, "ButtonNext");
    EXPECT_EQ(racket->_selectedItemIndex, 0) << "past the last item is the first";
    EXPECT_EQ(Control(racket), "ButtonActivate");
    // Wearing something already owned costs nothing.
    EXPECT_EQ(shop->_textGoldCount->text, "0.00 GOLD");
}

TEST_F(Shop, TheUniformSliderSavesTheColourOfTheSelectedPartOnly) {
    Open(0);
    auto* select = GameObject::Find("UniformColorSelect")->GetComponent<UniformColorSelect>();
    Click("ButtonShorts");
    EXPECT_TRUE(select->_iconShortsSelectedStuff->activeSelf());
    EXPECT_FALSE(select->_iconShirtSelectedStuff->activeSelf());
    int repaints = 0;
    // Adds one for a Shorts event and nothing for another part, so the total of 1 below means the
    // change was announced exactly once.
    Registry::OnChangeColor.Subscribe(this, [&](Types t) { repaints += t == Types::Shorts; });
    select->_colorPicker->SetValue(0.25f);
    // The handler captures a local counter by reference, so it has to go before the test ends.
    Registry::OnChangeColor.Unsubscribe(this);
    // The column is the slider fraction times the bar's width, cut down to a whole pixel. The
    // saved colour must be the very pixel the bar holds there.
    const Color expected = ColorBar::Pixel(static_cast<int>(0.25f * ColorBar::Width), 35);
    ASSERT_TRUE(Registry::GetIsColorSet(Types::Shorts));
    EXPECT_EQ(Registry::GetItemColor(Types::Shorts), expected);
    EXPECT_FLOAT_EQ(Registry::GetItemSliderValue(Types::Shorts), 0.25f);
    EXPECT_EQ(select->_iconShortsColor->color, expected);
    EXPECT_EQ(repaints, 1);
    EXPECT_FALSE(Registry::GetIsColorSet(Types::Shirt));
    EXPECT_FALSE(Registry::GetIsColorSet(Types::Shoes));
    // Back on the shirt, the slider shows the shirt's own position.
    Click("ButtonShirt");
    // The shirt was never coloured, so its slider stands at the stored default of 0.79 and not at
    // the 0.25 just set for the shorts.
    EXPECT_FLOAT_EQ(select->_colorPicker->_slider->value(), 0.79f);
}

TEST_F(Shop, AWornItemAboveTheFirstGetsThePickerAndTheRightEndColourTheFirstTime) {
    Registry::Init();
    // The hat is owned but not yet worn, so the browser will offer the wear control once it gets
    // there.
    Registry::PurchaseItem(Types::Hat, 2);
    Open(0);
    CharacterCustomizationButton* hat = Browser("CustomizationHat");
    EXPECT_FALSE(hat->_colorPicker->gameObject()->activeSelf()) << "no picker for the starting hat";
    // Two steps take the browser from hat 0 to hat 2.
    Click(hat, "ButtonNext");
    Click(hat, "ButtonNext");
    Click(hat, "ButtonActivate");
    EXPECT_TRUE(hat->_colorPicker->gameObject()->activeSelf());
    // Putting the hat on saves a colour by itself, though the slider was never moved.
    ASSERT_TRUE(Registry::GetIsColorSet(Types::Hat));
    // Slider position 1.0 times the width would be one column past the bar, so the right end means
    // column Width - 1.
    EXPECT_EQ(Registry::GetItemColor(Types::Hat), ColorBar::Pixel(ColorBar::Width - 1, 35));
    EXPECT_FLOAT_EQ(Registry::GetItemSliderValue(Types::Hat), 1.0f);
}

TEST_F(Shop, TheNameIsSavedWithinItsLimit) {
    Open(0);
    InputField* field = shop->_inputFieldName;
    EXPECT_EQ(field->text(), "Player1");
    Click(field->transform());
    ASSERT_TRUE(field->isFocused());
    // Seven presses clear the seven characters of the default name. Press and release get a frame
    // each, so each Backspace counts as a new press.
    for (int i = 0; i < 7; ++i) {
        Input::SetKey(KeyCode::Backspace, true);
        Step(1);
        Input::SetKey(KeyCode::Backspace, false);
        Step(1);
    }
    Input::AddText("Serena Williams the Great");
    Step(1);
    // Return ends the editing and stores the name.
    Input::SetKey(KeyCode::Return, true);
    Step(1);
    Input::SetKey(KeyCode::Return, false);
    EXPECT_FALSE(field->isFocused());
    // The typed text has 25 characters, more than the limit, so its beginning alone is kept. It is
    // plain ASCII, so cutting by bytes equals cutting by characters here.
    const std::string limited = std::string("Serena Williams the Great").substr(0, CharacterCustomizationController::NameCharacterLimit);
    EXPECT_EQ(GameModel::PlayerName(), limited);
}

TEST_F(Shop, LeavingFadesToBlackAndLoadsItsSceneAfterASecond) {
    const struct {
        const char* button;
        const char* scene;
    } cases[] = {{"ButtonPlay", "GameTennis"}, {"ButtonBack", "MainMenu"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Open(0);
        StepSeconds(0.6f);  // past the entry fade
        ASSERT_NE(shop->_buttonSound, nullptr);
        // Checked before the click, so that the sound heard afterwards must come from the button.
        EXPECT_FALSE(shop->_buttonSound->isPlaying());
        Click(c.button);
        EXPECT_TRUE(shop->_buttonSound->isPlaying()) << "the click";
        // The two waits bracket the one-second fade: nothing is requested at 0.9 seconds, and the
        // scene is requested by 1.05.
        StepSeconds(0.9f);
        EXPECT_TRUE(requested.empty()) << "the black fade first";
        StepSeconds(0.15f);
        EXPECT_EQ(requested, std::vector<std::string>{c.scene});
        requested.clear();
    }
}

TEST_F(Shop, TheFirstVisitWalksThroughBuyingTheFirstHat) {
    // Marks the tutorial as not done, which makes opening the shop start the walk.
    PlayerPrefs::SetInt("SHOP_TUTORIAL_FINISHED", 0);
    Registry::Init();
    // Hat 1 is owned and worn beforehand to show that the walk resets both; otherwise there would
    // be nothing left to buy.
    Registry::PurchaseItem(Types::Hat, 1);
    Registry::SetActiveItemIndex(Types::Hat, 1);
    Open(0);
    auto* tutorial = GameObject::Find("CharacterCustomizationTutorial")->GetComponent<CharacterCustomizationTutorial>();
    EXPECT_FALSE(Registry::GetIsItemPurchased(Types::Hat, 1)) << "the walk starts from the starting hat";
    EXPECT_EQ(Registry::GetActiveItemIndex(Types::Hat), 0);
    // The shop was opened with no gold, so the walk itself tops it up. The lower bound is the
    // price of the hat it asks the player to buy.
    EXPECT_GE(GameModel::Gold(), 7.0f);
    EXPECT_LE(GameModel::Gold(), 17.0f);
    EXPECT_FALSE(tutorial->_buttonBack->activeSelf());
    EXPECT_FALSE(tutorial->_buttonFight->activeSelf());
    EXPECT_TRUE(tutorial->_tutorialOverlayBlockInteraction->activeSelf());
    // The panel is still transparent after 0.9 seconds and fully shown after 3.1, when the timed
    // part has ended and the walk waits for a press.
    StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(tutorial->_customizationCanvasGroup->alpha, 0.0f) << "still waiting";
    StepSeconds(2.2f);
    EXPECT_FLOAT_EQ(tutorial->_customizationCanvasGroup->alpha, 1.0f);
    EXPECT_FALSE(tutorial->running());
    ASSERT_TRUE(tutorial->_tutorialOverlaySelectHelmet->activeSelf());
    EXPECT_FALSE(tutorial->_tutorialOverlayBlockInteraction->activeSelf());
    // The amount granted lies somewhere in a range, so the purchase is checked as a difference
    // from this reading.
    const float gold = GameModel::Gold();
    // The press goes to the overlay's own ring, yet it moves the hat browser on as ButtonNext
    // would.
    Click(tutorial->_tutorialOverlaySelectHelmet->transform()->Find("Ring/Press"));
    EXPECT_EQ(tutorial->_customizationHelmet->_selectedItemIndex, 1);
    ASSERT_TRUE(tutorial->_tutorialOverlayBuyHelmet->activeSelf());
    Click(tutorial->_tutorialOverlayBuyHelmet->transform()->Find("Ring/Press"));
    EXPECT_TRUE(Registry::GetIsItemPurchased(Types::Hat, 1));
    EXPECT_FLOAT_EQ(GameModel::Gold(), gold - 7.0f);
    EXPECT_TRUE(tutorial->_tutorialOverlayFight->activeSelf());
    EXPECT_TRUE(tutorial->_buttonFight->activeSelf());
    // The tutorial counts as finished once the hat is bought, before the player leaves the shop.
    EXPECT_TRUE(GameModel::ShopTutorialFinished());
    Click("ButtonPlay");
    StepSeconds(1.1f);
    EXPECT_EQ(requested, std::vector<std::string>{"GameTennis"}) << "the fight overlay lets the press through";
}

// Typing as SDL delivers it: every key and text event of a slow frame arrives in one go.
class ShopTyping : public Shop {
protected:
    void SetUp() override {
        Shop::SetUp();
        // SDL's event subsystem is started before the input adapter is made; SDL_Init returns 0 on
        // success.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        sdl = std::make_unique<SdlInput>();
    }
    void TearDown() override {
        // Taken down in reverse order: the adapter goes first, while SDL is still running, and the
        // base fixture last.
        sdl.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        Shop::TearDown();
    }
    // Hands the event straight to the adapter without running a frame, so many calls pile up as
    // they do in a slow frame. The repeat flag marks the events a held key produces.
    void Key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        sdl->HandleEvent(e);
    }
    void Press(SDL_Keycode k) {
        Key(k, true);
        Key(k, false);
    }
    void Type(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event has a fixed text buffer; snprintf cuts longer text to fit and always ends it
        // with a zero.
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        sdl->HandleEvent(e);
    }
    // Focuses the name field with a click.
    InputField* Field() {
        InputField* field = shop->_inputFieldName;
        Click(field->transform());
        EXPECT_TRUE(field->isFocused());
        return field;
    }
    std::unique_ptr<SdlInput> sdl;
};

TEST_F(ShopTyping, ABurstOfKeysInOneFrameLosesNothingAndCountsCharactersNotBytes) {
    Open(0);
    InputField* field = Field();
    // One frame: fifteen Backspaces (the name has seven letters), then "Tester Ünï" a key at a
    // time, a mistake put right, and Return, all before the frame runs.
    for (int i = 0; i < 15; ++i) Press(SDLK_BACKSPACE);
    for (const char* c : {"T", "e", "s", "t", "e", "r", " ", "\xC3\x9C", "n", "x"}) Type(c);
    // Removes the mistaken "x". This works only if text and key events keep their order: handled
    // in separate groups, the Backspace would delete something else.
    Press(SDLK_BACKSPACE);
    Type("\xC3\xAF");
    Press(SDLK_RETURN);
    Step(1);
    EXPECT_FALSE(field->isFocused());
    // Ten characters but twelve bytes, since two of the letters take two bytes each.
    EXPECT_EQ(GameModel::PlayerName(), "Tester \xC3\x9Cn\xC3\xAF");

    // A held Backspace repeats; the limit counts characters: fourteen two-byte letters fit.
    Field();
    // One press and twelve repeats give thirteen deletions, and those past the start of the text
    // do nothing.
    Key(SDLK_BACKSPACE, true);
    for (int i = 0; i < 12; ++i) Key(SDLK_BACKSPACE, true, true);
    Key(SDLK_BACKSPACE, false);
    Step(1);
    EXPECT_EQ(field->text(), "") << "thirteen deletions take all ten letters";
    std::string many;
    for (int i = 0; i < 20; ++i) many += "\xC3\x9C";
    // SDL's event buffer holds 32 bytes, so 31 of the 40 arrive, still more than the 28 that
    // fourteen letters need.
    Type(many.c_str());
    Press(SDLK_RETURN);
    Step(1);
    // Each letter is two bytes long, so the limit in characters is doubled to get the length in
    // bytes.
    EXPECT_EQ(GameModel::PlayerName(), many.substr(0, 2 * CharacterCustomizationController::NameCharacterLimit));
}

TEST_F(ShopTyping, AnEmptyOrBlankNameKeepsThePreviousOne) {
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        GameModel::SetPlayerName("Martina");
        Open(0);
        InputField* field = Field();
        for (int i = 0; i < 7; ++i) Press(SDLK_BACKSPACE);
        // The first case sends no text event at all; the second types three spaces, which count as
        // no name either.
        if (*typed) Type(typed);
        Press(SDLK_RETURN);
        Step(1);
        EXPECT_EQ(GameModel::PlayerName(), "Martina");
        EXPECT_EQ(field->text(), "Martina") << "the field shows the name kept";
    }
}
