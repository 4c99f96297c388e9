/*
 * Switches a fixed set of control objects on or off by the last input device, checked each frame,
 * unless the setting read at Start keeps them up.
 */
#include "ui/on_screen_controls.h"

#include "core/game_model.h"
#include "platform/game_object.h"
#include "platform/input/input.h"

bool OnScreenControls::AlwaysShown() { return GameModel::GetBool(ALWAYS_SHOW_TOUCH_CONTROLS, false); }
void OnScreenControls::SetAlwaysShown(bool on) { GameModel::SetBool(ALWAYS_SHOW_TOUCH_CONTROLS, on); }

bool OnScreenControls::Wanted(bool alwaysShown) { return alwaysShown || Input::lastDevice() == InputDevice::Touch; }

void OnScreenControls::Start() {
    _alwaysShown = AlwaysShown();
    // Called without comparing, because _shown starts true whatever state the scene's objects are
    // in.
    Show(Wanted(_alwaysShown));
}

void OnScreenControls::Update() {
    const bool want = Wanted(_alwaysShown);
    if (want != _shown) Show(want);
}

void OnScreenControls::Show(bool on) {
    _shown = on;
    for (GameObject* o : _controls)
        if (o) o->SetActive(on);
}
