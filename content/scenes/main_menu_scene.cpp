/*
 * Builds the main menu scene in code: a daylit court as backdrop, the title, the mode buttons, the
 * quick match, settings and tournament panels, and the review, quit and fade layers above them.
 * One MainMenuController ties it together: the builders store their panel objects or components in
 * its fields and route the navigation buttons to its methods, while choices made inside a panel go
 * to that panel's own component. The controller therefore has to exist before the panels, and the
 * panels are built active before DisableUI hides them. Separate canvases numbered 60, 70 and 100
 * stack the review window, the quit dialog and the fades above the menu.
 */
#include "content/scenes/main_menu_scene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/camera_rig_builder.h"
#include "content/sounds/ui_sound_clips.h"
#include "content/court_builder.h"
#include "content/scenes/display_services.h"
#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "content/ui/privacy_ui_builder.h"
#include "content/ui/save_notice_builder.h"
#include "core/match_format.h"
#include "services/ask_for_review_ui.h"
#include "services/privacy_policy.h"
#include "uikit/back_key_target.h"
#include "uikit/confirm_dialog.h"
#include "uikit/ui_kit.h"
#include "frontend/main_menu_controller.h"
#include "frontend/menu_camera_drift.h"
#include "frontend/quick_match_settings_ui.h"
#include "frontend/settings_panel_ui.h"
#include "frontend/tournament_start_continue_ui.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_atlas.h"

namespace {
using namespace UiKit;

// Anchor points as fractions of the parent, with y growing upwards. Offsets from kTop are
// therefore negative to go down, and offsets from kBottom are positive to go up.
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};   // text on the accent
constexpr Color kQuiet{1, 1, 1, 0.16f};          // secondary buttons
constexpr Color kCard{1, 1, 1, 0.08f};

// The name is the key the painter is registered under in RegisterMainMenuScene. Both places use
// this one constant, so the settings button finds the drawing.
const Sprite kGear{"MenuGear"};

// What the back key does while `panel` is open.
void BackTo(GameObject* panel, int priority, std::function<void()> onBack) {
    // The target sits on the panel's own object, so it comes and goes with the panel when that
    // object is switched on or off.
    auto* t = panel->AddComponent<BackKeyTarget>();
    t->priority = priority;
    t->onBack = std::move(onBack);
}

// A cog: a ring with eight square teeth and a hole.
Color Gear(Vector2 p, float texel) {
    using namespace ShapeSdf;
    // d is a signed distance to the shape built up so far, negative inside. Each further step
    // combines it with another part, and only the last line turns it into a colour.
    float d = Circle(p, {0, 0}, 0.66f);
    for (int k = 0; k < 8; ++k) {
        // Turns the sample point back by the tooth's angle instead of turning the tooth, so one
        // box on the x axis serves for all eight. For k = 2 the angle is 90 degrees and q = (p.y,
        // -p.x): the point (0, 0.78) at the top lands on (0.78, 0), the middle of the box.
        const float a = k * Mathf::PI / 4.0f;
        const Vector2 q{p.x * std::cos(a) + p.y * std::sin(a), -p.x * std::sin(a) + p.y * std::cos(a)};
        d = Union(d, Box(q, {0.78f, 0}, {0.18f, 0.15f}, 0.04f));
    }
    d = Subtract(d, Circle(p, {0, 0}, 0.3f));
    // White throughout, with the shape carried by alpha alone, so the icon's colour can be chosen
    // where it is shown.
    return Color{1, 1, 1, Coverage(d, texel)};
}

// The flash between panels: up to white while the panel changes, and clear again by 0.4 s,
// when the controller hides it.
std::shared_ptr<const AnimationClip> FadeWhiteInOutClip() {
    // Made once and shared by later builds of the scene. The clip takes its name from the
    // controller's constant, so the controller can play it by that name. Alpha reaches 1 at 0.18 s
    // and stays there until 0.24 s, so a panel swapped within those 0.06 s is changed behind full
    // white.
    static auto clip = [] {
        auto c = std::make_shared<AnimationClip>(MainMenuController::FADE_ANIM_NAME);
        c->wrapMode = WrapMode::ClampForever;
        c->AddPropertyKey("", "alpha", 0.0f, 0.0f, CurveInterpolation::Smooth);
        c->AddPropertyKey("", "alpha", 0.18f, 1.0f, CurveInterpolation::Smooth);
        c->AddPropertyKey("", "alpha", 0.24f, 1.0f, CurveInterpolation::Smooth);
        c->AddPropertyKey("", "alpha", 0.4f, 0.0f, CurveInterpolation::Smooth);
        return c;
    }();
    return clip;
}

// The one-way counterpart of the flash: black rises over 0.3 s and, with ClampForever, stays at
// full alpha, so the screen remains covered after the clip's last key. It too is made once and
// shared.
std::shared_ptr<const AnimationClip> BlackCoverClip() {
    static auto clip = [] {
        auto c = std::make_shared<AnimationClip>("BlackCover");
        c->wrapMode = WrapMode::ClampForever;
        c->AddPropertyKey("", "alpha", 0.0f, 0.0f, CurveInterpolation::Smooth);
        c->AddPropertyKey("", "alpha", 0.3f, 1.0f, CurveInterpolation::Smooth);
        return c;
    }();
    return clip;
}

// The court seen from high behind one corner, in the afternoon light of the match.
void BuildBackdrop() {
    CourtBuilder::BuildGround();
    CourtBuilder::Build(nullptr);
    CameraRig rig = CameraRigBuilder::Build({0, 0, 0});
    CameraRigBuilder::ApplyDaylight(rig);
    // The drift goes on the object that carries the rig's camera, so the rig has to be built
    // first.
    auto* drift = rig.camera->gameObject()->AddComponent<MenuCameraDrift>();
    drift->target = {1.0f, -1.5f, 0.0f};  // below the net: the court sits under the buttons
}

// A centred panel with a title and the accent underline; returns the panel.
RectTransform* PanelWithTitle(Transform* parent, const char* name, const char* title, Vector2 size, float y) {
    // `y` shifts the panel from the screen's centre, and the panels under the game title pass a
    // negative one to clear it. The result is the panel itself, not the full-screen root it lies
    // in; callers place their controls on it.
    RectTransform* panel = Node(name, parent, kCentre, {0, y}, size);
    panel->pivot = kCentre;
    // The shadow is created before the face so that it is drawn beneath it. It reaches beyond the
    // face, so it is taken out of pointer hits, while the face keeps them.
    Panel(Fill("Shadow", panel->transform(), -10, -18, -10, 2), {0, 0, 0, 0.3f}, HudPalette::CornerRadius + 10)->raycastTarget = false;
    Panel(Fill("Face", panel->transform()), HudPalette::ModalFace, HudPalette::CornerRadius);
    // With the pivot on its top edge the title covers the band from 30 to 110 below the panel's
    // top, which leaves the underline at 122 clear. The width allows a margin of 40 on either
    // side.
    Text* t = Label("Title", panel->transform(), kTop, {0, -30}, {size.x - 80, 80}, title, 58, true, Color::White());
    t->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    RectTransform* underline = Node("Underline", panel->transform(), kTop, {0, -122}, {120, 6});
    Panel(underline, HudPalette::Accent, 3)->raycastTarget = false;
    return panel;
}

// The title hangs on the canvas itself and is not handed to the controller, so it is not part of
// any panel that gets switched.
void BuildTitle(Transform* canvas) {
    RectTransform* root = Node("Title", canvas, kTop, {0, -56}, {1200, 240});
    root->pivot = {0.5f, 1};
    Text* title = Label("TitleText", root->transform(), kTop, {0, 0}, {1200, 170}, "COURTSIDE", 150, true, Color::White());
    title->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    title->outlineWidth = 3.5f;
    title->shadow = true;
    title->shadowOffset = {0, -7};
    RectTransform* bar = Node("AccentBar", root->transform(), kTop, {0, -182}, {520, 8});
    Panel(bar, HudPalette::Accent, 4)->raycastTarget = false;
    // Measured from their top edges, the ball covers 163 to 209 and the bar 182 to 190. Both are
    // centred on 186, so the ball sits in the middle of the bar; moving one means moving the
    // other.
    RectTransform* ball = Node("Ball", root->transform(), kTop, {0, -163}, {46, 46});
    AddImage(ball, Color::White(), &HudSprites::Ball)->raycastTarget = false;
}

// Fills the full-screen root that the controller shows as the mode select. The three mode buttons
// are 128 high and step down by 160 (60, -100, -260), which leaves a gap of 32 between them.
void BuildModeSelect(Transform* canvas, MainMenuController* menu) {
    RectTransform* root = Fill("UIModeSelect", canvas);
    menu->_uiModeSelect = root->gameObject();
    const Vector2 size{680, 128};
    Button* quick = PillButton("ButtonQuickMatch", root->transform(), kCentre, {0, 60}, size, HudPalette::Accent, "QUICK MATCH",
                               &HudSprites::Play, kDark);
    quick->onClick.Subscribe(menu, [menu] { menu->OnButtonQuickMatch(); });
    Button* training = PillButton("ButtonTraining", root->transform(), kCentre, {0, -100}, size, {0, 0, 0, 0.62f}, "TRAINING",
                                  &HudSprites::Ball);
    training->onClick.Subscribe(menu, [menu] { menu->OnButtonTraining(); });
    Button* tournament = PillButton("ButtonTournament", root->transform(), kCentre, {0, -260}, size, {0, 0, 0, 0.62f},
                                    "TOURNAMENT", &HudSprites::WonMatch);
    tournament->onClick.Subscribe(menu, [menu] { menu->OnButtonTournament(); });
    Button* settings = RoundButton("ButtonSettings", root->transform(), {1, 1}, {-100, -100}, 120, {0, 0, 0, 0.6f}, "", &kGear);
    settings->onClick.Subscribe(menu, [menu] { menu->OnButtonSettings(); });
    // The button and the back key below have separate conditions, isDesktop and canQuit, so a
    // platform can offer the back key's way out without the button. Both lead to the same
    // OnButtonQuit.
    if (Application::isDesktop) {
        // A window can be closed from its own menu; a phone's app is left by the system.
        Button* quit = PillButton("ButtonQuit", root->transform(), {1, 0}, {-190, 70}, {300, 96}, {0, 0, 0, 0.6f}, "QUIT",
                                  nullptr);
        quit->onClick.Subscribe(menu, [menu] { menu->OnButtonQuit(); });
    }
    // The back key on the mode select asks whether to quit, where the game can quit.
    if (Application::canQuit) BackTo(root->gameObject(), BackKeyTarget::Screen, [menu] { menu->OnButtonQuit(); });
}

// Back at the panel's lower left, the panel's own action at its lower right. The back key does
// the same.
Button* BackButton(Transform* panel, MainMenuController* menu, float x) {
    // The back key target goes on the panel's parent, the full-screen root that is shown and
    // hidden. `panel` must therefore be a direct child of that root, as PanelWithTitle makes it
    // when given the root's transform.
    BackTo(panel->parent()->gameObject(), BackKeyTarget::Screen, [menu] { menu->OnButtonBack(); });
    // `x` counts from the panel's centre line. Quick match passes -330, so the button covers -480
    // to -180 and leaves room for PLAY from 20 to 480; panels where Back stands alone at the
    // bottom pass 0.
    Button* back = PillButton("ButtonBack", panel, kBottom, {x, 84}, {300, 96}, kQuiet, "BACK", &HudSprites::Home);
    back->onClick.Subscribe(menu, [menu] { menu->OnButtonBack(); });
    return back;
}

// The controls here have two owners. The format cards and the strength slider report to the
// QuickMatchSettingsUI on the root, while BACK and PLAY go to the controller. The controller's
// field holds that component rather than the bare object it holds for the other panels.
void BuildQuickMatchSettings(Transform* canvas, MainMenuController* menu) {
    RectTransform* root = Fill("UIQuickMatchSettings", canvas);
    auto* ui = root->gameObject()->AddComponent<QuickMatchSettingsUI>();
    ui->_buttonSound = UiSoundClips::AddClickSource(root->gameObject());
    menu->_uiQUickMatchSettings = ui;
    RectTransform* panel = PanelWithTitle(root->transform(), "Panel", "QUICK MATCH", {1180, 780}, -120);
    Transform* p = panel->transform();

    Label("FormatCaption", p, kTop, {0, -150}, {1000, 44}, "MATCH FORMAT", 30, true, HudPalette::TextDim);
    // The order of the rows matters: a row's index picks its marker in _gameModeArrows and is the
    // number passed to OnSelectMatchType. Reordering the cards changes what that method receives.
    struct Format {
        const char* name;
        const char* count;
        const char* sets;
        QuickMatchType type;
    } formats[] = {{"ButtonOneShortSet", "1", "SHORT SET", QuickMatchType::OneShortSet},
                   {"ButtonThreeShortSets", "3", "SHORT SETS", QuickMatchType::ThreeShortSets},
                   {"ButtonThreeFullSets", "3", "FULL SETS", QuickMatchType::ThreeFullSets}};
    for (int i = 0; i < 3; ++i) {
        // Gives x = -350, 0 and 350 for the three cards. The markers are 334 wide, so neighbouring
        // frames stay 16 apart.
        const Vector2 at{(i - 1) * 350.0f, -290};  // centres
        // The marker: an accent frame around the chosen card.
        RectTransform* marker = Node("Arrow", p, kTop, at, {334, 174});
        // Marker and card share the same point and both have centred pivots, so the marker's 334 x
        // 174 shows as an even border of 8 around the card's 318 x 158. The marker is created
        // first and so lies beneath the card.
        marker->pivot = kCentre;
        Panel(marker, HudPalette::Accent, 26)->raycastTarget = false;
        ui->_gameModeArrows[i] = marker->gameObject();
        RectTransform* card = Node(formats[i].name, p, kTop, at, {318, 158});
        card->pivot = kCentre;
        Image* face = Panel(card, {0.12f, 0.13f, 0.17f, 1}, 20);
        // The set rule in the words a player checks it by: a set is won at one game more than
        // the threshold, and the threshold all goes to a tie-break.
        const MatchFormat::Numbers n = MatchFormat::Of(formats[i].type);
        const std::string m = std::to_string(n.gamesInSetMax);
        // setsCountMax is the number of sets needed to win, so the longest match has 2n - 1 sets.
        // For example, with setsCountMax 2 and gamesInSetMax 3 the card reads "best of 3, to 4
        // games" and "tie-break at 3-3"; with one set to win it reads "first to 4 games".
        const std::string games = (n.setsCountMax > 1 ? "best of " + std::to_string(2 * n.setsCountMax - 1) + ", " : "first ") +
                                  "to " + std::to_string(n.gamesInSetMax + 1) + " games";
        // The large figure is a literal from the table above, while the "best of" number is
        // computed from MatchFormat. A format whose number of sets changes needs its literal
        // changed too.
        Label("Count", card->transform(), {0, 0.5f}, {10, 4}, {84, 110}, formats[i].count, 84, true, HudPalette::Accent);
        Label("Sets", card->transform(), {0, 0.5f}, {92, 36}, {220, 44}, formats[i].sets, 28, true, Color::White(), TextAnchor::MiddleLeft);
        Label("Games", card->transform(), {0, 0.5f}, {92, -8}, {220, 34}, games, 20, false, HudPalette::TextDim, TextAnchor::MiddleLeft);
        Label("TieBreak", card->transform(), {0, 0.5f}, {92, -40}, {220, 34}, "tie-break at " + m + "-" + m, 20, false,
              HudPalette::TextDim, TextAnchor::MiddleLeft);
        auto* b = card->gameObject()->AddComponent<Button>();
        b->targetGraphic = face;
        // `i` is captured by value, because the handler runs long after the loop variable is gone.
        b->onClick.Subscribe(ui, [ui, i] {
            ui->PlayButtonSound();
            ui->OnSelectMatchType(i);
        });
    }

    Label("StrengthCaption", p, kTop, {-100, -415}, {760, 50}, "OPPONENT STRENGTH", 30, true, HudPalette::TextDim,
          TextAnchor::MiddleLeft);
    ui->_textAIDifficultyValue = Label("TextAIDifficultyValue", p, kTop, {380, -410}, {200, 60}, "50%", 46, true,
                                       HudPalette::Accent, TextAnchor::MiddleRight);
    // The slider: a generous invisible hit area around a slim track.
    RectTransform* sliderRect = Node("DifficultySlider", p, kTop, {0, -475}, {960, 80});
    // Transparent, yet still a target for pointers: a press anywhere in the band of 80 counts,
    // although the track drawn in it is only 18 high. The track, fill and handle images are taken
    // out of pointer hits, so the press lands on this rect, which carries the Slider.
    AddImage(sliderRect, Color::Clear());
    RectTransform* track = Node("Track", sliderRect->transform(), kCentre, {0, 0}, {960, 18});
    Panel(track, {1, 1, 1, 0.18f}, 9)->raycastTarget = false;
    RectTransform* fill = Node("Fill", track->transform());
    // With a zero sizeDelta the fill's edges lie exactly on its anchors: from the track's left end
    // to its half, 480 of 960, which agrees with the starting value of 0.5.
    fill->SetAnchors({0, 0}, {0.5f, 1});
    fill->sizeDelta = {0, 0};
    Panel(fill, HudPalette::Accent, 9)->raycastTarget = false;
    RectTransform* handle = Node("Handle", track->transform());
    handle->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The handle's two anchors coincide, so here sizeDelta is its full size and not, as for the
    // fill, a difference from the anchored area.
    handle->sizeDelta = {64, 64};
    AddImage(Fill("HandleShadow", handle->transform(), -8, -14, -8, -2), {0, 0, 0, 0.4f}, &HudSprites::SoftDisc)->raycastTarget = false;
    AddImage(Fill("HandleFace", handle->transform()), Color::White(), &HudSprites::Disc)->raycastTarget = false;
    Label("Easy", p, kTop, {-380, -560}, {200, 36}, "EASY", 22, true, HudPalette::TextDim, TextAnchor::MiddleLeft);
    Label("Hard", p, kTop, {380, -560}, {200, 36}, "HARD", 22, true, HudPalette::TextDim, TextAnchor::MiddleRight);
    auto* slider = sliderRect->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    // Set after the fill and handle are assigned and before the handler is subscribed, so building
    // the panel does not count as the player choosing a strength. It matches the "50%" the value
    // label starts with.
    slider->SetValueWithoutNotify(0.5f);
    // The handler drops the new value it is given, so the component has to read it from
    // _difficultySlider, which is assigned just below.
    slider->onValueChanged.Subscribe(ui, [ui](float) { ui->OnDifficultySliderValueChanged(); });
    ui->_difficultySlider = slider;

    BackButton(p, menu, -330);
    Button* play = PillButton("ButtonPlay", p, kBottom, {250, 84}, {460, 96}, HudPalette::Accent, "PLAY", &HudSprites::Play, kDark);
    play->onClick.Subscribe(menu, [menu] { menu->OnButtonLoadCharacterCustomization(); });
}

// A labelled on-off switch: a grey track with the knob left, and the lit track with the knob
// right shown while it is on.
Toggle* Switch(const char* name, Transform* parent, float y, const char* caption) {
    RectTransform* row = Node(name, parent, kTop, {0, y}, {900, 110});
    Panel(row, kCard, 20);
    Label("Caption", row->transform(), kLeft, {40, 0}, {600, 60}, caption, 34, true, Color::White(), TextAnchor::MiddleLeft);
    RectTransform* sw = Node("Switch", row->transform(), kRight, {-30, 0}, {140, 72});
    Image* off = Panel(sw, {1, 1, 1, 0.22f}, 36);
    // A knob of 58 in a track 72 high leaves 7 above and below, and the offset of 7 repeats that
    // margin at the end. The lit track's knob mirrors it with -7.
    AddImage(Node("Knob", sw->transform(), kLeft, {7, 0}, {58, 58}), Color::White(), &HudSprites::Disc)->raycastTarget = false;
    RectTransform* on = Fill("On", sw->transform());
    Panel(on, HudPalette::Won, 36)->raycastTarget = false;
    AddImage(Node("Knob", on->transform(), kRight, {-7, 0}, {58, 58}), Color::White(), &HudSprites::Disc)->raycastTarget = false;
    // The whole row takes the press: easier to hit with a thumb.
    auto* t = row->gameObject()->AddComponent<Toggle>();
    t->targetGraphic = off;
    t->pressedScale = 0.98f;
    // Toggling shows or hides this one object. The lit track and its knob lie over the grey ones,
    // so the off state needs no switching of its own.
    t->graphic = on->gameObject();
    return t;
}

// Wires the settings panel in a fixed order: the component first, then the trail label and the
// switches into its fields, then the handlers, and a refresh once they are in place.
void BuildSettings(Transform* canvas, MainMenuController* menu) {
    RectTransform* root = Fill("UISettings", canvas);
    menu->_uiSettings = root->gameObject();
    RectTransform* panel = PanelWithTitle(root->transform(), "Panel", "SETTINGS", {1040, 830}, -110);
    Transform* p = panel->transform();
    // Added before the controls it refreshes are set; it reads them once they exist.
    auto* ui = root->gameObject()->AddComponent<SettingsPanelUI>();
    ui->_buttonSound = UiSoundClips::AddClickSource(root->gameObject());

    RectTransform* trail = Node("ButtonTrail", p, kTop, {0, -170}, {900, 110});
    Image* face = Panel(trail, kCard, 20);
    // Starts empty because its text depends on the current setting, which the component supplies.
    ui->_textBallTrail = Label("TextBallTrail", trail->transform(), kLeft, {40, 0}, {600, 60}, "", 34, true, Color::White(),
                               TextAnchor::MiddleLeft);
    Label("Change", trail->transform(), kRight, {-40, 0}, {200, 50}, "CHANGE", 26, true, HudPalette::Accent);
    auto* trailButton = trail->gameObject()->AddComponent<Button>();
    trailButton->targetGraphic = face;
    trailButton->pressedScale = 0.98f;
    trailButton->onClick.Subscribe(ui, [ui] { ui->OnPressButtonTrail(); });

    ui->_toggleBirdEnabled = Switch("ToggleBirdEnabled", p, -300, "Companion bird");
    ui->_toggleBallPassThroughPlayer = Switch("ToggleBallPassThroughPlayer", p, -430, "Ball passes through player");
    ui->_toggleAlwaysShowTouchControls = Switch("ToggleAlwaysShowTouchControls", p, -560, "Touch controls always shown");
    // One handler serves the three switches and is told neither which of them changed nor its new
    // value, so the component has to look at the switches through its fields. Those must be filled
    // before this loop, which also reads them.
    for (Toggle* t : {ui->_toggleBirdEnabled, ui->_toggleBallPassThroughPlayer, ui->_toggleAlwaysShowTouchControls})
        t->onValueChanged.Subscribe(ui, [ui](bool) { ui->OnTogglePressed(); });
    // Must stay below the assignments above: the trail label and the three toggles it works on are
    // null or unset until then.
    ui->RefreshSettings();
    BackButton(p, menu, 0);
}

// The choice offered while a tournament is still running. Both answers go straight to the
// controller: CONTINUE loads the tournament's intro, NEW TOURNAMENT calls OnNewTournament. The
// component on the root is given no references here.
void BuildTournamentStartContinue(Transform* canvas, MainMenuController* menu) {
    RectTransform* root = Fill("UITournamentStartContinue", canvas);
    root->gameObject()->AddComponent<TournamentStartContinueUI>();
    menu->_uiTournamentStartContinue = root->gameObject();
    RectTransform* panel = PanelWithTitle(root->transform(), "Panel", "TOURNAMENT", {1040, 660}, -110);
    Transform* p = panel->transform();
    Label("Message", p, kTop, {0, -160}, {900, 60}, "Your tournament is still running.", 36, false, HudPalette::TextDim);
    Button* cont = PillButton("ButtonContinue", p, kTop, {0, -290}, {640, 110}, HudPalette::Accent, "CONTINUE",
                              &HudSprites::Play, kDark);
    cont->onClick.Subscribe(menu, [menu] { menu->StartLoadTournamentIntro(); });
    Button* fresh = PillButton("ButtonNewTournament", p, kTop, {0, -420}, {640, 110}, kQuiet, "NEW TOURNAMENT",
                               &HudSprites::Replay);
    fresh->onClick.Subscribe(menu, [menu] { menu->OnNewTournament(); });
    BackButton(p, menu, 0);
}

// The rating request, above the menu and the privacy banner.
void BuildReviewWindow() {
    GameObject* canvas = UiKit::Canvas("ReviewCanvas", 60);
    // The component sits on the canvas and not on the window, because the window is switched off
    // at the end of this function and a component on it would be inactive as well.
    auto* review = canvas->AddComponent<AskForReviewUI>();
    RectTransform* root = Fill("ReviewWindow", canvas->transform());
    AddImage(root, HudPalette::ModalScrim);  // nothing behind it takes a press, or reads through
    RectTransform* panel = PanelWithTitle(root->transform(), "Panel", "ENJOYING COURTSIDE?", {1040, 560}, 0);
    Transform* p = panel->transform();
    Label("Message", p, kTop, {0, -190}, {900, 60}, "A rating helps other players find the game.", 34, false,
          HudPalette::TextDim);
    Button* later = PillButton("ButtonNotNow", p, kBottom, {-230, 90}, {380, 100}, kQuiet, "NOT NOW", nullptr);
    later->onClick.Subscribe(review, [review] { review->CloseWindow(); });
    // Back does the same as NOT NOW. The window can lie over a menu panel that has a Screen target
    // of its own, so this one is registered with the Panel priority to tell them apart.
    BackTo(root->gameObject(), BackKeyTarget::Panel, [review] { review->CloseWindow(); });
    Button* rate = PillButton("ButtonRate", p, kBottom, {230, 90}, {380, 100}, HudPalette::Accent, "RATE", &HudSprites::WonMatch, kDark);
    rate->onClick.Subscribe(review, [review] { review->OnButtonDoReview(); });
    review->_window = root->gameObject();
    root->gameObject()->SetActive(false);
}

// Makes a full-screen colour layer that starts clear and is ready to be animated by `clip`. The
// clips key "alpha" with an empty path, meaning the object that holds the Animation, so the
// CanvasGroup has to be on that same object. Automatic play is off; a caller that wants it must
// switch it on.
Animation* Overlay(Transform* canvas, const char* name, Color color, std::shared_ptr<const AnimationClip> clip) {
    RectTransform* rt = Fill(name, canvas);
    AddImage(rt, color);  // catches pointers while shown, so a flash cannot be clicked through
    rt->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    auto* anim = rt->gameObject()->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(clip);
    return anim;
}

// Assembles the scene from back to front, since later siblings are drawn over earlier ones: the
// scrim comes first on the main canvas, then the title and the panels.
void BuildMainMenuScene() {
    BuildBackdrop();
    GameObject* canvas = UiKit::Canvas("Canvas");
    Transform* c = canvas->transform();
    // A soft darkening keeps the white text readable over the bright court.
    AddImage(Fill("Scrim", c), {0.02f, 0.04f, 0.08f, 0.35f})->raycastTarget = false;
    BuildTitle(c);

    GameObject* controllerObj = GameObject::Create("MainMenuController");
    // Created before the panels because their builders write into its fields and capture this
    // pointer in their button handlers.
    auto* menu = controllerObj->AddComponent<MainMenuController>();
    menu->_buttonSound = UiSoundClips::AddClickSource(controllerObj);
    BuildModeSelect(c, menu);
    BuildQuickMatchSettings(c, menu);
    BuildSettings(c, menu);
    BuildTournamentStartContinue(c, menu);
    // Above the title: the bottom corners hold PRIVACY and QUIT, the panels their buttons.
    SaveNoticeBuilder::Build(c, kTop, {0, -6});
    // Built shown so every panel has its layout; the controller's start shows just one.
    menu->DisableUI();
    // Built after DisableUI has run, so that call does not hide it. The controller keeps both the
    // component and its object.
    menu->_privacyPolicy = PrivacyUiBuilder::Build(true);
    menu->_uiPrivacyPolicy = menu->_privacyPolicy->gameObject();
    BuildReviewWindow();
    GameObject* dialogs = UiKit::Canvas("DialogCanvas", 70);
    // The last argument is what runs when quitting is confirmed, so the controller needs only the
    // dialog and not the quit call itself.
    menu->_quitDialog = ConfirmDialog::Build(dialogs->transform(), "QuitDialog",
                                             {"QUIT COURTSIDE?", MainMenuController::kQuitSaved, "CANCEL", "QUIT"},
                                             [] { Application::Quit(); });

    GameObject* top = UiKit::Canvas("FadeCanvas", 100);
    menu->_fadeWhiteInOut = Overlay(top->transform(), "FadeWhiteInOut", Color::White(), FadeWhiteInOutClip());
    // Switched off until a flash is wanted, because the layer would otherwise lie over the whole
    // menu and take its presses.
    menu->_fadeWhiteInOut->gameObject()->SetActive(false);
    Animation* black = Overlay(top->transform(), "BlackFade", Color::Black(), BlackCoverClip());
    // Automatic play starts the default clip, so that is named here in addition to the one Overlay
    // added; the static in BlackCoverClip makes them the same object. With it the cover runs
    // without a Play call, and the controller needs only the object.
    black->clip = BlackCoverClip();
    black->playAutomatically = true;
    menu->_blackFade = black->gameObject();
    DisplayServices::Build();
}
}  // namespace

// Nothing is built here: the engine runs BuildMainMenuScene when it loads "MainMenu". The gear's
// painter is registered beforehand so that the sprite's name is known by the time the settings
// button asks for it.
void RegisterMainMenuScene() {
    UiAtlas::Get().RegisterPainter(kGear.name, 96, Gear);
    Engine::Get().RegisterScene("MainMenu", BuildMainMenuScene);
}
