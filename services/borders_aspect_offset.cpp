/*
 * Moves the object once at start by the offset for the screen's current aspect; a later change of
 * screen size does not move it again.
 */
#include "services/borders_aspect_offset.h"

#include "platform/render/screen.h"
#include "platform/transform.h"

void BordersAspectOffset::Start() {
    // The casts come before the division, as whole-number division would give 1 for 1920 by 1080
    // instead of about 1.78.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    transform()->Translate(transform()->right() * Offset(aspect));
}
