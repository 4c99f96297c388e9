#pragma once
// Where the sky needs drawing: from a little below the horizon to the top of the screen. Below
// the horizon the land covers the screen, and a software rasteriser pays for every pixel a
// full-screen sky would cover, hidden or not.
#include "platform/mathf.h"

struct RenderView;

namespace SkyBand {
// The NDC y of the band's lower edge for this view: -1 (the whole screen) when the horizon is
// not a line across it (looking straight up or down), 1 when it lies above the screen.
float Bottom(const RenderView& view, const Matrix4x4& viewProj);
}  // namespace SkyBand
