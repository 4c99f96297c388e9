/*
 * Builds the whole shop scene in code and wires it to the components that run it. Registration
 * first fills the static lists of item pictures and then hands the engine a builder function. That
 * builder creates the figures and the shop controller, then the interface, storing pointers to the
 * widgets in the components' fields and subscribing their methods to the presses. Order matters:
 * the browsers keep pointers into the picture lists, and the tutorial measures finished controls,
 * so both need the earlier step to be complete. Messages and the fade get canvases of their own
 * above the interface.
 */
#include "content/scenes/character_customization_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/figures/stick_figure.h"
#include "content/figures/stick_figure_clips.h"
#include "content/scenes/celebration_set.h"
#include "content/scenes/display_services.h"
#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "content/ui/ui_clips.h"
#include "uikit/ui_kit.h"
#include "customization/character_customization_button.h"
#include "customization/character_customization_controller.h"
#include "customization/character_customization_item_color.h"
#include "customization/character_customization_tutorial.h"
#include "customization/character_customization_visuals.h"
#include "customization/color_bar.h"
#include "customization/color_picker.h"
#include "customization/set_character_customization_panel_background.h"
#include "customization/uniform_color_select.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shape_sdf.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_atlas.h"
#include "services/set_scale_aspect.h"
#include "ui/notification_window.h"

namespace {
using namespace UiKit;
using Types = CharacterCustomizationTypes;

// Anchors are fractions of the parent, with y counted from the bottom, so offsets from kTop go
// down with negative values.
constexpr Vector2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};
constexpr Color kQuiet{1, 1, 1, 0.16f};
constexpr Color kCard{1, 1, 1, 0.08f};
constexpr Color kGold = Color::Hex(0xF5B82E);

// One entry drives both the painted pictures and the browser row of a kind. `items` must be at
// least 2, because the picture's level is divided by items - 1.
struct Kind {
    Types type;
    const char* title;
    const char* object;  // the browser's object name
    int items;
};
// The order is that of the rows on the panel. The hat has to stay first, since the tutorial takes
// the first browser as the one to explain.
constexpr Kind kKinds[] = {{Types::Hat, "HAT", "CustomizationHat", 4},
                           {Types::Arms, "ARM PIECES", "CustomizationArms", 4},
                           {Types::Racket, "RACKET", "CustomizationRacket", 7},
                           {Types::Legs, "LEG PIECES", "CustomizationLegs", 4}};

// The item pictures: one shape per kind, a brighter tint and one more dot per level.
std::vector<Sprite>& ItemSprites(Types type) {
    // Indexed by the enum's number, so each type used here must be below 7. The browsers keep
    // pointers to the elements; adding a sprite after they are built could move the list and leave
    // those pointers dangling.
    static std::vector<Sprite> sprites[7];
    return sprites[static_cast<int>(type)];
}

// This name is the link between a sprite and its painter in the atlas, so it must differ for each
// type and index.
std::string SpriteName(Types type, int index) { return std::string("ShopItem") + ToString(type) + std::to_string(index); }

// Gives the signed distance from p to the outline, negative inside, which the painter turns into a
// soft edge. Union and Intersect combine simple shapes: the hat is a disc cut by a box, plus a
// flat brim. A type without a case of its own is drawn as a racket.
float KindShape(Types type, Vector2 p) {
    using namespace ShapeSdf;
    switch (type) {
        case Types::Hat:
            return Union(Intersect(Circle(p, {0, -0.15f}, 0.55f), Box(p, {0, 0.2f}, {0.6f, 0.38f})),
                         Box(p, {0.15f, -0.2f}, {0.75f, 0.07f}, 0.05f));
        case Types::Arms:
            return Union(Box(p, {0, 0.25f}, {0.45f, 0.22f}, 0.15f), Box(p, {0, -0.3f}, {0.3f, 0.22f}, 0.12f));
        case Types::Legs:
            return Union(Box(p, {-0.28f, 0.05f}, {0.2f, 0.55f}, 0.12f), Box(p, {0.28f, 0.05f}, {0.2f, 0.55f}, 0.12f));
        default:  // the racket: head and grip
            return Union(Ring(p, {0, 0.25f}, 0.42f, 0.09f), Box(p, {0, -0.55f}, {0.08f, 0.28f}, 0.04f));
    }
}

void RegisterItemPictures() {
    for (const Kind& k : kKinds) {
        std::vector<Sprite>& sprites = ItemSprites(k.type);
        // Makes a second call harmless: a kind that already has its pictures is left alone, so its
        // sprites are neither doubled nor moved.
        if (!sprites.empty()) continue;
        for (int i = 0; i < k.items; ++i) {
            sprites.push_back(Sprite{SpriteName(k.type, i)});
            // Copied out so that the painter can capture plain values; it may be run after this
            // loop has ended.
            const Types type = k.type;
            // Runs from 0 for the first item to 1 for the last. With 4 items the steps are 0, 1/3,
            // 2/3 and 1; the racket's 7 go up in sixths. It blends the tint from light grey to the
            // accent colour.
            const float level = static_cast<float>(i) / static_cast<float>(k.items - 1);
            UiAtlas::Get().RegisterPainter(sprites.back().name, 128, [type, i, level](Vector2 p, float texel) {
                using namespace ShapeSdf;
                const Color base = Color::Lerp(Color{0.85f, 0.87f, 0.9f, 1}, HudPalette::Accent, level);
                Color c = Over(Color::Clear(), base, Coverage(KindShape(type, p), texel));
                for (int d = 0; d < i; ++d) {  // the level dots along the bottom
                    // Item i gets i dots, so the first has none. They start at -0.75 and step by
                    // 0.25: the seventh racket's sixth dot lies at -0.75 + 5 * 0.25 = 0.5, still
                    // inside the picture.
                    const Vector2 at{-0.75f + d * 0.25f, -0.88f};
                    c = Over(c, Color::White(), Coverage(Circle(p, at, 0.08f), texel));
                }
                return c;
            });
        }
    }
}

// A colour slider over the colour bar; the handle is a ring so the colour under it shows.
Slider* ColorSlider(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, float width) {
    RectTransform* rt = Node(name, parent, anchor, pos, {width, 70});
    // Invisible, but it gives the slider a pressable area 70 high, easier to hit than the bar of
    // 30. The visible parts below refuse presses so that they do not get in its way.
    AddImage(rt, Color::Clear());
    RectTransform* bar = Node("ColorBar", rt->transform(), kCentre, {0, 0}, {width, 30});
    bar->pivot = kCentre;
    AddImage(bar, Color::White(), &ColorBar::Picture())->raycastTarget = false;
    RectTransform* handle = Node("Handle", bar->transform());
    // Both anchors meet in one point, so sizeDelta is the handle's real size and does not stretch
    // with the bar.
    handle->SetAnchors({1, 0.5f}, {1, 0.5f});
    handle->sizeDelta = {54, 54};
    // The negative insets let the shadow spread beyond the handle. It is added before the face so
    // that it is drawn underneath.
    AddImage(Fill("HandleShadow", handle->transform(), -6, -10, -6, -2), {0, 0, 0, 0.45f}, &HudSprites::SoftDisc)->raycastTarget = false;
    AddImage(Fill("HandleFace", handle->transform()), Color::White(), &HudSprites::Ring)->raycastTarget = false;
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->handleRect = handle;
    return slider;
}

// Joins a slider to a colour target: `type` says what is being coloured and `preview` is the image
// that shows it. The new slider value is not passed on, because the picker has the slider itself
// to read from.
ColorPicker* Picker(GameObject* host, Slider* slider, Types type, Image* preview) {
    auto* picker = host->AddComponent<ColorPicker>();
    picker->_slider = slider;
    picker->_type = type;
    picker->_imageToColor = preview;
    slider->onValueChanged.Subscribe(picker, [picker](float) { picker->UpdateValues(); });
    return picker;
}

// One browser row: title, level, picture between prev and next, price, and the one control.
CharacterCustomizationButton* Browser(Transform* parent, const Kind& k, float y) {
    RectTransform* row = Node(k.object, parent, kTop, {0, y}, {840, 180});
    // With the pivot on the top edge, y is where the row begins, which lets the caller stack rows
    // by a fixed step.
    row->pivot = {0.5f, 1};
    Panel(row, kCard, 22);
    Transform* r = row->transform();
    auto* b = row->gameObject()->AddComponent<CharacterCustomizationButton>();
    b->_type = k.type;
    // Pointers into the static list, not copies, so the pictures must be registered before a
    // browser is built.
    for (const Sprite& s : ItemSprites(k.type)) b->_sprites.push_back(&s);

    // The pivot is moved to the left edge, so x = 30 is where the text starts. The level and the
    // price below do the same, which lines all three up.
    Label("Title", r, {0, 1}, {30, -34}, {300, 44}, k.title, 30, true, Color::White(), TextAnchor::MiddleLeft)
        ->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    b->_percent = Label("Level", r, {0, 1}, {30, -80}, {300, 40}, "", 26, true, HudPalette::TextDim, TextAnchor::MiddleLeft);
    b->_percent->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    b->_price = Label("Price", r, {0, 0}, {30, 44}, {260, 50}, "", 34, true, kGold, TextAnchor::MiddleLeft);
    b->_price->GetComponent<RectTransform>()->pivot = {0, 0.5f};

    Button* prev = RoundButton("ButtonPrevious", r, kCentre, {-150, 0}, 76, {0, 0, 0, 0.55f}, "<", nullptr, 40);
    prev->onClick.Subscribe(b, [b] { b->OnButtonPrevious(); });
    RectTransform* pic = Node("Preview", r, kCentre, {-20, 0}, {140, 140});
    pic->pivot = kCentre;
    b->_previewImage = AddImage(pic, Color::White());
    b->_previewImage->raycastTarget = false;
    b->_previewImage->preserveAspect = true;
    Button* next = RoundButton("ButtonNext", r, kCentre, {110, 0}, 76, {0, 0, 0, 0.55f}, ">", nullptr, 40);
    next->onClick.Subscribe(b, [b] { b->OnButtonNext(); });

    // Buy, wear and worn lie on the same spot at the same size. All three are left active here;
    // the component gets each object so that it can show the one that fits the item's state.
    const Vector2 at{-120, 0}, size{200, 84};
    Button* buy = PillButton("ButtonBuy", r, kRight, at, size, kGold, "BUY", nullptr, kDark);
    buy->onClick.Subscribe(b, [b] { b->OnButtonBuy(); });
    b->_buttonBuy = buy->gameObject();
    Button* wear = PillButton("ButtonActivate", r, kRight, at, size, HudPalette::Lob, "WEAR", nullptr);
    wear->onClick.Subscribe(b, [b] { b->OnButtonActivate(); });
    b->_buttonActivate = wear->gameObject();
    // A plain panel without a button, as there is nothing to press on a piece already worn. Half
    // the height as corner radius, 84 * 0.5 = 42, makes it match the pills.
    RectTransform* worn = Node("Activated", r, kRight, at, size);
    worn->pivot = kCentre;
    Panel(worn, {0.24f, 0.8f, 0.42f, 0.25f}, size.y * 0.5f)->raycastTarget = false;
    Label("Label", worn->transform(), kCentre, {0, 0}, size, "WORN", 28, true, HudPalette::Won);
    b->_buttonActivated = worn->gameObject();

    if (k.type == Types::Hat) {
        // Only the hat has a colour of its own; the other pieces keep their make's colours.
        RectTransform* holder = Node("HatColor", r, kBottom, {0, 6}, {840, 50});
        holder->pivot = {0.5f, 0};
        RectTransform* swatch = Node("Swatch", holder->transform(), kLeft, {450, 0}, {40, 40});
        Image* preview = Panel(swatch, Color::White(), 20);
        preview->raycastTarget = false;
        Slider* s = ColorSlider("HatColorSlider", holder->transform(), kLeft, {500, 0}, 300);
        // Measured from its left edge the slider covers 500 to 800 of the holder's 840, clear of
        // the swatch at 450.
        s->GetComponent<RectTransform>()->pivot = {0, 0.5f};
        // Set for the hat alone; in the other rows _colorPicker keeps its default, which code
        // reading it has to allow for.
        b->_colorPicker = Picker(holder->gameObject(), s, Types::Hat, preview);
    }
    return b;
}

// Three buttons choose a piece of clothing and one slider, shared by them all, sets its colour.
// The select component is given the swatches, the markers and the picker.
void BuildUniformColors(Transform* canvas) {
    RectTransform* panel = Node("UniformColorSelect", canvas, {0, 0}, {60, 60}, {760, 230});
    panel->pivot = {0, 0};
    Panel(panel, {0.03f, 0.04f, 0.07f, 0.72f}, HudPalette::CornerRadius);
    Transform* p = panel->transform();
    auto* select = panel->gameObject()->AddComponent<UniformColorSelect>();
    Label("Title", p, {0, 1}, {30, -36}, {400, 44}, "CLOTHES", 30, true, HudPalette::TextDim, TextAnchor::MiddleLeft)
        ->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    // Holds the addresses of the component's fields and a pointer to its method, so one loop can
    // fill three different sets of fields. It lives only during this function.
    struct Part {
        const char* name;
        const char* label;
        Image** icon;
        GameObject** marker;
        void (UniformColorSelect::*pick)();
    } parts[] = {{"ButtonShirt", "SHIRT", &select->_iconShirtColor, &select->_iconShirtSelectedStuff, &UniformColorSelect::OnButtonShirt},
                 {"ButtonShorts", "SHORTS", &select->_iconShortsColor, &select->_iconShortsSelectedStuff, &UniformColorSelect::OnButtonShorts},
                 {"ButtonShoes", "SHOES", &select->_iconShoesColor, &select->_iconShoesSelectedStuff, &UniformColorSelect::OnButtonShoes}};
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{130.0f + i * 250.0f, -110};
        // The marker is 12 larger than the button each way and is created first, so it lies behind
        // and shows as a rim 6 wide. The centres fall at 130, 380 and 630.
        RectTransform* marker = Node("Selected", p, {0, 1}, at, {236, 84});
        marker->pivot = kCentre;
        Panel(marker, HudPalette::Accent, 42)->raycastTarget = false;
        *parts[i].marker = marker->gameObject();
        Button* b = PillButton(parts[i].name, p, {0, 1}, at, {224, 72}, {0.12f, 0.13f, 0.17f, 1}, parts[i].label, nullptr);
        // Copied because the press comes long after the local table is gone; capturing a reference
        // to the entry would dangle.
        auto pick = parts[i].pick;
        b->onClick.Subscribe(select, [select, pick] { (select->*pick)(); });
        RectTransform* swatch = Node("Swatch", b->transform(), kLeft, {30, 0}, {34, 34});
        swatch->pivot = kCentre;
        *parts[i].icon = Panel(swatch, Color::Black(), 17);
        (*parts[i].icon)->raycastTarget = false;
    }
    Slider* s = ColorSlider("UniformColorSlider", p, {0, 0}, {30, 50}, 700);
    s->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    // Made after the loop, since the shirt's swatch must already exist to serve as preview. The
    // picker starts on the shirt.
    select->_colorPicker = Picker(panel->gameObject(), s, Types::Shirt, select->_iconShirtColor);
}

// The component sits on a host beside the window, not on the window, so hiding the window does not
// switch off the component that has to show it again.
void BuildNotification(Transform* canvas) {
    GameObject* host = GameObject::Create("NotificationWindow", canvas);
    auto* note = host->AddComponent<NotificationWindow>();
    RectTransform* root = Fill("Window", canvas);
    AddImage(root, {0, 0, 0, 0.5f});  // nothing behind takes a press while it shows
    RectTransform* panel = Node("Panel", root->transform(), kCentre, {0, 0}, {820, 360});
    panel->pivot = kCentre;
    Panel(panel, {0.03f, 0.04f, 0.07f, 0.92f}, HudPalette::CornerRadius);
    note->_notificationText = Label("Text", panel->transform(), kTop, {0, -110}, {760, 80}, "", 44);
    Button* ok = PillButton("ButtonOk", panel->transform(), kBottom, {0, 80}, {280, 96}, HudPalette::Accent, "OK", nullptr, kDark);
    ok->onClick.Subscribe(note, [note] { note->OnButtonOk(); });
    note->_window = root->gameObject();
}

// A ring drawn around a control of the interface, with a hint beside it; pressing inside the
// ring runs `onPress`. The rest of the screen is dimmed and takes no presses.
GameObject* Spotlight(Transform* canvas, const char* name, Transform* control, const std::string& hint,
                      CharacterCustomizationTutorial* tutorial, void (CharacterCustomizationTutorial::*onPress)()) {
    RectTransform* root = Fill(name, canvas);
    // Without `onPress` the layer is fully clear and lets presses through, so the real control
    // underneath can be used; the overlay is then just a pointer to it.
    AddImage(root, {0, 0, 0, onPress ? 0.4f : 0.0f})->raycastTarget = onPress != nullptr;
    // Measured once, while building. The ring does not follow the control afterwards, so its size,
    // pivot and position must be final before this is called.
    const UiRect r = control->gameObject()->GetComponent<RectTransform>()->CanvasRect();
    // The longer side plus 40 leaves a margin of 20 at both ends: a button 200 by 84 gets a ring
    // of 240.
    const float d = std::max(r.width, r.height) + 40;
    RectTransform* ring = Node("Ring", root->transform(), {0, 0}, r.center(), {d, d});
    ring->pivot = kCentre;
    AddImage(ring, HudPalette::Accent, &HudSprites::Ring)->raycastTarget = false;
    if (onPress) {
        RectTransform* hit = Node("Press", ring->transform(), kCentre, {0, 0}, {d, d});
        hit->pivot = kCentre;
        auto* b = hit->gameObject()->AddComponent<Button>();
        // The clear image is what the press lands on. The press runs the tutorial's method and not
        // the covered control's own handler, so that method has to bring about the effect.
        b->targetGraphic = AddImage(hit, Color::Clear());
        b->onClick.Subscribe(tutorial, [tutorial, onPress] { (tutorial->*onPress)(); });
    }
    // Its centre is 50 above the ring and it is 80 high, which leaves a gap of 10 between them.
    RectTransform* bubble = Node("Hint", root->transform(), {0, 0}, r.center() + Vector2{0, d * 0.5f + 50}, {560, 80});
    bubble->pivot = kCentre;
    Panel(bubble, {0.03f, 0.04f, 0.07f, 0.92f}, 40)->raycastTarget = false;
    Label("Text", bubble->transform(), kCentre, {0, 0}, {520, 70}, hint, 32, true, HudPalette::Accent)->raycastTarget = false;
    return root->gameObject();
}

void BuildTutorial(Transform* canvas, CanvasGroup* interfaceGroup, CharacterCustomizationController* shop, GameObject* back,
                   GameObject* play) {
    // Added after the shop: the walk starts once the shop's start has built the catalogue.
    auto* tutorial = GameObject::Create("CharacterCustomizationTutorial")->AddComponent<CharacterCustomizationTutorial>();
    // Needs the browsers to be in the list already; front() on an empty list is undefined.
    CharacterCustomizationButton* hat = shop->_customizationButtons.front();
    tutorial->_customizationHelmet = hat;
    tutorial->_customizationCanvasGroup = interfaceGroup;
    tutorial->_buttonBack = back;
    tutorial->_buttonFight = play;
    // A clear layer over everything built so far, which swallows presses while it is active. It
    // and the spotlights hang from the canvas and not from the shop's interface, so the group's
    // transparency does not touch them.
    RectTransform* block = Fill("TutorialOverlayBlockInteraction", canvas);
    AddImage(block, Color::Clear());
    tutorial->_tutorialOverlayBlockInteraction = block->gameObject();
    // Found by name, so the string must match the one given to the button in Browser.
    tutorial->_tutorialOverlaySelectHelmet = Spotlight(canvas, "TutorialOverlaySelectHelmet", hat->transform()->Find("ButtonNext"),
                                                       "See the next hat", tutorial, &CharacterCustomizationTutorial::OnClickSelectNextHelmet);
    tutorial->_tutorialOverlayBuyHelmet = Spotlight(canvas, "TutorialOverlayBuyHelmet", hat->_buttonBuy->transform(),
                                                    "Buy it with your gold", tutorial, &CharacterCustomizationTutorial::OnClickBuyHelmet);
    // No method is passed, so the play button itself takes the press.
    tutorial->_tutorialOverlayFight = Spotlight(canvas, "TutorialOverlayFight", play->transform(), "Now go and play!", tutorial, nullptr);
    for (GameObject* o : {tutorial->_tutorialOverlayBlockInteraction, tutorial->_tutorialOverlaySelectHelmet,
                          tutorial->_tutorialOverlayBuyHelmet, tutorial->_tutorialOverlayFight})
        o->SetActive(false);
}

// A figure at ease facing the camera, on the stage, at the stage's own scale (see below).
GameObject* Figure(const char* name, Transform* stage, float x, bool isPlayer) {
    GameObject* root = GameObject::Create(name, stage);
    // The stage multiplies its children by its own scale. Dividing size and x by the wide scale
    // cancels that: x / S * S is x again, so 0.55 ends up 0.55 from the middle on a wide screen.
    const float unscale = 1.0f / SetScaleAspect::DefaultScaleWide;
    root->transform()->SetLocalPosition({x * unscale, 0, 0});
    root->transform()->SetLocalScale(Vector3(unscale));
    // At 180 a figure faces the camera squarely; these are turned 20 degrees off it, to opposite
    // sides.
    root->transform()->SetEulerAngles({0, isPlayer ? 160.0f : 200.0f, 0});
    StickFigure::Build(root);
    auto* animation = root->AddComponent<Animation>();
    auto idle = StickFigureClips::PlayerStand();
    // Looping is set on this component's state of the clip and not on the clip, so other users of
    // the clip keep their own mode.
    animation->AddClip(idle)->wrapMode = WrapMode::Loop;
    animation->clip = idle;
    auto* visuals = GameObject::Create("Visuals", root->transform())->AddComponent<CharacterCustomizationVisuals>();
    visuals->_isPlayer = isPlayer;
    // The opponent's visuals refresh themselves at start, while the player's are handed to the
    // shop controller. Its pieces must also be told whose they are; the search includes inactive
    // ones, so hidden pieces are marked too, and it has to follow StickFigure::Build.
    if (!isPlayer) {
        visuals->_refreshOnStart = true;
        std::vector<CharacterCustomizationItemColor*> pieces;
        root->GetComponentsInChildren(pieces, true);
        for (auto* piece : pieces) piece->SetIsPlayer(false);
    }
    return root;
}

void BuildCharacterCustomizationScene() {
    // The two figures stand left of centre; the shop's panel takes the right of the screen.
    const Vector3 spot(0, 0, -9.0f);
    // Camera and target are both shifted 1.55 to the right, so the view runs straight ahead and
    // the figures at 0.55 and -0.55 appear left of the middle.
    CelebrationSet::BuildStage(spot, {1.55f, 1.6f, -5.6f}, spot + Vector3{1.55f, 1.05f, 0.0f});
    // The pair shares one stage that fits the screen's shape. On a screen narrower than 16:10
    // the interface is laid out smaller beside them, so they stand smaller too; the figures
    // are built to show at their own size at the wide scale.
    GameObject* stage = GameObject::Create("Figures");
    // Standing on the spot itself, so that a change of scale shrinks the pair towards the ground
    // between them and their feet stay down.
    stage->transform()->SetPosition(spot);
    stage->AddComponent<SetScaleAspect>();
    GameObject* player = Figure("Player", stage->transform(), 0.55f, true);
    Figure("Opponent", stage->transform(), -0.55f, false);

    GameObject* canvas = UiKit::Canvas("Canvas");
    // The whole interface under one transparency group: the first visit's walk fades it in.
    RectTransform* shopUi = Fill("ShopInterface", canvas->transform());
    auto* interfaceGroup = shopUi->gameObject()->AddComponent<CanvasGroup>();
    Transform* c = shopUi->transform();
    auto* shop = GameObject::Create("CharacterCustomizationController")->AddComponent<CharacterCustomizationController>();
    shop->characterCustomizationVisuals = player->GetComponentInChildren<CharacterCustomizationVisuals>();
    // The player's place on the stage, just above the ground; it has to move along if the 0.55
    // given to Figure changes.
    shop->_upgradeLightPosition = spot + Vector3{0.55f, 0.02f, 0};

    // Gold and name at the top left.
    RectTransform* gold = Node("Gold", c, {0, 1}, {60, -60}, {420, 96});
    gold->pivot = {0, 1};
    Panel(gold, {0, 0, 0, 0.6f}, 48);
    AddImage(Node("Coin", gold->transform(), kLeft, {24, 0}, {56, 56}), kGold, &HudSprites::Disc)->raycastTarget = false;
    shop->_textGoldCount = Label("TextGoldCount", gold->transform(), kLeft, {100, 0}, {300, 70}, "", 44, true, kGold,
                                 TextAnchor::MiddleLeft);
    shop->_textGoldCount->GetComponent<RectTransform>()->pivot = {0, 0.5f};

    RectTransform* name = Node("InputFieldName", c, {0, 1}, {60, -210}, {520, 90});
    name->pivot = {0, 1};
    Image* nameFace = Panel(name, {0, 0, 0, 0.6f}, 24);
    Label("Caption", name->transform(), {0, 1}, {24, 12}, {300, 30}, "NAME", 22, true, HudPalette::TextDim, TextAnchor::MiddleLeft)
        ->GetComponent<RectTransform>()->pivot = {0, 0};
    auto* field = name->gameObject()->AddComponent<InputField>();
    field->targetGraphic = nameFace;
    // Keeps the field at its full size while it is pressed.
    field->pressedScale = 1.0f;
    field->characterLimit = CharacterCustomizationController::NameCharacterLimit;
    field->textComponent = AddText(Fill("Text", name->transform(), 24, 0, 24, 0), "", 40);
    field->textComponent->alignment = TextAnchor::MiddleLeft;
    field->textComponent->wrap = false;
    // The text is not passed on, so the shop has to take it from the field stored in
    // _inputFieldName below.
    field->onEndEdit.Subscribe(shop, [shop](const std::string&) { shop->SaveNameInput(); });
    shop->_inputFieldName = field;

    // The shop's panel on the right.
    RectTransform* panel = Node("ShopPanel", c, {1, 0.5f}, {-50, 60}, {900, 880});
    panel->pivot = {1, 0.5f};
    shop->BackgroundPanel = Panel(panel, Color::Clear(), HudPalette::CornerRadius);
    panel->gameObject()->AddComponent<SetCharacterCustomizationPanelBackground>();
    Label("Title", panel->transform(), kTop, {0, -50}, {800, 70}, "SHOP", 56);
    // The rows start at -100, -290, -480 and -670. Each is 180 high, so they stand 10 apart and
    // the last ends at -850, inside the panel's 880.
    for (int i = 0; i < 4; ++i) shop->_customizationButtons.push_back(Browser(panel->transform(), kKinds[i], -100.0f - i * 190.0f));

    BuildUniformColors(c);
    Button* back = PillButton("ButtonBack", c, {1, 0}, {-770, 40}, {300, 96}, kQuiet, "BACK", &HudSprites::Home);
    back->onClick.Subscribe(shop, [shop] { shop->OnButtonMap(); });
    Button* play = PillButton("ButtonPlay", c, {1, 0}, {-300, 40}, {500, 96}, HudPalette::Accent, "PLAY", &HudSprites::Play, kDark);
    play->onClick.Subscribe(shop, [shop] { shop->OnButtonPlay(); });
    // Centred pivots put BACK between -920 and -620 and PLAY between -550 and -50 from the right
    // edge. This must come before BuildTutorial, which measures PLAY for its ring.
    for (Button* b : {back, play}) b->GetComponent<RectTransform>()->pivot = {0.5f, 0};

    BuildTutorial(canvas->transform(), interfaceGroup, shop, back->gameObject(), play->gameObject());

    // Drawn above the interface and the tutorial, but below the fade at 100, so the fade covers an
    // open message as well.
    GameObject* top = UiKit::Canvas("MessageCanvas", 50);
    BuildNotification(top->transform());

    GameObject* fadeCanvas = UiKit::Canvas("FadeCanvas", 100);
    // One overlay carries both clips, so the shop can run either through the single pointer it is
    // given.
    Animation* fade = FadeOverlay(fadeCanvas->transform(), "FadeToBlack", Color::Black(), {UiClips::FadeOutBlack(), UiClips::FadeBlack()}, 1.0f);
    shop->_fadeToBlack = fade;
    DisplayServices::Build();
}
}  // namespace

// The pictures come first because building the scene reads their lists. Only the builder is stored
// here; the engine runs it when the scene is loaded.
void RegisterCharacterCustomizationScene() {
    ColorBar::Register();
    RegisterItemPictures();
    Engine::Get().RegisterScene("CharacterCustomization", BuildCharacterCustomizationScene);
}
