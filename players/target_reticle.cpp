#include "players/target_reticle.h"

#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

Color TargetReticle::SchemeColor(float alpha) const {
    Color c = IsDark ? _colorDarkBlue : _colorWhite;
    c.a = alpha;
    return c;
}

void TargetReticle::OnEnable() {
    for (Renderer* r : _renderers) {
        if (!r) continue;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r))
            sprite->color = SchemeColor(sprite->color.a);
        else if (Material* m = r->material())
            m->color = SchemeColor(m->color.a);
    }
}
