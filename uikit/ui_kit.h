#pragma once
// Small builders the screens are made of, so every screen shares one look: nodes placed by
// anchor, rounded panels, labels with the outline that keeps them readable over the court,
// round and pill-shaped buttons.
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/mathf.h"
#include "platform/ui/text.h"

class GameObject;
class Transform;
class RectTransform;
class Image;
class Text;
class Button;
class Animation;
class AnimationClip;
struct Sprite;

namespace UiKit {
// A screen-space canvas at the 1920x1080 reference.
GameObject* Canvas(const char* name, int sortingOrder = 0);
// A UI object with a rect transform.
RectTransform* Node(const char* name, Transform* parent);
// At an anchor point of the parent, with the pivot there too.
RectTransform* Node(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size);
// Stretched over the parent, inset by the margins.
RectTransform* Fill(const char* name, Transform* parent, float left = 0, float bottom = 0, float right = 0, float top = 0);

Image* AddImage(RectTransform* rt, Color color, const Sprite* sprite = nullptr, float cornerRadius = 0.0f);
Image* Panel(RectTransform* rt, Color color, float cornerRadius);
// White bold text with a dark outline, stretched over rt.
Text* AddText(RectTransform* rt, const std::string& text, int fontSize, bool bold = true, Color color = Color::White());

// A one-line label at an anchor point of the parent (no wrapping), aligned within its box.
Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, const std::string& s, int fontSize,
            bool bold = true, Color color = Color::White(), TextAnchor align = TextAnchor::MiddleCenter);

// A round button: soft shadow, tinted face, thin light rim, and a label or an icon.
Button* RoundButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float diameter, Color face,
                    const std::string& label, const Sprite* icon = nullptr, int fontSize = 34);
// A pill-shaped button with an icon on the left and a label.
Button* PillButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, Color face,
                   const std::string& label, const Sprite* icon, Color labelColor = Color::White());
// A full-screen overlay that only its fades show (they drive its group's alpha); it never
// catches pointers.
Animation* FadeOverlay(Transform* canvas, const char* name, Color color,
                       std::initializer_list<std::shared_ptr<const AnimationClip>> clips, float startAlpha);
}  // namespace UiKit
