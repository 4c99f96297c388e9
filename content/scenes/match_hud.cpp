#include "content/scenes/match_hud.h"

#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "content/ui/ui_clips.h"
#include "content/ui/privacy_ui_builder.h"
#include "content/ui/save_notice_builder.h"
#include "uikit/ui_kit.h"
#include "uikit/follow_world_point.h"
#include "uikit/back_key_target.h"
#include "uikit/confirm_dialog.h"
#include "content/ui/tournament_bracket.h"
#include "core/game_model.h"
#include "match/match_flow.h"
#include "frontend/tournament_tree_ui_pause.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_cached_layer.h"
#include "platform/ui/touch_joystick.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/gold_earned_label.h"
#include "ui/match_hint_card.h"
#include "ui/on_screen_controls.h"
#include "ui/training_session.h"
#include "ui/match_figures_visuals.h"
#include "ui/match_over_ui.h"
#include "ui/match_statistics_visuals.h"
#include "ui/notification_ui.h"
#include "ui/tennis_score_ui.h"

namespace {
using namespace UiKit;

constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0}, kCentre{0.5f, 0.5f};

Text* Cell(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize, bool bold,
           Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    RectTransform* rt = Node(name, parent, anchor, pos, size);
    Text* t = AddText(rt, "", fontSize, bold, color);
    t->alignment = align;
    t->wrap = false;
    return t;
}

// Scoreboard, top left: two rows (the player above the opponent) of serve ball, name, sets,
// games and points, the points on an accent tile.
TennisScoreUI* BuildScoreboard(Transform* hud, GameUI* gameUI) {
    const float w = 560, rowH = 64, pad = 10;
    RectTransform* root = Node("ScoreUI", hud, kTopLeft, {36, -30}, {w, rowH * 2 + pad * 2});
    Panel(root, HudPalette::Panel, HudPalette::CornerRadius);
    auto* ui = root->gameObject()->AddComponent<TennisScoreUI>();
    gameUI->ScoreUI = root->gameObject();
    // Its text and tiles change only with the score: drawn once a point, shown as one quad.
    root->gameObject()->AddComponent<UiCachedLayer>();
    RectTransform* divider = Node("Divider", root->transform(), {0, 0.5f}, {18, 0}, {w - 36, 2});
    divider->pivot = {0, 0.5f};
    AddImage(divider, {1, 1, 1, 0.12f})->raycastTarget = false;
    for (int row = 0; row < 2; ++row) {
        const float y = -pad - rowH * (row + 0.5f);
        Transform* t = root->transform();
        RectTransform* marker = Node(row == 0 ? "ArrowPlayer1Serve" : "ArrowPlayer2Serve", t, kTopLeft, {16, y + 15}, {30, 30});
        AddImage(marker, Color::White(), &HudSprites::Ball)->raycastTarget = false;
        Text* name = Cell(row == 0 ? "NamePlayer1" : "NamePlayer2", t, kTopLeft, {58, y + rowH * 0.5f}, {270, rowH}, 32, true,
                          Color::White(), TextAnchor::MiddleLeft);
        Text* sets = Cell(row == 0 ? "SetsPlayer1" : "SetsPlayer2", t, kTopLeft, {336, y + rowH * 0.5f}, {56, rowH}, 32, true,
                          HudPalette::TextDim);
        Text* games = Cell(row == 0 ? "GamesPlayer1" : "GamesPlayer2", t, kTopLeft, {396, y + rowH * 0.5f}, {56, rowH}, 32,
                           true, Color::White());
        RectTransform* tile = Node(row == 0 ? "PointsTile1" : "PointsTile2", t, kTopLeft, {458, y + rowH * 0.5f - 6},
                                   {88, rowH - 12});
        Panel(tile, HudPalette::Accent, 12)->raycastTarget = false;
        Text* points = AddText(Fill("Points", tile->transform()), "", 32, true, Color{0.08f, 0.08f, 0.1f, 1});
        points->outlineWidth = 0;
        points->wrap = false;
        if (row == 0) {
            ui->_arrowPlayer1Serve = marker->gameObject();
            ui->_namePlayer1 = name, ui->_setsPlayer1 = sets, ui->_gamesPlayer1 = games, ui->_pointsPlayer1 = points;
        } else {
            ui->_arrowPlayer2Serve = marker->gameObject();
            ui->_namePlayer2 = name, ui->_setsPlayer2 = sets, ui->_gamesPlayer2 = games, ui->_pointsPlayer2 = points;
        }
    }
    return ui;
}

// The shot buttons are a round button's layers (drop shadow, face, gloss, rim) painted once
// into one picture per colour: one quad of 1.37 diameters on a side instead of four that cover
// 3.9 square diameters between them, for buttons on screen every frame of a match (a software
// rasteriser shades every pixel of every quad, hidden or clear).
constexpr float kShotDiameter = 170;
constexpr float kShotPictureSide = 1.37f;  // in diameters: the shadow's reach below the face

// src over dst, both with straight alpha.
Color Over(Color dst, Color src) {
    const float a = src.a + dst.a * (1.0f - src.a);
    if (a <= 0.0f) return Color::Clear();
    auto mix = [&](float sc, float dc) { return (sc * src.a + dc * dst.a * (1.0f - src.a)) / a; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// p and texel in the picture's units (-1 to 1); the face's radius is 1 / kShotPictureSide.
Color ShotButtonPicture(Color face, Vector2 p, float texel) {
    const Vector2 u = p * kShotPictureSide;  // in face radii
    const float t = texel * kShotPictureSide;
    // The shadow: a soft disc of 1.25 diameters, 0.06 diameters down.
    const float s = Mathf::Clamp01(1.0f - glm::length(u - Vector2{0.0f, -0.12f}) / 1.25f);
    Color c{0, 0, 0, 0.45f * s * s * (3.0f - 2.0f * s)};
    c = Over(c, {face.r, face.g, face.b, face.a * ShapeSdf::Coverage(ShapeSdf::Circle(u, {0, 0}, 1.0f - t), t)});
    // The gloss: a lighter ellipse over the upper half.
    const Vector2 g{u.x / 0.78f, (u.y - 0.34f) / 0.5f};
    c = Over(c, {1, 1, 1, 0.14f * ShapeSdf::Coverage((glm::length(g) - 1.0f) * 0.5f, t)});
    // The rim: a thin ring just inside the edge (its box is 3 units in from the face's).
    const float r = (kShotDiameter - 6.0f) / kShotDiameter;
    c = Over(c, {1, 1, 1, 0.55f * ShapeSdf::Coverage(ShapeSdf::Ring(u, {0, 0}, 0.93f * r, 0.05f * r), t)});
    return c;
}

// One shot button with the transparency group that carries its dimming, and the accent ring
// around it that beats while a swing would strike the ball.
const Sprite kSlicePicture{"ShotButtonSlice"}, kLobPicture{"ShotButtonLob"}, kVolleyPicture{"ShotButtonVolley"};

Button* ShotButton(const char* name, Transform* parent, Vector2 pos, Color tint, const char* label, const Sprite& picture,
                   CanvasGroup*& group, Image*& swingPulse) {
    RectTransform* root = Node(name, parent, kBottomRight, pos, {kShotDiameter, kShotDiameter});
    root->pivot = kCentre;
    UiAtlas::Get().RegisterPainter(picture.name, 256, [tint](Vector2 p, float texel) { return ShotButtonPicture(tint, p, texel); });
    const float side = kShotDiameter * kShotPictureSide;
    Image* look = AddImage(Node("Picture", root->transform(), kCentre, {0, 0}, {side, side}), Color::White(), &picture);
    look->raycastTarget = false;
    // The face takes the touches over the disc alone; clear, it is never drawn.
    Image* faceImg = AddImage(Fill("Face", root->transform()), Color::Clear(), &HudSprites::Disc);
    AddText(Fill("Label", root->transform()), label, 31);
    auto* b = root->gameObject()->AddComponent<Button>();
    b->targetGraphic = faceImg;
    b->disabledAlpha = 1.0f;  // the group dims the whole button
    group = b->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* ring = Node("SwingPulse", b->transform(), kCentre, {0, 0}, {226, 226});
    ring->pivot = kCentre;
    Image* pulse = AddImage(ring, HudPalette::Accent, &HudSprites::Ring);
    pulse->raycastTarget = false;
    // A thicker band framed in dark blue inside and out, so it shows on every button and court
    // (yellow on the orange slice over clay included).
    Color edge = Color::Hex(0x1B2F6B);
    edge.a = 0.85f;
    for (const auto& [size, color] : {std::pair{250.0f, edge}, std::pair{200.0f, edge}, std::pair{220.0f, HudPalette::Accent},
                                      std::pair{232.0f, HudPalette::Accent}}) {
        RectTransform* band = Node("Band", ring->transform(), kCentre, {0, 0}, {size, size});
        band->pivot = kCentre;
        AddImage(band, color, &HudSprites::Ring)->raycastTarget = false;
    }
    ring->gameObject()->SetActive(false);
    swingPulse = pulse;
    return b;
}

// "EARLY" / "LATE", kept under the figure's feet while it shows.
void BuildSwingFeedback(Transform* hud, GameUI* ui) {
    RectTransform* rt = Node("SwingFeedback", hud, {0, 0}, {0, 0}, {300, 60});
    rt->pivot = {0.5f, 1};
    Text* t = AddText(rt, "", 40, true, Color::White());
    t->outlineWidth = 2.0f;
    t->wrap = false;
    t->raycastTarget = false;
    auto* follow = rt->gameObject()->AddComponent<FollowWorldPoint>();
    follow->canvasOffset = {0, -14};
    ui->_swingFeedback = t;
    rt->gameObject()->SetActive(false);
}

const Sprite kJoystickRing{"JoystickRing"};

// p in the ring's box (-1 to 1): the base, a disc 8 units in from the 290-unit box, under the line.
Color JoystickRingPicture(Vector2 p, float texel) {
    const float base = 1.0f - 16.0f / 290.0f;
    Color c{0, 0, 0, 0.35f * ShapeSdf::Coverage(ShapeSdf::Circle(p, {0, 0}, base - texel), texel)};
    return Over(c, {1, 1, 1, ShapeSdf::Coverage(ShapeSdf::Ring(p, {0, 0}, 0.93f, 0.05f), texel)});
}

GameObject* BuildJoystick(Transform* hud) {
    // A generous area at the lower left catches the thumb; the ring sits inside it.
    RectTransform* zone = Node("Joystick", hud, kBottomLeft, {0, 0}, {720, 600});
    AddImage(zone, Color::Clear());
    auto* group = zone->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* ring = Node("Ring", zone->transform(), kBottomLeft, {250, 240}, {290, 290});
    ring->pivot = kCentre;
    // The dark base and the white ring line as one picture: one quad fewer of the ring's size.
    UiAtlas::Get().RegisterPainter(kJoystickRing.name, 256, JoystickRingPicture);
    AddImage(Fill("RingLine", ring->transform()), Color::White(), &kJoystickRing)->raycastTarget = false;
    RectTransform* knob = Node("Knob", ring->transform(), kCentre, {0, 0}, {128, 128});
    knob->pivot = kCentre;
    AddImage(Fill("KnobShadow", knob->transform(), -14, -22, -14, -6), {0, 0, 0, 0.4f}, &HudSprites::SoftDisc)->raycastTarget = false;
    AddImage(Fill("KnobFace", knob->transform()), Color::White(), &HudSprites::Disc)->raycastTarget = false;
    auto* stick = zone->gameObject()->AddComponent<TouchJoystick>();
    stick->ring = ring;
    stick->knob = knob;
    stick->group = group;
    stick->radius = 120;
    return zone->gameObject();
}

// The hint card is up through the first match's opening frames, so it is drawn in as few quads
// as it reads well with: a key cap is one picture (a rounded panel is eleven quads), and its
// gradient, lighter at the top like a real cap, leaves no one-coloured core to split off.
const Sprite kKeyCapPicture{"HintKeyCap"}, kClosePicture{"HintClose"};

// p in the cap's box (-1 to 1): a rounded square, light grey-blue, shading darker downward.
Color KeyCapPicture(Vector2 p, float texel) {
    const float a = ShapeSdf::Coverage(ShapeSdf::Box(p, {0, 0}, {1.0f - texel, 1.0f - texel}, 0.36f), texel);
    const float shade = 0.86f + 0.1f * (p.y + 1.0f) * 0.5f;
    return {shade, shade + 0.01f, shade + 0.03f, a};
}

// The card's close button as one picture: a faint disc, a light rim and the cross.
Color ClosePicture(Vector2 p, float texel) {
    const float disc = ShapeSdf::Coverage(ShapeSdf::Circle(p, {0, 0}, 1.0f - texel), texel);
    Color c{1, 1, 1, disc * (0.13f + 0.06f * (p.y + 1.0f) * 0.5f)};
    c = Over(c, {1, 1, 1, 0.5f * ShapeSdf::Coverage(ShapeSdf::Ring(p, {0, 0}, 0.9f, 0.05f), texel)});
    const float cross = ShapeSdf::Union(ShapeSdf::Segment(p, {-0.32f, -0.32f}, {0.32f, 0.32f}, 0.09f),
                                        ShapeSdf::Segment(p, {-0.32f, 0.32f}, {0.32f, -0.32f}, 0.09f));
    return Over(c, {1, 1, 1, ShapeSdf::Coverage(cross, texel)});
}

// A key drawn as a small rounded cap with its letter, for the hint card. A wide cap (the pad's
// stick) keeps the rounded panel: the square picture stretched would round it unevenly.
float KeyCap(Transform* line, float x, const char* key, float width = 54) {
    RectTransform* cap = Node("Key", line, {0, 0.5f}, {x, 0}, {width, 50});
    cap->pivot = {0, 0.5f};
    if (width <= 60) AddImage(cap, Color::White(), &kKeyCapPicture)->raycastTarget = false;
    else Panel(cap, {0.92f, 0.93f, 0.96f, 1}, 10)->raycastTarget = false;
    Text* t = AddText(Fill("Label", cap->transform()), key, 28, true, Color{0.08f, 0.08f, 0.1f, 1});
    t->outlineWidth = 0;
    t->wrap = false;
    return x + width + 8;
}

// Words on a hint line, from x; returns where the next piece starts.
float Words(Transform* line, float x, const char* words, float width, Color color = Color::White()) {
    Text* t = Cell("Words", line, {0, 0.5f}, {x, 0}, {width, 50}, 30, true, color, TextAnchor::MiddleLeft);
    t->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    t->text = words;
    t->outlineWidth = 0;
    return x + width;
}

// The three shots, each after the key (or pad button) that plays it.
void ShotKeys(Transform* line, const char* lob, const char* slice, const char* volley) {
    float x = KeyCap(line, 0, lob);
    x = Words(line, x + 4, "LOB", 110, HudPalette::Lob);
    x = KeyCap(line, x, slice);
    x = Words(line, x + 4, "SLICE", 130, HudPalette::Slice);
    x = KeyCap(line, x, volley);
    Words(line, x + 4, "VOLLEY", 160, HudPalette::Volley);
}

RectTransform* HintLine(Transform* set, int row) {
    RectTransform* line = Node("Line", set, {0, 1}, {30, -44 - 62.0f * row}, {780, 56});
    line->pivot = {0, 0.5f};
    return line;
}

// The first match's card under the scoreboard: three short lines for the controls in use,
// drawn at full size and scaled down as a whole.
void BuildHintCard(Transform* hud) {
    RectTransform* holder = Fill("MatchHintCard", hud);
    auto* hints = holder->gameObject()->AddComponent<MatchHintCard>();
    RectTransform* card = Node("Card", holder->transform(), kTopLeft, MatchHintCard::kPosition, MatchHintCard::kSize);
    card->pivot = {0, 1};
    Panel(card, {0.03f, 0.04f, 0.07f, 0.85f}, HudPalette::CornerRadius * 0.6f);
    // Up through the match's first frames and unchanged while it is: drawn once, shown as one quad.
    card->gameObject()->AddComponent<UiCachedLayer>();
    hints->_card = card->gameObject();
    constexpr float s = MatchHintCard::kContentScale;
    RectTransform* content = Node("Content", card->transform(), kTopLeft, {0, 0}, MatchHintCard::kSize / s);
    content->pivot = {0, 1};
    content->transform()->SetLocalScale({s, s, 1});
    UiAtlas::Get().RegisterPainter(kKeyCapPicture.name, 64, KeyCapPicture);
    UiAtlas::Get().RegisterPainter(kClosePicture.name, 64, ClosePicture);
    RectTransform* closeRt = Node("ButtonCloseHints", card->transform(), {1, 1}, {-26, -26}, {44, 44});
    closeRt->pivot = kCentre;
    Image* closeFace = AddImage(closeRt, Color::White(), &kClosePicture);
    auto* close = closeRt->gameObject()->AddComponent<Button>();
    close->targetGraphic = closeFace;
    close->onClick.Subscribe(hints, [hints] { hints->Dismiss(); });
    auto set = [&](const char* name) { return Fill(name, content->transform())->transform(); };
    const char* serve = "Any shot serves while you hold the ball";

    Transform* keys = set("Keys");
    float x = 0;
    Transform* l = HintLine(keys, 0)->transform();
    for (const char* k : {"\u2190", "\u2191", "\u2193", "\u2192"}) x = KeyCap(l, x, k);
    x = Words(l, x + 6, "or", 50, HudPalette::TextDim);
    for (const char* k : {"W", "A", "S", "D"}) x = KeyCap(l, x, k);
    Words(l, x + 10, "run", 120);
    ShotKeys(HintLine(keys, 1)->transform(), "Z", "X", "C");
    Words(HintLine(keys, 2)->transform(), 0, serve, 760, HudPalette::Accent);

    Transform* thumbs = set("Thumbs");
    Words(HintLine(thumbs, 0)->transform(), 0, "Left thumb on the ring: run", 760);
    l = HintLine(thumbs, 1)->transform();
    // Room for the words at this size, and a space before the first shot.
    x = Words(l, 0, "Right thumb:", 250);
    x = Words(l, x, "LOB", 90, HudPalette::Lob);
    x = Words(l, x, "SLICE", 110, HudPalette::Slice);
    Words(l, x, "VOLLEY", 150, HudPalette::Volley);
    Words(HintLine(thumbs, 2)->transform(), 0, serve, 760, HudPalette::Accent);

    Transform* pad = set("Pad");
    l = HintLine(pad, 0)->transform();
    x = KeyCap(l, 0, "LEFT STICK", 180);
    Words(l, x + 10, "run", 120);
    ShotKeys(HintLine(pad, 1)->transform(), "A", "B", "X");
    Words(HintLine(pad, 2)->transform(), 0, serve, 760, HudPalette::Accent);
    hints->_keys = keys->gameObject();
    hints->_thumbs = thumbs->gameObject();
    hints->_pad = pad->gameObject();
}

// Training's count at the top left, where a match has its scoreboard.
void BuildTrainingCounter(Transform* hud, TrainingSession* session) {
    RectTransform* root = Node("TrainingCount", hud, kTopLeft, {36, -30}, {TrainingSession::kCounterMinWidth, 64});
    Panel(root, HudPalette::Panel, HudPalette::CornerRadius * 0.6f)->raycastTarget = false;
    const float pad = TrainingSession::kCounterPadding;
    session->_textCount = AddText(Fill("Text", root->transform(), pad, 0, pad, 0), "", 26, true, Color::White());
    session->_textCount->alignment = TextAnchor::MiddleLeft;
    session->_textCount->wrap = false;
    session->_textCount->outlineWidth = 0;
    session->_counter = root->gameObject();
}

GameUI* BuildHeadUpDisplay(Transform* canvas, MatchFlow* gm) {
    RectTransform* hud = Fill("GameUI", canvas);
    auto* ui = hud->gameObject()->AddComponent<GameUI>();
    BuildScoreboard(hud->transform(), ui);

    RectTransform* stages = Node("StageList", hud->transform(), kTopLeft, {40, -200}, {520, 250});
    ui->_debugText = AddText(stages, "", 26, false, HudPalette::TextDim);
    ui->_debugText->alignment = TextAnchor::UpperLeft;

    Button* pause = RoundButton("PauseButton", hud->transform(), kTopRight, {-95, -90}, 110, {0, 0, 0, 0.6f}, "",
                                &HudSprites::Pause);
    pause->onClick.Subscribe(gm, [gm] { gm->OnButtonPause(); });
    // Ring, disc and icon as one quad; drawn anew when its tint follows the pointer.
    pause->gameObject()->AddComponent<UiCachedLayer>();
    // The device's back key pauses, as the pause button does, until the match is decided.
    auto* back = hud->gameObject()->AddComponent<BackKeyTarget>();
    back->priority = BackKeyTarget::Hud;
    back->onBack = [gm] { gm->OnBackKey(); };

    ui->_buttonSlice = ShotButton("ButtonSlice", hud->transform(), {-150, 160}, HudPalette::Slice, "SLICE", kSlicePicture,
                                  ui->_buttonSliceCanvasGroup, ui->_swingPulseSlice);
    ui->_buttonLob = ShotButton("ButtonLob", hud->transform(), {-370, 125}, HudPalette::Lob, "LOB", kLobPicture,
                                ui->_buttonLobCanvasGroup, ui->_swingPulseLob);
    ui->_buttonVolley = ShotButton("ButtonVolley", hud->transform(), {-215, 375}, HudPalette::Volley, "VOLLEY", kVolleyPicture,
                                   ui->_buttonVolleyCanvasGroup, ui->_swingPulseVolley);
    GameObject* joystick = BuildJoystick(hud->transform());
    auto* controls = hud->gameObject()->AddComponent<OnScreenControls>();
    controls->_controls = {ui->_buttonSlice->gameObject(), ui->_buttonLob->gameObject(), ui->_buttonVolley->gameObject(),
                           joystick};
    BuildSwingFeedback(hud->transform(), ui);
    BuildHintCard(hud->transform());
    return ui;
}

// The banner: a rounded panel with the award icon at its left and the text in the middle. Its
// animator lives on an always-active parent so it can bring the hidden banner in.
void BuildBanner(Transform* canvas) {
    RectTransform* root = Fill("NotificationUI", canvas);
    auto* note = root->gameObject()->AddComponent<NotificationUI>();
    auto* animator = root->gameObject()->AddComponent<Animator>();
    animator->AddState("FullScreenScore", UiClips::FullScreenScore("ScoreBanner"));
    note->_animator = animator;

    RectTransform* banner = Node("ScoreBanner", root->transform(), kCentre, {0, 90}, {640, 150});
    banner->pivot = kCentre;
    banner->transform()->SetLocalScale({UiClips::BannerScale, UiClips::BannerScale, 1});
    banner->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Panel(Fill("Panel", banner->transform()), HudPalette::Panel, HudPalette::CornerRadius * 0.6f)->raycastTarget = false;
    RectTransform* stripe = Node("Stripe", banner->transform(), {0.5f, 0}, {0, 8}, {560, 4});
    stripe->pivot = {0.5f, 0};
    Panel(stripe, HudPalette::Accent, 2)->raycastTarget = false;
    RectTransform* icon = Node("ImageAward", banner->transform(), {0, 0.5f}, {22, 0}, {110, 110});
    icon->pivot = {0, 0.5f};
    note->_imageAward = AddImage(icon, Color::White());
    note->_imageAward->preserveAspect = true;
    note->_imageAward->raycastTarget = false;
    note->_scoreText = AddText(Fill("ScoreText", banner->transform(), 140, 10, 140, 10), "", 60);
    note->_scoreText->outlineWidth = 1.5f;
    note->_scoreText->shadow = true;
    note->_scoreUI = banner->gameObject();
    note->_spriteCheckmark = &HudSprites::Checkmark;
    note->_spriteFailedMark = &HudSprites::FailedMark;
    note->_spriteWonGame = &HudSprites::WonGame;
    note->_spriteWonSet = &HudSprites::WonSet;
    note->_spriteWonMatch = &HudSprites::WonMatch;
}

// The set panel: names on the left, a column per set with the games each side won; on the
// pause screen, under them, the points of the game in play.
MatchStatisticsVisuals* BuildSetPanel(Transform* parent, Vector2 pos, bool withPoints) {
    const float w = 640, h = withPoints ? 250 : 200;
    RectTransform* root = Node("MatchStatistics", parent, kCentre, pos, {w, h});
    root->pivot = kCentre;
    Panel(root, {1, 1, 1, 0.08f}, 18)->raycastTarget = false;
    auto* stats = root->gameObject()->AddComponent<MatchStatisticsVisuals>();
    // Headings and cells share one pitch: a bold digit and a space at 40 units.
    const int fontSize = 40;
    const float pitch = 1.0439f * fontSize, x0 = 400, rowGap = 1.1641f * fontSize;
    const float rowsMid = -118;  // centre of the two name rows, from the panel's top
    stats->_textNumbers = Cell("TextNumbers", root->transform(), kTopLeft, {x0, -44}, {pitch * 5, 52}, fontSize, true,
                               HudPalette::TextDim, TextAnchor::MiddleLeft);
    stats->_textNumbers->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    stats->_textNumbers->outlineWidth = 0;
    stats->_namePlayers = Cell("NamePlayers", root->transform(), kTopLeft, {28, rowsMid}, {360, rowGap * 2 + 8}, fontSize, true,
                               Color::White(), TextAnchor::MiddleLeft);
    stats->_namePlayers->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    if (withPoints) {
        stats->_textPoints = Cell("TextPoints", root->transform(), {0.5f, 0}, {0, 28}, {w - 56, 44}, 32, true,
                                  HudPalette::Accent, TextAnchor::MiddleCenter);
        stats->_textPoints->outlineWidth = 0;
    }
    static const char* const kCellNames[2][5] = {{"Set1P1", "Set2P1", "Set3P1", "Set4P1", "Set5P1"},
                                                 {"Set1P2", "Set2P2", "Set3P2", "Set4P2", "Set5P2"}};
    const float digit = 0.6958f * fontSize;
    for (int i = 0; i < 5; ++i) {
        for (int row = 0; row < 2; ++row) {
            const float y = rowsMid + (row == 0 ? rowGap * 0.5f : -rowGap * 0.5f);
            RectTransform* cell = Node(kCellNames[row][i], root->transform(), kTopLeft, {x0 + pitch * i + digit * 0.5f, y},
                                       {pitch - 4, rowGap - 4});
            cell->pivot = kCentre;
            Panel(cell, {1, 1, 1, 0.1f}, 8)->raycastTarget = false;
            Text* t = AddText(Fill("Games", cell->transform()), "", fontSize - 4, true, Color::White());
            t->outlineWidth = 0;
            t->wrap = false;
            (row == 0 ? stats->_winsPlayer1 : stats->_winsPlayer2).push_back(t);
            // The tie-break's small figure, raised at the cell's upper right corner.
            RectTransform* small = Node("TieBreak", cell->transform(), {1, 1}, {0, -4}, {28, 26});
            small->pivot = {0.5f, 0.5f};
            Text* tb = AddText(small, "", 26, true, HudPalette::Accent);
            tb->outlineWidth = 0;
            tb->wrap = false;
            small->gameObject()->SetActive(false);
            (row == 0 ? stats->_tieBreakPlayer1 : stats->_tieBreakPlayer2).push_back(tb);
        }
    }
    return stats;
}

// A full-screen dimming behind a centred panel with a title; returns the panel.
RectTransform* Screen(RectTransform* root, const char* title, float panelHeight, float panelWidth = 820) {
    AddImage(Fill("Scrim", root->transform()), {0, 0, 0, 0.45f});  // also keeps pointers off the game
    RectTransform* panel = Node("Panel", root->transform(), kCentre, {0, 0}, {panelWidth, panelHeight});
    panel->pivot = kCentre;
    Panel(Fill("Shadow", panel->transform(), -10, -18, -10, 2), {0, 0, 0, 0.3f}, HudPalette::CornerRadius + 10);
    Panel(panel, HudPalette::ModalFace, HudPalette::CornerRadius);
    RectTransform* titleRect = Node("Title", panel->transform(), {0.5f, 1}, {0, -40}, {760, 90});
    Text* t = AddText(titleRect, title, 64);
    t->wrap = false;
    RectTransform* underline = Node("Underline", panel->transform(), {0.5f, 1}, {0, -140}, {120, 6});
    Panel(underline, HudPalette::Accent, 3);
    return panel;
}

// The tournament strip above the pause panel: stage and opponent on the left, the small ladder
// with the current stage lit on the right. Outside a tournament it hides itself.
void BuildStageView(Transform* pauseRoot) {
    RectTransform* strip = Node("TournamentStageView", pauseRoot, {0.5f, 1}, {0, -26}, {1240, 196});
    Panel(strip, {0.03f, 0.04f, 0.07f, 0.82f}, HudPalette::CornerRadius)->raycastTarget = false;
    auto* view = strip->gameObject()->AddComponent<TournamentTreeUIPause>();
    view->_textStageNumber = Cell("TextStageNumber", strip->transform(), kTopLeft, {40, -24}, {460, 70}, 56, true,
                                  HudPalette::Accent, TextAnchor::MiddleLeft);
    view->_textOpponentName = Cell("TextOpponentName", strip->transform(), kTopLeft, {40, -104}, {460, 64}, 44, true,
                                   Color::White(), TextAnchor::MiddleLeft);
    Text* vs = Cell("Vs", strip->transform(), kTopLeft, {40, -92}, {460, 20}, 22, true, HudPalette::TextDim, TextAnchor::MiddleLeft);
    vs->text = "NEXT OPPONENT";
    vs->outlineWidth = 0;
    view->_stageHighlights = TournamentBracket::Build(strip->transform(), {1, 0.5f}, {-30, -6}, 0.42f, false).highlights;
}

// "Leave the match?": the pause screen's way to the main menu asks first.
GameObject* BuildLeaveDialog(Transform* canvas, MatchFlow* gm) {
    const bool training = GameModel::TennisGameMode == TennisGameMode::Training;
    const bool tournament = GameModel::TennisGameMode == TennisGameMode::Tournament;
    const ConfirmDialog::Texts texts{training ? "LEAVE TRAINING?" : "LEAVE THE MATCH?",
                                     training     ? "This session's count is not kept."
                                     : tournament ? "The stage stays; its match starts over next time."
                                                  : "The score of this match is not kept.",
                                     "STAY", "LEAVE"};
    return ConfirmDialog::Build(canvas, "LeaveDialog", texts, [gm] { gm->GoToMainMenu(); });
}

GamePausedUI* BuildPauseScreen(Transform* canvas, MatchFlow* gm, GameObject* leaveDialog) {
    RectTransform* root = Fill("GamePausedUI", canvas);
    auto* marker = root->gameObject()->AddComponent<GamePausedUI>();
    // Training keeps no sets (its set panel hides itself): its pause panel is the title and the
    // two buttons, with no empty block between.
    const bool training = GameModel::TennisGameMode == TennisGameMode::Training;
    RectTransform* panel = Screen(root, "PAUSED", training ? 360 : 600);
    BuildSetPanel(panel->transform(), {0, 20}, true);
    BuildStageView(root->transform());
    Button* resume = PillButton("ButtonResume", panel->transform(), {0.5f, 0}, {-195, 90}, {360, 96}, HudPalette::Won,
                                "RESUME", &HudSprites::Play);
    resume->onClick.Subscribe(gm, [gm] { gm->OnButtonResume(); });
    Button* menu = PillButton("ButtonMainMenu", panel->transform(), {0.5f, 0}, {195, 90}, {360, 96}, {1, 1, 1, 0.16f},
                              "MAIN MENU", &HudSprites::Home);
    menu->onClick.Subscribe(gm, [leaveDialog] { leaveDialog->SetActive(true); });
    // The back key resumes, as RESUME does.
    auto* back = root->gameObject()->AddComponent<BackKeyTarget>();
    back->onBack = [gm] { gm->OnButtonResume(); };
    // Built hidden, so the stage view reads the tournament when the player pauses and not while
    // the match is still being set up.
    root->gameObject()->SetActive(false);
    return marker;
}

// The end of a training session: how many came back and the best run, then RETRY or MAIN MENU
// (the back key too).
GameObject* BuildTrainingResult(Transform* canvas, MatchFlow* gm, TrainingSession* session) {
    RectTransform* root = Fill("TrainingResultUI", canvas);
    RectTransform* panel = Screen(root, "TRAINING DONE", 560);
    session->_textResult = Label("TextReturned", panel->transform(), {0.5f, 1}, {0, -220}, {760, 70}, "", 52, true, Color::White());
    session->_textResultBest = Label("TextBestRun", panel->transform(), {0.5f, 1}, {0, -300}, {760, 56}, "", 38, true,
                                     HudPalette::Accent);
    Button* retry = PillButton("ButtonRetry", panel->transform(), {0.5f, 0}, {-195, 90}, {360, 96}, HudPalette::Accent,
                               "RETRY", &HudSprites::Replay, Color{0.08f, 0.08f, 0.1f, 1});
    retry->onClick.Subscribe(gm, [gm] {
        Time::timeScale = 1.0f;  // the session held the game still; the new one starts at once
        gm->OnButtonReplayMatch();
    });
    Button* menu = PillButton("ButtonMainMenu", panel->transform(), {0.5f, 0}, {195, 90}, {360, 96}, {1, 1, 1, 0.16f},
                              "MAIN MENU", &HudSprites::Home);
    menu->onClick.Subscribe(gm, [gm] { gm->GoToMainMenu(); });
    auto* back = root->gameObject()->AddComponent<BackKeyTarget>();
    back->onBack = [gm] { gm->GoToMainMenu(); };
    root->gameObject()->SetActive(false);
    return root->gameObject();
}

// The match's figures for both sides, a row each, the longest rally below.
void BuildMatchFigures(Transform* parent, Vector2 pos) {
    const float w = 640, rowH = 50, top = 22, labelX = 26, col1 = 380, col2 = 540, colW = 150;
    static const char* const kRows[] = {"Points won", "Won on serve", "Balls out", "Winners"};
    const int rows = static_cast<int>(std::size(kRows));
    const float h = top * 2 + rowH * (rows + 2);
    RectTransform* root = Node("MatchFigures", parent, kCentre, pos, {w, h});
    root->pivot = kCentre;
    Panel(root, {1, 1, 1, 0.08f}, 18)->raycastTarget = false;
    auto* figures = root->gameObject()->AddComponent<MatchFiguresVisuals>();
    Transform* t = root->transform();
    auto rowY = [&](int row) { return -top - rowH * (row + 0.5f); };
    // Every text of the table is placed by its middle (labels by their left end), so a row's
    // label and values share one line.
    auto centred = [&](const char* name, float x, float y, float width, int size, Color color) {
        Text* text = Cell(name, t, kTopLeft, {x, y}, {width, rowH}, size, true, color);
        text->GetComponent<RectTransform>()->pivot = kCentre;
        return text;
    };
    auto label = [&](const char* s, float y) {
        Text* text = Cell("Label", t, kTopLeft, {labelX, y}, {320, rowH}, 32, true, Color::White(), TextAnchor::MiddleLeft);
        text->GetComponent<RectTransform>()->pivot = {0, 0.5f};
        text->text = s;
    };
    figures->_namePlayer1 = centred("NamePlayer1", col1, rowY(0), colW, 28, HudPalette::TextDim);
    figures->_namePlayer2 = centred("NamePlayer2", col2, rowY(0), colW, 28, HudPalette::TextDim);
    for (int i = 0; i < rows; ++i) {
        label(kRows[i], rowY(i + 1));
        figures->_valuesPlayer1.push_back(centred("ValuePlayer1", col1, rowY(i + 1), colW, 36, Color::White()));
        figures->_valuesPlayer2.push_back(centred("ValuePlayer2", col2, rowY(i + 1), colW, 36, Color::White()));
    }
    label("Longest rally", rowY(rows + 1));
    figures->_longestRally = centred("LongestRally", (col1 + col2) * 0.5f, rowY(rows + 1), colW * 2, 36, HudPalette::Accent);
}

// Top to bottom: the title, who won and by how many sets; then side by side the games of every
// set and the match's figures; the gold the match earned, then the two ways on; the back key
// leaves for the menu.
MatchOverUI* BuildMatchOverScreen(Transform* canvas, MatchFlow* gm) {
    RectTransform* root = Fill("MatchOverUI", canvas);
    auto* over = root->gameObject()->AddComponent<MatchOverUI>();
    RectTransform* panel = Screen(root, "MATCH OVER", 800, 1500);
    over->_winnerText = Cell("WinnerText", panel->transform(), {0.5f, 1}, {0, -165}, {1200, 60}, 40, true, HudPalette::Won);
    over->_wonColor = HudPalette::Won;
    over->_lostColor = HudPalette::Lost;
    BuildSetPanel(panel->transform(), {-365, 10}, false);
    BuildMatchFigures(panel->transform(), {365, 10});
    auto* gold = panel->gameObject()->AddComponent<GoldEarnedLabel>();
    gold->_text = Label("GoldEarned", panel->transform(), {0.5f, 0}, {0, 205}, {700, 56}, "", 40, true, HudPalette::Gold);
    Button* replay = PillButton("ButtonReplay", panel->transform(), {0.5f, 0}, {-195, 90}, {360, 96}, HudPalette::Accent,
                                "REPLAY", &HudSprites::Replay, Color{0.08f, 0.08f, 0.1f, 1});
    replay->onClick.Subscribe(gm, [gm] { gm->OnButtonReplayMatch(); });
    Button* menu = PillButton("ButtonMainMenu", panel->transform(), {0.5f, 0}, {195, 90}, {360, 96}, {1, 1, 1, 0.16f},
                              "MAIN MENU", &HudSprites::Home);
    menu->onClick.Subscribe(gm, [gm] { gm->GoToMainMenu(); });
    auto* back = root->gameObject()->AddComponent<BackKeyTarget>();
    back->onBack = [gm] { gm->OnBackKey(); };
    SaveNoticeBuilder::Build(root->transform(), {0.5f, 0}, {0, 48});
    return over;
}

}  // namespace

void BuildMatchHud(MatchFlow* gm) {
    GameObject* canvas = UiKit::Canvas("Canvas");
    Transform* c = canvas->transform();
    GameUI* gameUI = BuildHeadUpDisplay(c, gm);
    BuildBanner(c);
    GameObject* dialogs = UiKit::Canvas("DialogCanvas", 60);  // above the privacy screens
    GamePausedUI* paused = BuildPauseScreen(c, gm, BuildLeaveDialog(dialogs->transform(), gm));
    MatchOverUI* over = BuildMatchOverScreen(c, gm);

    // Fades cover everything, the screens included.
    GameObject* top = UiKit::Canvas("FadeCanvas", 100);
    gameUI->_fadeOutWhite = UiKit::FadeOverlay(top->transform(), "FadeOutWhite", Color::White(),
                                    {UiClips::FadeFromWhite(), UiClips::FadeToWhite()}, UiClips::PointVeil);
    gameUI->_uiFadeBlack = UiKit::FadeOverlay(top->transform(), "FadeBlack", Color::Black(), {UiClips::FadeBlack()}, 0.0f);
    gameUI->_uiFadeBlack->gameObject()->SetActive(false);

    GameObject* managerObj = GameObject::Create("GameUIManager", c);
    auto* manager = managerObj->AddComponent<GameUIManager>();
    auto* session = managerObj->AddComponent<TrainingSession>();
    session->_uiManager = manager;
    BuildTrainingCounter(gameUI->transform(), session);
    manager->_trainingResultUI = BuildTrainingResult(c, gm, session);
    manager->_gameUI = gameUI;
    manager->_gamePausedUI = paused;
    manager->_matchOverUI = over;
    // No start policy here: a match is reached only through the menu, or from the command line.
    manager->_privacyPolicy = PrivacyUiBuilder::Build(false);

    gm->_gameUI = gameUI;
    gm->_gameUIManager = manager;
}
