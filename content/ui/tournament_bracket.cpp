/*
 * Builds the ladder as a tree of UI nodes: connector lines first, then one box per stage with its
 * highlight, then the trophy, so later nodes draw over earlier ones. The layout is worked out in
 * unscaled units around the root's centre, and the scale is multiplied in only where a node is
 * created. The highlights go back to the caller in stage order. The backdrop is built separately,
 * at full size.
 */
#include "content/ui/tournament_bracket.h"

#include <cmath>
#include <string>

#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "uikit/ui_kit.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
using namespace UiKit;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kBox{300, 130};
constexpr Color kFace{0.06f, 0.08f, 0.13f, 0.94f};
constexpr Color kLine{1, 1, 1, 0.35f};
constexpr float kLineWidth = 6;

// Stage boxes climb one step per stage; the trophy stands above the last step.
Vector2 StageCentre(int i) { return {-670.0f + 370.0f * i, -120.0f + 80.0f * i}; }
constexpr Vector2 kTrophyCentre{735, 150};

// Takes unscaled end points of a horizontal or vertical line; a slanted pair would come out as a
// filled rectangle. The width is added on both axes, so each end runs half a width past its point
// and two segments meeting at a corner leave no notch.
void Segment(Transform* parent, Vector2 a, Vector2 b, float s) {
    const Vector2 mid = (a + b) * 0.5f;
    const Vector2 size{std::fabs(b.x - a.x) + kLineWidth, std::fabs(b.y - a.y) + kLineWidth};
    Panel(Node("Line", parent, kCentre, mid * s, size * s), kLine, kLineWidth * 0.5f * s)->raycastTarget = false;
}

// Out of the right side of one box, up, and into the left side of the next thing.
void Elbow(Transform* parent, Vector2 from, Vector2 to, float s) {
    // The turn sits halfway across the gap. From stage 0 to stage 1 the line leaves (-520, -120),
    // turns up at x = -485 and enters at (-450, -40).
    const float midX = (from.x + to.x) * 0.5f;
    Segment(parent, from, {midX, from.y}, s);
    Segment(parent, {midX, from.y}, {midX, to.y}, s);
    Segment(parent, {midX, to.y}, to, s);
}

// Glow, frame and marker hang under one object, so a single switch shows or hides all three.
GameObject* Highlight(Transform* box, float s) {
    RectTransform* h = Fill("Highlight", box);
    Transform* t = h->transform();
    AddImage(Node("Glow", t, kCentre, {0, 0}, Vector2{kBox.x + 150, kBox.y + 150} * s), {1.0f, 0.82f, 0.25f, 0.35f},
             &HudSprites::SoftDisc)->raycastTarget = false;
    // The negative insets push the frame 8 units past the box on every side, and the radius grows
    // by the same 8 to keep the rounded corners parallel.
    Panel(Fill("Frame", t, -8 * s, -8 * s, -8 * s, -8 * s), HudPalette::Accent, (HudPalette::CornerRadius + 8) * s)->raycastTarget = false;
    AddImage(Node("Marker", t, {0.5f, 1}, {0, 70 * s}, Vector2{56, 56} * s), Color::White(), &HudSprites::Ball)->raycastTarget = false;
    return h->gameObject();
}

void StageBox(Transform* parent, int i, float s, bool captions, std::vector<GameObject*>& highlights) {
    // Both tables hold four entries and are indexed without a check, so the stage index must stay
    // within 0 to 3.
    static const char* const kNames[] = {"Stage1", "Stage2", "Stage3", "Stage4"};
    static const char* const kRounds[] = {"ROUND 1", "QUARTER-\nFINAL", "SEMI-\nFINAL", "FINAL"};
    RectTransform* box = Node(kNames[i], parent, kCentre, StageCentre(i) * s, kBox * s);
    // Made before the face, so the face covers the middle of the frame and leaves a rim around the
    // box. The push order makes the position in the list equal the stage index.
    highlights.push_back(Highlight(box->transform(), s));
    Panel(Fill("Face", box->transform()), kFace, HudPalette::CornerRadius * s)->raycastTarget = false;
    const std::string number = std::to_string(i + 1);
    if (!captions) {
        Text* n = AddText(Fill("Number", box->transform()), number, static_cast<int>(84 * s));
        n->wrap = false;
        return;
    }
    RectTransform* badge = Node("Badge", box->transform(), {0, 0.5f}, {22 * s, 0}, Vector2{86, 86} * s);
    AddImage(badge, {1, 1, 1, 0.14f}, &HudSprites::Disc)->raycastTarget = false;
    Text* n = AddText(Fill("Number", badge->transform()), number, static_cast<int>(52 * s));
    n->wrap = false;
    // The left inset of 122 keeps the text clear of the badge; with 14 on the right, 164 of the
    // box's 300 units remain, hence the line breaks in the longer names.
    Text* round = AddText(Fill("Round", box->transform(), 122 * s, 0, 14 * s, 0), kRounds[i], static_cast<int>(30 * s),
                          true, HudPalette::TextDim);
    round->alignment = TextAnchor::MiddleLeft;
    round->outlineWidth = 0;
}
}  // namespace

TournamentBracketParts TournamentBracket::Build(Transform* parent, Vector2 anchor, Vector2 position, float s, bool captions) {
    TournamentBracketParts parts;
    // The content spans -820 to 820 across, from the first box's left edge to the trophy's right
    // edge, which leaves 10 units on either side.
    parts.root = Node("TournamentTree", parent, anchor, position, Vector2{1660, 470} * s);
    Transform* t = parts.root->transform();
    // Lines first, so the boxes sit on top of their ends.
    for (int i = 0; i + 1 < TournamentRegistry::StageCount; ++i)
        Elbow(t, StageCentre(i) + Vector2{kBox.x * 0.5f, 0}, StageCentre(i + 1) - Vector2{kBox.x * 0.5f, 0}, s);
    const int last = TournamentRegistry::StageCount - 1;
    // Ends 80 left of the trophy's centre, 5 units inside its 170-wide node, so the line meets the
    // cup without a gap.
    Elbow(t, StageCentre(last) + Vector2{kBox.x * 0.5f, 0}, kTrophyCentre - Vector2{80, 0}, s);
    for (int i = 0; i < TournamentRegistry::StageCount; ++i) StageBox(t, i, s, captions, parts.highlights);
    RectTransform* trophy = Node("Trophy", t, kCentre, kTrophyCentre * s, Vector2{170, 170} * s);
    AddImage(Node("Glow", trophy->transform(), kCentre, {0, 0}, Vector2{300, 300} * s), {1.0f, 0.82f, 0.25f, 0.18f},
             &HudSprites::SoftDisc)->raycastTarget = false;
    AddImage(Fill("Cup", trophy->transform()), Color::White(), &HudSprites::WonMatch)->raycastTarget = false;
    return parts;
}

void TournamentBracket::Backdrop(Transform* c) {
    AddImage(Fill("Background", c), BackdropColor);
    AddImage(Node("GlowTop", c, {0.5f, 1}, {0, 380}, {2200, 1100}), {0.23f, 0.43f, 0.65f, 0.35f}, &HudSprites::SoftDisc)
        ->raycastTarget = false;
    // A court seen from above, lengthwise, so the screen reads as tennis at a glance.
    RectTransform* plan = Node("CourtPlan", c, kCentre, {0, -20}, {1500, 700});
    const Color line{1, 1, 1, 0.05f};
    // Each row is a centre and a size. The side lines are 708 long rather than 700 to cover the
    // 8-unit thickness of the lines at the ends of their run and close the corners.
    const struct {
        float x, y, w, h;
    } lines[] = {{0, 350, 1500, 8}, {0, -350, 1500, 8}, {-750, 0, 8, 708}, {750, 0, 8, 708},  // the outline
                 {0, 270, 1500, 6}, {0, -270, 1500, 6},                                     // singles lines
                 {0, 0, 10, 700},                                                             // the net
                 {-380, 0, 6, 540}, {380, 0, 6, 540}, {0, 0, 760, 6}};                        // service boxes
    for (const auto& l : lines)
        Panel(Node("Line", plan->transform(), kCentre, {l.x, l.y}, {l.w, l.h}), line, 0)->raycastTarget = false;
}
