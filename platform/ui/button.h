#pragma once
// A button: onClick when a press is released over it.
#include "platform/event.h"
#include "platform/ui/selectable.h"

class Button : public Selectable {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEventData&) override;
};
