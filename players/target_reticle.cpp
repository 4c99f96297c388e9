#include "players/target_reticle.h"

Color TargetReticle::SchemeColor(float alpha) const {
    Color c = IsDark ? _colorDarkBlue : _colorWhite;
    c.a = alpha;
    return c;
}

void TargetReticle::OnEnable() {}
