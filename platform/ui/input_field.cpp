/*
 * Keeps a line of UTF-8 text and edits it from the frame's typed input while focused. Update
 * replays that input on a copy and hands the result to SetText, which cleans it, stores it and
 * notifies only on a change. Activation and deactivation move the focus, the event system's
 * selection and the on-screen keyboard together.
 */
#include "platform/ui/input_field.h"

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/on_screen_keyboard.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/utf8.h"

// The cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative and so erase.
std::string InputField::Limited(std::string t) const {
    // Control characters never enter a one-line field.
    std::erase_if(t, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    if (characterLimit > 0) t.resize(Utf8::Prefix(t, static_cast<size_t>(characterLimit)));
    return t;
}

void InputField::SetText(const std::string& t) {
    std::string v = Limited(t);
    if (v == _text) return;
    _text = std::move(v);
    Refresh();
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    _focused = true;
    _caretTime = 0.0f;
    UiEventSystem::Get().SetSelected(this);
    OnScreenKeyboard::Show();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection changes, so an OnDeselect arriving from there stops at the
    // guard above.
    _focused = false;
    OnScreenKeyboard::Hide();
    if (UiEventSystem::Get().selected() == this) UiEventSystem::Get().SetSelected(nullptr);
    Refresh();
    onEndEdit.Invoke(_text);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!_focused) return;
    _caretTime += Time::unscaledDeltaTime;
    // The frame's typing replayed in order: text, Backspaces and Return as they came.
    const std::string& edits = Input::textEdits();
    std::string t = _text;
    size_t i = 0;
    bool done = false;
    while (i < edits.size() && !done) {
        const char c = edits[i];
        if (c == Input::kBackspace) {
            t.resize(Utf8::LastStart(t));
            ++i;
        } else if (c == Input::kReturn) {
            done = true;
        } else {
            size_t end = i;
            while (end < edits.size() && edits[end] != Input::kBackspace && edits[end] != Input::kReturn) ++end;
            // Limited per run, not once at the end: with a limit of 3, "abcd" then Backspace
            // leaves "ab".
            t = Limited(t + edits.substr(i, end - i));
            i = end;
        }
    }
    // Stored before deactivating, so onEndEdit carries this frame's typing.
    SetText(t);
    if (done) {
        DeactivateInputField();
        return;
    }
    // SetText skips its refresh when nothing changed, yet the caret must still blink.
    Refresh();
}

void InputField::Refresh() {
    if (placeholder) placeholder->SetActive(_text.empty() && !_focused);
    if (!textComponent) return;
    // A caret that blinks twice a second while focused.
    const bool caret = _focused && static_cast<int>(_caretTime * 2.0f) % 2 == 0;
    // The caret goes only into the shown string, never into _text.
    textComponent->text = caret ? _text + "|" : _text;
}
