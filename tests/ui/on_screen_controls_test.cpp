// The touch controls show where they are used: on a touch screen and from the first touch,
// not while keys or a pad are played with, and always when the saved setting asks for them.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "tests/match_support.h"
#include "ui/game_ui.h"
#include "ui/on_screen_controls.h"

namespace {
// Runs a match under different mixes of input device and saved setting, and checks whether the
// on-screen touch controls are up. An Act is one thing the player or the device does, and Do
// passes it to Input; the table test applies one before the match starts and one while it runs,
// then steps a frame and reads the controls. The touch flag, the last device and the setting are
// set again for each case, so that no case inherits them from the one before.
enum class Act { None, TouchScreen, Finger, Key, BackKey, Stick };

// Keys, finger and stick are let go with no step in between, so the caller's next Step must act on
// the change of device after the input itself is over.
void Do(Act a) {
    switch (a) {
        case Act::None: break;
        case Act::TouchScreen: Input::SetTouchScreen(true); break;
        case Act::Finger:
            Input::TouchDown(0, {640, 360});
            Input::TouchUp(0, {640, 360});
            break;
        case Act::Key:
            Input::SetKey(KeyCode::LeftArrow, true);
            Input::SetKey(KeyCode::LeftArrow, false);
            break;
        case Act::BackKey:  // a phone's back key arrives as Escape
            Input::SetKey(KeyCode::Escape, true);
            Input::SetKey(KeyCode::Escape, false);
            break;
        case Act::Stick:
            Input::SetStick(0.6f, 0);
            Input::SetStick(0, 0);
            break;
    }
}
}  // namespace

class TouchControls : public MatchTest {
protected:
    void TearDown() override {
        Input::SetTouchScreen(false);
        Input::SetLastDevice(InputDevice::Keys);
        Input::Reset();
        MatchTest::TearDown();
    }
    // Input is not touched here: the touch screen cases set their flag before Start and expect it
    // to count afterwards.
    void Start() {
        Engine::Get().Reset();
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        Step(1);
    }
    OnScreenControls* Controls() { return GameUI::Instance->GetComponent<OnScreenControls>(); }
    // Each control, active or not, in one word per control.
    std::string Shown() {
        std::string s;
        // A null entry reads as 0, so a missing control shows up as a wrong digit: with the last
        // of four missing, "1110" instead of "1111".
        for (GameObject* o : Controls()->_controls) s += o && o->activeSelf() ? "1" : "0";
        return s;
    }
};

TEST_F(TouchControls, ShowWhereTheyAreUsed) {
    struct Case {
        const char* name;
        bool always;
        Act before, during;  // before the match starts, then once it runs
        bool shown;
    };
    // A key or the stick hides the controls even on a touch screen, but Escape must not, or a
    // phone's back key would take them away.
    const Case cases[] = {
        {"a desktop with keys", false, Act::None, Act::Key, false},
        {"a desktop, untouched", false, Act::None, Act::None, false},
        {"a touch screen", false, Act::TouchScreen, Act::None, true},
        {"the first touch on a desktop", false, Act::None, Act::Finger, true},
        {"a touch screen, then a key", false, Act::TouchScreen, Act::Key, false},
        {"a touch screen, then the pad's stick", false, Act::TouchScreen, Act::Stick, false},
        {"a touch screen, then its back key", false, Act::TouchScreen, Act::BackKey, true},
        {"keys, then a finger", false, Act::Key, Act::Finger, true},
        {"the setting, on a desktop with keys", true, Act::Key, Act::Key, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::SetTouchScreen(false);
        Input::SetLastDevice(InputDevice::Keys);
        // Saved before Start, so the new match comes up with the setting already in place.
        OnScreenControls::SetAlwaysShown(c.always);
        Do(c.before);
        Start();
        Do(c.during);
        Step(1);
        // Checked twice: the component's own answer, then the active flag of each control object,
        // so the two cannot drift apart.
        EXPECT_EQ(Controls()->shown(), c.shown);
        EXPECT_EQ(Shown(), c.shown ? "1111" : "0000") << "the three shot buttons and the joystick";
    }
    // Reads what the last case stored, so that row must stay last or be followed only by rows that
    // turn the setting on. The default of -1 tells a key never written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(OnScreenControls::ALWAYS_SHOW_TOUCH_CONTROLS, -1), 1) << "stored as the integer 1";
}

TEST_F(TouchControls, HiddenButtonsKeepTheirDimmingAndTheKeysStillPlay) {
    Start();
    ASSERT_FALSE(Controls()->shown());
    GameUI* ui = GameUI::Instance;
    // Both values are tried while the buttons are hidden, so an answer fixed by their visibility
    // would fail one of the two.
    ui->SetAttackRangeButtonEnabled(false);
    EXPECT_FALSE(ui->CanAttackRange()) << "the shots are refused as before, buttons seen or not";
    ui->SetAttackRangeButtonEnabled(true);
    EXPECT_TRUE(ui->CanAttackRange());
    ui->SetSwingCue(true);
    EXPECT_TRUE(ui->swingCueShown()) << "the swing cue keeps its meaning without the buttons";
    // The first touch brings them back, dimming and all.
    ui->SetAttackRangeButtonEnabled(false);
    // The refusal was set while the buttons were hidden and must still hold once the touch has
    // brought them up.
    Do(Act::Finger);
    Step(1);
    ASSERT_TRUE(Controls()->shown());
    EXPECT_FALSE(ui->CanAttackRange());
}
