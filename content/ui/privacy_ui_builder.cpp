/*
 * Builds the whole privacy interface on one canvas and wires it to a single PrivacyPolicy
 * component. Build makes the canvas, the component and the banner, then the policy panel, the
 * opt-out dialog, the start policy card if asked for, and the goodbye fade. The builders store the
 * objects they make in the component's fields and point button and toggle events at its methods,
 * so the layout lives here and the behaviour there. The cards are left active; only the banner and
 * the ads object are switched off.
 */
#include "content/ui/privacy_ui_builder.h"

#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "uikit/ui_kit.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/fade_out_privacy.h"
#include "services/interstitial_integration.h"
#include "services/privacy_policy.h"

namespace {
using namespace UiKit;

constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f};
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};
constexpr Color kQuiet{1, 1, 1, 0.16f};
constexpr Color kFace{0.03f, 0.04f, 0.07f, 0.92f};

// The last sentence promises a way to withdraw, so the banner and the opt-out dialog have to stay
// in step with this text.
constexpr const char* kPolicyText =
    "Courtside shows ads between points and after matches. To choose those ads, our ad partners "
    "may use an advertising identifier of this device. We do not sell your data, and you can "
    "withdraw your agreement at any time from the privacy banner in the menu or the pause screen.";
constexpr const char* kMainText =
    "We keep your settings and progress on this device. Ads are provided by our ad partners, who "
    "may collect an advertising identifier of this device. Tracking is off unless you switch it "
    "on below, and is switched off again every time a screen opens.";

Text* Words(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, const char* s, int fontSize,
            bool bold = false, Color color = Color::White(), TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = AddText(Node(name, parent, anchor, pos, size), s, fontSize, bold, color);
    t->alignment = align;
    return t;
}

// A centred card over a scrim that takes every pointer, so nothing behind it can be clicked.
RectTransform* Card(Transform* parent, const char* name, const char* title, Vector2 size) {
    // root is the full-screen scrim and card the box inside it. Callers get the card to fill and
    // reach the scrim as its parent, since showing or hiding has to act on both.
    RectTransform* root = Fill(name, parent);
    AddImage(root, {0, 0, 0, 0.55f});
    RectTransform* card = Node("Card", root->transform(), kCentre, {0, 0}, size);
    card->pivot = kCentre;
    Panel(card, kFace, HudPalette::CornerRadius);
    Words("Title", card->transform(), kTop, {0, -30}, {size.x - 80, 80}, title, 52, true)->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    Panel(Node("Underline", card->transform(), kTop, {0, -118}, {120, 6}), HudPalette::Accent, 3)->raycastTarget = false;
    return card;
}

// A check box with its caption; the whole row takes the press.
Toggle* CheckRow(const char* name, Transform* parent, Vector2 pos, float width, const char* caption) {
    RectTransform* row = Node(name, parent, kTop, pos, {width, 100});
    // The face is the one graphic of the row that still takes pointers; box, mark and caption turn
    // them off so that a press anywhere lands on the row's Toggle.
    Image* face = Panel(row, {1, 1, 1, 0.08f}, 20);
    RectTransform* box = Node("Box", row->transform(), kLeft, {30, 0}, {64, 64});
    Panel(box, {1, 1, 1, 0.25f}, 12)->raycastTarget = false;
    RectTransform* mark = Fill("Check", box->transform(), 6, 6, 6, 6);
    AddImage(mark, HudPalette::Won, &HudSprites::Checkmark)->raycastTarget = false;
    Words("Caption", row->transform(), kLeft, {120, 0}, {width - 150, 80}, caption, 32, true, Color::White(), TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    auto* t = row->gameObject()->AddComponent<Toggle>();
    t->targetGraphic = face;
    t->pressedScale = 0.98f;
    // The Toggle gets the check mark's object as the part that shows its on state.
    t->graphic = mark->gameObject();
    return t;
}

GameObject* Arrow(const char* name, Transform* parent, Vector2 pos) {
    RectTransform* rt = Node(name, parent, kTop, pos, {60, 60});
    rt->pivot = kCentre;
    AddImage(rt, HudPalette::Accent, &HudSprites::Play)->raycastTarget = false;
    return rt->gameObject();
}

void BuildStartPolicy(Transform* parent, PrivacyPolicy* p) {
    RectTransform* card = Card(parent, "StartPolicy", "BEFORE YOU PLAY", {1240, 800});
    // Stores the scrim, not the card, so that hiding the start policy also stops it from blocking
    // the screen.
    p->_startPolicy = card->transform()->parent()->gameObject();
    Transform* c = card->transform();
    Words("PolicyText", c, kTop, {0, -150}, {1080, 240}, kPolicyText, 32, false, HudPalette::TextDim);
    Button* read = PillButton("ButtonReadPolicy", c, kTop, {0, -440}, {560, 80}, kQuiet, "READ THE PRIVACY POLICY", nullptr);
    // The handlers in these builders capture the raw p. That holds because the buttons sit below
    // p's own object and go when it goes.
    read->onClick.Subscribe(p, [p] { p->OnButtonLinks(); });
    p->_startPolicyToggle = CheckRow("StartPolicyToggle", c, {40, -510}, 900, "I agree to the privacy policy");
    // The new value is not passed on, so UpdateStartPolicyUI has to read it from the toggle stored
    // just above.
    p->_startPolicyToggle->onValueChanged.Subscribe(p, [p](bool) { p->UpdateStartPolicyUI(); });
    // ArrowA stands left of the check row, whose edge is at 40 - 450 = -410, and ArrowB left of
    // the accept button, whose edge is at -210.
    p->_startPolicyArrowA = Arrow("ArrowA", c, {-480, -560});
    p->_startPolicyArrowB = Arrow("ArrowB", c, {-270, -700});
    Button* accept = PillButton("ButtonAcceptStartPolicy", c, kBottom, {0, 100}, {420, 110}, HudPalette::Accent, "ACCEPT",
                                &HudSprites::Checkmark, kDark);
    accept->onClick.Subscribe(p, [p] { p->OnClickAcceptStartPolicy(); });
    p->_acceptStartPolicyButton = accept;
    // A CanvasGroup acts on the button's face, label and icon together, so the whole button can be
    // dimmed at once.
    p->_acceptStartPolicyButtonCanvasGroup = accept->gameObject()->AddComponent<CanvasGroup>();
}

void BuildLinks(Transform* parent, PrivacyPolicy* p) {
    // Same position and size as MainText in the policy panel, so the two overlap unless one is
    // hidden.
    RectTransform* links = Node("PolicyLinks", parent, kTop, {0, -150}, {1100, 470});
    p->_policyLinks = links->gameObject();
    struct Link {
        const char* name;
        const char* label;
        void (PrivacyPolicy::*open)();
    } list[] = {{"ButtonOurPolicy", "COURTSIDE", &PrivacyPolicy::OnButtonLinks},
                {"ButtonGoogle", "GOOGLE", &PrivacyPolicy::ButtonGooglePrivacyPolicy},
                {"ButtonIronSource", "IRONSOURCE", &PrivacyPolicy::ButtonIronSourcePrivacyPolicy},
                {"ButtonApplovin", "APPLOVIN", &PrivacyPolicy::ButtonApplovinPrivacyPolicy},
                {"ButtonChartboost", "CHARTBOOST", &PrivacyPolicy::ButtonChartboostPrivacyPolicy},
                {"ButtonVungle", "VUNGLE", &PrivacyPolicy::ButtonVunglePrivacyPolicy},
                {"ButtonFlurry", "FLURRY OPT-OUT", &PrivacyPolicy::ButtonFlurryPrivacyPolicy}};
    // The count is written out, so it has to change with the list.
    for (int i = 0; i < 7; ++i) {
        // Two columns, filled row by row: i = 1 gives (270, -60), and i = 6 gives row 6 / 2 = 3 at
        // (-270, -390).
        const Vector2 at{(i % 2 == 0 ? -270.0f : 270.0f), -60.0f - (i / 2) * 110.0f};
        Button* b = PillButton(list[i].name, links->transform(), kTop, at, {500, 90}, kQuiet, list[i].label, nullptr);
        // Copied out of the list, because the handler runs after this local array is gone.
        auto open = list[i].open;
        b->onClick.Subscribe(p, [p, open] { (p->*open)(); });
    }
}

void BuildPolicyPanel(Transform* parent, PrivacyPolicy* p) {
    RectTransform* card = Card(parent, "PrivacyUI", "PRIVACY", {1240, 900});
    p->_UI = card->transform()->parent()->gameObject();
    Transform* c = card->transform();
    RectTransform* main = Node("MainText", c, kTop, {0, -150}, {1100, 470});
    // The text and the links button share this parent, so one switch hides both and makes room for
    // PolicyLinks.
    p->_mainText = main->gameObject();
    Words("Text", main->transform(), kTop, {0, -10}, {1060, 240}, kMainText, 32, false, HudPalette::TextDim);
    Button* more = PillButton("ButtonPolicyLinks", main->transform(), kTop, {0, -310}, {500, 90}, kQuiet, "PRIVACY LINKS", nullptr);
    more->onClick.Subscribe(p, [p] { p->ShowPolicyLinks(); });
    BuildLinks(c, p);
    p->_optOutToggle = CheckRow("OptOutToggle", c, {0, -640}, 1000, "Opt out of tracking");
    p->_optOutToggle->onValueChanged.Subscribe(p, [p](bool) { p->OnToggleTrackingOptOut(); });
    Button* withdraw = PillButton("ButtonOpenOptOutDialog", c, kBottom, {-250, 80}, {460, 96}, {0.9f, 0.28f, 0.3f, 0.9f},
                                  "WITHDRAW CONSENT", nullptr);
    withdraw->onClick.Subscribe(p, [p] { p->OnButtonOptOut2021(); });
    p->_buttonOpenOptOutDialog2021 = withdraw->gameObject();
    Button* close = PillButton("ButtonClosePrivacy", c, kBottom, {250, 80}, {400, 96}, HudPalette::Accent, "CLOSE",
                               &HudSprites::Checkmark, kDark);
    close->onClick.Subscribe(p, [p] { p->ClosePolicyGUI(); });
}

void BuildOptOutDialog(Transform* parent, PrivacyPolicy* p) {
    RectTransform* card = Card(parent, "OptOutDialog", "WITHDRAW CONSENT?", {1100, 600});
    p->_optOutDialog2021 = card->transform()->parent()->gameObject();
    Transform* c = card->transform();
    Words("Text", c, kTop, {0, -150}, {960, 160},
          "The game will stop showing personalised ads and ask for your agreement again before you can play.", 32, false,
          HudPalette::TextDim);
    Button* confirm = PillButton("ButtonOptOutFinal", c, kBottom, {-330, 90}, {320, 96}, {0.9f, 0.28f, 0.3f, 0.9f}, "WITHDRAW", nullptr);
    // The second step of withdrawing: the panel's button calls OnButtonOptOut2021, and
    // OptOut2021Final is wired only here.
    confirm->onClick.Subscribe(p, [p] { p->OptOut2021Final(); });
    Button* quit = PillButton("ButtonOptOutQuit", c, kBottom, {0, 90}, {300, 96}, kQuiet, "QUIT GAME", nullptr);
    quit->onClick.Subscribe(p, [p] { p->OnButtonOptOutQuit(); });
    Button* cancel = PillButton("ButtonCloseOptOut", c, kBottom, {330, 90}, {320, 96}, HudPalette::Accent, "CANCEL", nullptr, kDark);
    cancel->onClick.Subscribe(p, [p] { p->CloseOptOut2021(); });
}

void BuildFade(Transform* parent, PrivacyPolicy* p) {
    RectTransform* fade = Fill("FadeOptOut", parent);
    AddImage(fade, Color::Black());  // takes every pointer while the game says goodbye
    auto* f = fade->gameObject()->AddComponent<FadeOutPrivacy>();
    // The group is on the black image's own object with the goodbye text below it, so both fade as
    // one.
    f->_canvasGroup = fade->gameObject()->AddComponent<CanvasGroup>();
    p->_fadeOptOut2021 = fade->gameObject();
    p->_textGoodbye2021 = Words("TextGoodbye", fade->transform(), kCentre, {0, 0}, {1400, 200},
                                "Your agreement has been withdrawn. Goodbye for now!", 48, true)
                              ->gameObject();
}
}  // namespace

PrivacyPolicy* PrivacyUiBuilder::Build(bool withStartPolicy) {
    GameObject* canvas = UiKit::Canvas("PrivacyCanvas", 50);
    // The component's own object spans the screen but catches nothing itself.
    RectTransform* root = Fill("PrivacyPolicy", canvas->transform());
    auto* p = root->gameObject()->AddComponent<PrivacyPolicy>();

    Button* banner = PillButton("PrivacyBanner", root->transform(), {0, 0}, {190, 70}, {300, 76}, {0, 0, 0, 0.6f}, "PRIVACY", nullptr);
    banner->onClick.Subscribe(p, [p] { p->ActivatePolicyGUI(); });
    p->_UIBanner = banner->gameObject();
    p->_UIBanner->SetActive(false);  // the menu or the pause screen shows it

    // Later siblings are drawn over earlier ones, so this order puts the opt-out dialog above the
    // panel it belongs to and the fade above everything else here.
    BuildPolicyPanel(root->transform(), p);
    BuildOptOutDialog(root->transform(), p);
    // Without the card, the start policy fields keep their defaults, so PrivacyPolicy has to work
    // without them.
    if (withStartPolicy) BuildStartPolicy(root->transform(), p);
    BuildFade(root->transform(), p);

    // Inactive until the start policy has been accepted.
    GameObject* ads = GameObject::Create("InterstitialIntegration");
    // Switched off before the component is added, so that InterstitialIntegration is not active
    // even for a moment.
    ads->SetActive(false);
    ads->AddComponent<InterstitialIntegration>();
    p->_interstitialIntegrationGO = ads;
    return p;
}
