#pragma once
// Signed distances of simple shapes (negative inside) and their anti-aliased coverage, for
// painting UI pictures in code. Units are the painter's: the picture spans [-1, 1].
#include "platform/mathf.h"

namespace ShapeSdf {
inline float Circle(Vector2 p, Vector2 c, float r) { return glm::length(p - c) - r; }
inline float Ring(Vector2 p, Vector2 c, float r, float halfWidth) { return std::fabs(Circle(p, c, r)) - halfWidth; }
// A box of half size h centred at c with corners rounded by r.
inline float Box(Vector2 p, Vector2 c, Vector2 h, float r = 0.0f) {
    Vector2 q = glm::abs(p - c) - h + Vector2(r);
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
// A capsule around the segment a-b.
inline float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    Vector2 pa = p - a, ba = b - a;
    float h = Mathf::Clamp01(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f));
    return glm::length(pa - ba * h) - halfWidth;
}
// An ellipse (approximate distance, good for painting) rotated by angle radians.
inline float Ellipse(Vector2 p, Vector2 c, Vector2 radii, float angle) {
    Vector2 d = p - c;
    const float cs = std::cos(angle), sn = std::sin(angle);
    Vector2 q{d.x * cs + d.y * sn, -d.x * sn + d.y * cs};
    const float k = glm::length(q / radii);
    return (k - 1.0f) * std::min(radii.x, radii.y);
}
// A triangle a, b, c (any winding).
inline float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto edge = [&](Vector2 e0, Vector2 e1) {
        Vector2 e = e1 - e0, w = p - e0;
        Vector2 q = w - e * Mathf::Clamp01(glm::dot(w, e) / glm::dot(e, e));
        return q;
    };
    Vector2 q0 = edge(a, b), q1 = edge(b, c), q2 = edge(c, a);
    float d = std::sqrt(std::min({glm::dot(q0, q0), glm::dot(q1, q1), glm::dot(q2, q2)}));
    auto side = [&](Vector2 e0, Vector2 e1) { return (e1.x - e0.x) * (p.y - e0.y) - (e1.y - e0.y) * (p.x - e0.x); };
    float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}
inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }

// Coverage of a texel by a shape, from its distance and the texel's size.
inline float Coverage(float d, float texel) { return Mathf::Clamp01(0.5f - d / texel); }
// Paints a colour over dst with the given coverage (straight alpha).
inline Color Over(const Color& dst, const Color& src, float coverage) {
    const float a = src.a * coverage;
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 1e-6f) return Color::Clear();
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
}
}  // namespace ShapeSdf
