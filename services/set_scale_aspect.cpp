/*
 * Picks one of two uniform scales from the screen's width over its height, at start and again on
 * each update in the editor.
 */
#include "services/set_scale_aspect.h"

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/transform.h"

void SetScaleAspect::Start() { Apply(); }

void SetScaleAspect::Update() {
    if (Application::isEditor()) Apply();
}

void SetScaleAspect::Apply() {
    // Without the casts, integer division would make 1920x1080 a 1 instead of 1.78 and choose the
    // narrow scale.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    const float s = aspect < WideAspect ? _scaleNarrow : _scaleWide;
    transform()->SetLocalScale({s, s, s});
}
