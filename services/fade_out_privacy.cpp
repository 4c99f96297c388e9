/*
 * Raises the canvas group's alpha to 1 on game time, so it stands still at time scale 0.
 */
#include "services/fade_out_privacy.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/ui/canvas_group.h"

void FadeOutPrivacy::OnEnable() {
    if (_canvasGroup) _canvasGroup->alpha = 0.0f;
}

void FadeOutPrivacy::Update() {
    if (_canvasGroup) _canvasGroup->alpha = std::min(1.0f, _canvasGroup->alpha + Time::deltaTime);
}
