/*
 * Builds UI pieces in code by creating game objects, adding components and filling in their
 * fields. Everything rests on the two-argument Node, which makes an object with a rect transform;
 * the placed Node and Fill then size it, and AddImage and AddText put a graphic on it. The button
 * builders stack such children under one root and return the Button component, while FadeOverlay
 * returns the Animation that its caller plays. No state is kept between calls.
 */
#include "uikit/ui_kit.h"

#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

GameObject* UiKit::Canvas(const char* name, int sortingOrder) {
    GameObject* o = GameObject::Create(name);
    // The leading :: is needed because inside this function plain Canvas names the function
    // itself, not the component type.
    auto* c = o->AddComponent<::Canvas>();
    c->sortingOrder = sortingOrder;
    return o;
}

RectTransform* UiKit::Node(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

RectTransform* UiKit::Node(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    RectTransform* rt = Node(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

// Margins count inward from the parent's edges, so a negative one pushes that side outside the
// parent.
RectTransform* UiKit::Fill(const char* name, Transform* parent, float left, float bottom, float right, float top) {
    RectTransform* rt = Node(name, parent);
    rt->Stretch(left, bottom, right, top);
    return rt;
}

Image* UiKit::AddImage(RectTransform* rt, Color color, const Sprite* sprite, float cornerRadius) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    img->cornerRadius = cornerRadius;
    return img;
}

Image* UiKit::Panel(RectTransform* rt, Color color, float cornerRadius) {
    Image* img = AddImage(rt, color, nullptr, cornerRadius);
    return img;
}

Text* UiKit::AddText(RectTransform* rt, const std::string& text, int fontSize, bool bold, Color color) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    t->color = color;
    // Large text gets a heavier outline: size 40 takes 2.5, size 39 takes 2.0.
    t->outlineWidth = fontSize >= 40 ? 2.5f : 2.0f;
    return t;
}

Text* UiKit::Label(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& s,
                   int fontSize, bool bold, Color color, TextAnchor align) {
    Text* t = AddText(Node(name, parent, anchor, pos, size), s, fontSize, bold, color);
    t->alignment = align;
    t->wrap = false;
    return t;
}

Button* UiKit::RoundButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float diameter,
                           Color face, const std::string& label, const Sprite* icon, int fontSize) {
    RectTransform* root = Node(name, parent, anchor, position, {diameter, diameter});
    // Node leaves the pivot at the anchor; centring it makes position refer to the button's middle
    // whichever anchor is used.
    root->pivot = {0.5f, 0.5f};
    // Children are created from back to front, starting with the shadow. At diameter 100 it is 125
    // across and sits 6 lower, so it shows around the face and mostly below it.
    RectTransform* shadow = Node("Shadow", root->transform(), {0.5f, 0.5f}, {0, -diameter * 0.06f},
                                 {diameter * 1.25f, diameter * 1.25f});
    // Decorative layers give up raycasts so that they don't take pointers meant for the face.
    AddImage(shadow, {0, 0, 0, 0.45f}, &HudSprites::SoftDisc)->raycastTarget = false;
    Image* faceImg = AddImage(Fill("Face", root->transform()), face, &HudSprites::Disc);
    // A lighter upper half gives the face some volume.
    RectTransform* gloss = Node("Gloss", root->transform(), {0.5f, 0.5f}, {0, diameter * 0.17f}, {diameter * 0.78f, diameter * 0.5f});
    AddImage(gloss, {1, 1, 1, 0.14f}, &HudSprites::Disc)->raycastTarget = false;
    AddImage(Fill("Rim", root->transform(), 3, 3, 3, 3), {1, 1, 1, 0.55f}, &HudSprites::Ring)->raycastTarget = false;
    // Icon and label are tested separately: a null icon or an empty label adds no child, and
    // passing both centres the text over the icon.
    if (icon) {
        RectTransform* ic = Node("Icon", root->transform(), {0.5f, 0.5f}, {0, 0}, {diameter * 0.5f, diameter * 0.5f});
        AddImage(ic, Color::White(), icon)->raycastTarget = false;
    }
    if (!label.empty()) AddText(Fill("Label", root->transform()), label, fontSize);
    auto* b = root->gameObject()->AddComponent<Button>();
    b->targetGraphic = faceImg;
    return b;
}

Button* UiKit::PillButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, Color face,
                          const std::string& label, const Sprite* icon, Color labelColor) {
    RectTransform* root = Node(name, parent, anchor, position, size);
    root->pivot = {0.5f, 0.5f};
    // Negative insets let the shadow stick out 6 at each side and 12 below, while the positive top
    // inset keeps it 2 short of the upper edge.
    RectTransform* shadow = Fill("Shadow", root->transform(), -6, -12, -6, 2);
    AddImage(shadow, {0, 0, 0, 0.35f}, nullptr, size.y * 0.5f + 6)->raycastTarget = false;
    // A radius of half the height turns the short ends into semicircles.
    Image* faceImg = Panel(Fill("Face", root->transform()), face, size.y * 0.5f);
    Panel(Fill("Gloss", root->transform(), 10, size.y * 0.5f, 10, 6), {1, 1, 1, 0.12f}, size.y * 0.25f)->raycastTarget = false;
    // Left inset of the label when there is no icon, equal to the fixed 24 on the right.
    float textLeft = 24;
    if (icon) {
        RectTransform* ic = Node("Icon", root->transform(), {0, 0.5f}, {size.y * 0.3f, 0}, {size.y * 0.5f, size.y * 0.5f});
        ic->pivot = {0, 0.5f};
        AddImage(ic, labelColor, icon)->raycastTarget = false;
        // The label starts where the icon ends: at height 80 the icon begins at 24 and is 40 wide,
        // so the text begins at 64.
        textLeft = size.y * 0.8f;
    }
    // Font size follows the height and the cast drops the fraction: height 80 gives 25.6, hence
    // 25.
    Text* t = AddText(Fill("Label", root->transform(), textLeft, 0, 24, 0), label, static_cast<int>(size.y * 0.32f), true, labelColor);
    // Must come after AddText, which sets an outline of its own. White sums to 3 and keeps it; a
    // colour such as 0.2, 0.2, 0.3 sums to 0.7 and loses it. Alpha isn't counted.
    if (labelColor.r + labelColor.g + labelColor.b < 1.5f) t->outlineWidth = 0;  // dark text on a light face
    auto* b = root->gameObject()->AddComponent<Button>();
    b->targetGraphic = faceImg;
    return b;
}

Animation* UiKit::FadeOverlay(Transform* canvas, const char* name, Color color,
                              std::initializer_list<std::shared_ptr<const AnimationClip>> clips, float startAlpha) {
    RectTransform* rt = Fill(name, canvas);
    AddImage(rt, color)->raycastTarget = false;
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    // This alpha holds until a clip is played, since automatic play is turned off below.
    group->alpha = startAlpha;
    group->blocksRaycasts = false;
    auto* anim = rt->gameObject()->AddComponent<Animation>();
    anim->playAutomatically = false;
    for (const auto& c : clips) anim->AddClip(c);
    return anim;
}
