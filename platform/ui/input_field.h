#pragma once
// A one-line text input: a click focuses it and typed text (the backend's text input) goes in,
// up to characterLimit code points (0 for no limit); Backspace removes the last one, Return or
// a press elsewhere ends editing.
#include <string>

#include "platform/event.h"
#include "platform/ui/selectable.h"

class Text;

class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    void SetText(const std::string& t);
    bool isFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDeselect() override { DeactivateInputField(); }

private:
    void Refresh();
    std::string Limited(std::string t) const;
    std::string _text;
    bool _focused = false;
    float _caretTime = 0.0f;
};
