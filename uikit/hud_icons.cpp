/*
 * Paints each icon as a function of one point: a painter gets p, running roughly from -1 to 1 with
 * y upward, and the texel size in the same units, and returns a colour. Shapes are signed
 * distances, negative inside, which Union, Intersect and Subtract combine and Coverage turns into
 * a soft-edged alpha. Over lays each layer on the ones before, so the order of calls is the order
 * of drawing. Register hands the painters to the atlas under the names in HudIcons.
 */
#include "uikit/hud_icons.h"

#include "uikit/hud_palette.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/ui_atlas.h"

namespace {
using namespace ShapeSdf;

// A badge: a filled disc with a slightly darker rim and a soft top highlight, the look all
// round icons share.
Color Badge(Vector2 p, float texel, Color fill) {
    Color c = Color::Clear();
    Color rim{fill.r * 0.72f, fill.g * 0.72f, fill.b * 0.72f, 1};
    // The rim disc reaches 0.97 and the body drawn over it 0.88, so a darker ring 0.09 wide stays
    // visible.
    c = Over(c, rim, Coverage(Circle(p, {0, 0}, 0.97f), texel));
    // The blend runs from the plain fill at p.y = -1 to one 1.15 times brighter at p.y = 1; min
    // keeps each channel from passing 1.
    Color body = Color::Lerp(fill, Color{std::min(1.0f, fill.r * 1.15f), std::min(1.0f, fill.g * 1.15f),
                                         std::min(1.0f, fill.b * 1.15f), 1},
                             Mathf::Clamp01(p.y * 0.5f + 0.5f));
    return Over(c, body, Coverage(Circle(p, {0, 0}, 0.88f), texel));
}

// Lays a ball over c, working in units where the ball's radius is 1. Both p and texel are divided
// by r, which must not be zero; scaling only p would make the edges too sharp or too soft. With r
// = 0.5, a texel of 0.01 becomes 0.02.
Color TennisBall(Color c, Vector2 p, float texel, Vector2 centre, float r) {
    const Vector2 q = (p - centre) / r;
    const float t = texel / r;
    const float inside = Circle(q, {0, 0}, 1.0f);
    // The blend grows toward the lower right: at q = (-0.6, 0.6) it clamps to 0, the plain ball
    // colour, and at (0.6, -0.6) it is 0.72, mostly the darker one.
    Color ball = Color::Lerp(HudPalette::Ball, Color{0.62f, 0.74f, 0.18f, 1}, Mathf::Clamp01((q.x - q.y) * 0.35f + 0.3f));
    c = Over(c, Color{0.35f, 0.42f, 0.05f, 1}, Coverage(inside, t));
    c = Over(c, ball, Coverage(Circle(q, {0, 0}, 0.9f), t));
    // The two seams: arcs of circles beside the ball, clipped to it.
    const float seam = Union(Ring(q, {-1.35f, 0}, 1.0f, 0.06f), Ring(q, {1.35f, 0}, 1.0f, 0.06f));
    // The seams cross the middle at x = -0.35 and 0.35, as -1.35 + 1 = -0.35. Cutting them with
    // the 0.9 disc keeps them off the dark rim.
    return Over(c, Color{1, 1, 1, 0.95f}, Coverage(Intersect(seam, Circle(q, {0, 0}, 0.9f)), t));
}

Color Checkmark(Vector2 p, float texel) {
    Color c = Badge(p, texel, HudPalette::Won);
    // Both strokes share the point (-0.12, -0.3), so the corner closes without a gap.
    const float d = Union(Segment(p, {-0.42f, 0.02f}, {-0.12f, -0.3f}, 0.12f), Segment(p, {-0.12f, -0.3f}, {0.44f, 0.34f}, 0.12f));
    return Over(c, Color::White(), Coverage(d, texel));
}

Color FailedMark(Vector2 p, float texel) {
    Color c = Badge(p, texel, HudPalette::Lost);
    const float d = Union(Segment(p, {-0.33f, -0.33f}, {0.33f, 0.33f}, 0.12f), Segment(p, {-0.33f, 0.33f}, {0.33f, -0.33f}, 0.12f));
    return Over(c, Color::White(), Coverage(d, texel));
}

Color WonGame(Vector2 p, float texel) {
    Color c = Badge(p, texel, HudPalette::Won);
    return TennisBall(c, p, texel, {0, 0}, 0.56f);
}

// A laurel wreath: leaves along two arcs that meet under a small ball.
Color WonSet(Vector2 p, float texel) {
    Color c = Color::Clear();
    const Color leafDark{0.78f, 0.56f, 0.08f, 1};
    // Farther than any shape here, so the first Union simply takes the first leaf.
    float leaves = 1e9f, shade = 1e9f;
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 7; ++k) {
            // Runs from -95 degrees at k = 0 to 61 at k = 6. Starting 5 degrees past the bottom
            // makes the lowest leaves of the two sides overlap; side mirrors x.
            const float a = Mathf::Deg2Rad * (-95.0f + 26.0f * k);  // from the bottom up the side
            const Vector2 on{side * std::cos(a) * 0.7f, std::sin(a) * 0.72f};
            // Leaves lie along the arc, pointing up it, tilted a little outward.
            const float tangent = std::atan2(std::cos(a) * 0.72f, -side * std::sin(a) * 0.7f) - side * 0.35f;
            const Vector2 out = on + Vector2{side * std::cos(a), std::sin(a)} * 0.1f;
            leaves = Union(leaves, Ellipse(p, out, {0.2f, 0.085f}, tangent));
            // The same leaf 0.025 lower, drawn first in the dark colour, so it shows as a shadow
            // under the gold one.
            shade = Union(shade, Ellipse(p, out + Vector2{0.0f, -0.025f}, {0.2f, 0.085f}, tangent));
        }
    }
    // p.y - 0.45 is negative below that height, so the intersection opens the ring at the top.
    const float stem = Intersect(Ring(p, {0, 0}, 0.7f, 0.035f), p.y - 0.45f);
    c = Over(c, leafDark, Coverage(Union(shade, stem), texel));
    c = Over(c, HudPalette::Accent, Coverage(leaves, texel));
    return TennisBall(c, p, texel, {0, 0.02f}, 0.36f);
}

// A trophy: bowl, handles, stem and a two-step base, gold with a highlight down its left.
Color WonMatch(Vector2 p, float texel) {
    const float bowl = Intersect(Circle(p, {0, 0.52f}, 0.46f), p.y - 0.8f);
    const float bowlTop = Box(p, {0, 0.77f}, {0.48f, 0.05f}, 0.03f);
    // The second operand is a mask: within 0.42 of the centre line it is 1, outside, which removes
    // the handles' inner parts; elsewhere -1 leaves the rings as they are.
    const float handles = Intersect(Union(Ring(p, {-0.5f, 0.5f}, 0.19f, 0.05f), Ring(p, {0.5f, 0.5f}, 0.19f, 0.05f)),
                                    std::fabs(p.x) < 0.42f ? 1.0f : -1.0f);
    const float stem = Union(Box(p, {0, -0.12f}, {0.07f, 0.22f}), Triangle(p, {-0.2f, 0.12f}, {0.2f, 0.12f}, {0, -0.1f}));
    const float knot = Box(p, {0, -0.16f}, {0.13f, 0.045f}, 0.04f);
    const float base = Union(Box(p, {0, -0.42f}, {0.24f, 0.07f}, 0.03f), Box(p, {0, -0.6f}, {0.38f, 0.1f}, 0.04f));
    const float all = Union(Union(Union(bowl, bowlTop), Union(handles, stem)), Union(knot, base));
    Color c = Color::Clear();
    // Subtracting 0.035 grows the whole outline by that much, and the gold laid over the ungrown
    // shape leaves the difference as a border.
    c = Over(c, Color{0.55f, 0.36f, 0.02f, 1}, Coverage(all - 0.035f, texel));  // dark rim
    const Color gold = Color::Lerp(Color{1.0f, 0.9f, 0.45f, 1}, Color{0.93f, 0.66f, 0.08f, 1}, Mathf::Clamp01(p.x * 0.9f + 0.45f));
    c = Over(c, gold, Coverage(all, texel));
    // A star on the bowl.
    float star = 1e9f;
    // Five spokes from (0, 0.5), 72 degrees apart; the first, at 90, points straight up.
    for (int k = 0; k < 5; ++k) {
        const float a = Mathf::Deg2Rad * (90.0f + 72.0f * k);
        star = Union(star, Segment(p, {0, 0.5f}, Vector2{std::cos(a), std::sin(a)} * 0.17f + Vector2{0, 0.5f}, 0.045f));
    }
    return Over(c, Color{1, 1, 1, 0.9f}, Coverage(star, texel));
}

Color Ball(Vector2 p, float texel) { return TennisBall(Color::Clear(), p, texel, {0, 0}, 0.95f); }

Color Pause(Vector2 p, float texel) {
    const float d = Union(Box(p, {-0.28f, 0}, {0.13f, 0.55f}, 0.08f), Box(p, {0.28f, 0}, {0.13f, 0.55f}, 0.08f));
    // The shape is in the alpha alone; the colour stays white even outside it, so soft edges carry
    // no dark fringe.
    return Color{1, 1, 1, Coverage(d, texel)};
}

Color Play(Vector2 p, float texel) {
    // Taking 0.05 off the distance enlarges the triangle and rounds its corners.
    const float d = Triangle(p, {-0.38f, -0.58f}, {-0.38f, 0.58f}, {0.6f, 0.0f}) - 0.05f;
    return Color{1, 1, 1, Coverage(d, texel)};
}

Color Replay(Vector2 p, float texel) {
    // An open ring, gap at the upper right, with an arrowhead pointing on round it.
    const float angle = std::atan2(p.y, p.x);
    // Angles are in radians, so the gap spans about 11 to 72 degrees. The ring's centre line ends
    // near y = 0.1, where the arrowhead's base lies.
    const float ring = angle > 0.2f && angle < 1.25f ? 1.0f : Ring(p, {0, 0}, 0.5f, 0.11f);
    const float head = Triangle(p, {0.25f, 0.1f}, {0.75f, 0.1f}, {0.5f, 0.45f}) - 0.02f;
    return Color{1, 1, 1, Coverage(Union(ring, head), texel)};
}

Color Home(Vector2 p, float texel) {
    const float roof = Triangle(p, {-0.7f, 0.05f}, {0.7f, 0.05f}, {0, 0.68f}) - 0.04f;
    const float body = Box(p, {0, -0.3f}, {0.45f, 0.36f}, 0.04f);
    const float door = Box(p, {0, -0.42f}, {0.13f, 0.25f}, 0.03f);
    // The door is cut after roof and body are joined, leaving a transparent opening; it reaches y
    // = -0.67, just past the body's lower edge at -0.66.
    return Color{1, 1, 1, Coverage(Subtract(Union(roof, body), door), texel)};
}
}  // namespace

void HudIcons::Register() {
    UiAtlas& atlas = UiAtlas::Get();
    // Inside this function the plain name is the HudIcons string, so the painter of the same name
    // needs the leading ::.
    atlas.RegisterPainter(Checkmark, 160, ::Checkmark);
    atlas.RegisterPainter(FailedMark, 160, ::FailedMark);
    atlas.RegisterPainter(WonGame, 160, ::WonGame);
    atlas.RegisterPainter(WonSet, 192, ::WonSet);
    atlas.RegisterPainter(WonMatch, 192, ::WonMatch);
    atlas.RegisterPainter(Ball, 64, ::Ball);
    atlas.RegisterPainter(Pause, 96, ::Pause);
    atlas.RegisterPainter(Play, 96, ::Play);
    atlas.RegisterPainter(Replay, 96, ::Replay);
    atlas.RegisterPainter(Home, 96, ::Home);
}
