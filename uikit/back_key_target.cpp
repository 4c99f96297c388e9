/*
 * Keeps a shared list of enabled targets and lets an Escape press run one target's callback. Each
 * target polls the key in its own Update, but only the one Topmost returns acts, and the shared
 * frame serial then holds back the rest.
 */
#include "uikit/back_key_target.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/input/input.h"

void BackKeyTarget::OnEnable() {
    // Erasing first keeps one entry per target and moves a reopened one to the end, as the latest.
    std::erase(_open, this);
    _open.push_back(this);
}

void BackKeyTarget::OnDisable() { std::erase(_open, this); }

void BackKeyTarget::OnDestroy() { std::erase(_open, this); }

BackKeyTarget* BackKeyTarget::Topmost() {
    BackKeyTarget* top = nullptr;
    // The >= lets a later entry win a tie: of two at 20 the last enabled answers, while one at 30
    // beats both wherever it stands.
    for (BackKeyTarget* t : _open)
        if (t->gameObject()->activeInHierarchy() && t->enabled() && (!top || t->priority >= top->priority)) top = t;
    return top;
}

void BackKeyTarget::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape) || _answeredFrame == Input::frameSerial()) return;
    if (Topmost() != this) return;
    // Marked before the callback, because onBack may close this target and make another one
    // topmost within the same frame.
    _answeredFrame = Input::frameSerial();
    if (onBack) onBack();
}
