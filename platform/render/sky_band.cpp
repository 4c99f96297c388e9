#include "platform/render/sky_band.h"

#include <algorithm>
#include <cmath>

#include "platform/render/render_view.h"

float SkyBand::Bottom(const RenderView& view, const Matrix4x4& viewProj) {
    // The horizon is the line where level view rays meet the screen: two level directions give
    // it, and the band starts a little below its lowest point across the screen, so the land's
    // far edge (and any gap before it) still has sky behind it.
    const Vector3 f(view.forward.x, 0, view.forward.z), r(view.right.x, 0, view.right.z);
    if (glm::length(f) < 0.05f || glm::length(r) < 0.05f) return -1.0f;
    const Vector3 fh = glm::normalize(f), rh = glm::normalize(r);
    const Vector4 a = viewProj * Vector4(fh - rh * 0.5f, 0.0f), b = viewProj * Vector4(fh + rh * 0.5f, 0.0f);
    if (a.w <= 1e-4f || b.w <= 1e-4f) return -1.0f;
    const float ax = a.x / a.w, ay = a.y / a.w, bx = b.x / b.w, by = b.y / b.w;
    if (std::fabs(bx - ax) < 1e-4f) return -1.0f;
    const float slope = (by - ay) / (bx - ax);
    const float lowest = std::min(ay + slope * (-1.0f - ax), ay + slope * (1.0f - ax));
    return std::clamp(lowest - 0.1f, -1.0f, 1.0f);
}
