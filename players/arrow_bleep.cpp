/*
 * Blinks a scene object by flipping its active state on a repeating timer, which a second,
 * one-shot timer ends.
 */
#include "players/arrow_bleep.h"

#include "platform/game_object.h"

void ArrowBleep::Start() {
    Instance = this;
    if (_arrow) _arrow->SetActive(false);
}

void ArrowBleep::PlayAnimation() {
    // Both old timers go first: on a replay, a leftover StopAnim would cut the new blinking short.
    CancelInvoke(&ArrowBleep::UpdateAnimation);
    CancelInvoke(&ArrowBleep::StopAnim);
    // Starting hidden makes the first toggle show the arrow.
    if (_arrow) _arrow->SetActive(false);
    UpdateAnimation();
    InvokeRepeating(&ArrowBleep::UpdateAnimation, 0.3f, 0.3f);
    Invoke(&ArrowBleep::StopAnim, 1.5f);
}

void ArrowBleep::UpdateAnimation() {
    if (_arrow) _arrow->SetActive(!_arrow->activeSelf());
}

void ArrowBleep::StopAnim() {
    CancelInvoke(&ArrowBleep::UpdateAnimation);
    if (_arrow) _arrow->SetActive(false);
}
