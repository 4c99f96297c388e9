/*
 * Turns anchors, pivot, offset and size into rectangles. LocalRect does this for one level,
 * ChildMap expresses the object's scale about its pivot, and CanvasRect chains both from the
 * canvas down to this element. Nothing is cached, so a changed field counts from the next call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins of 10 left and 30 right in a parent 200 wide give offset -10 and size delta -40;
    // LocalRect then spans 10 to 170.
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UiRect RectTransform::LocalRect(const UiRect& p) const {
    const float ax0 = p.x + p.width * anchorMin.x, ax1 = p.x + p.width * anchorMax.x;
    const float ay0 = p.y + p.height * anchorMin.y, ay1 = p.y + p.height * anchorMax.y;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

UiMap RectTransform::ChildMap(const UiRect& r) const {
    const Vector3& s = gameObject()->transform()->localScale();
    const Vector2 pv{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    // The offset keeps the pivot still: at scale 0.5 a pivot at 100 gets offset 50, and 100 * 0.5
    // + 50 is 100 again.
    return {{s.x, s.y}, pv - pv * Vector2{s.x, s.y}};
}

UiRect RectTransform::CanvasRect() const {
    // Collect the chain up to the canvas (bounded: UI trees are shallow), then lay it out
    // downwards. No allocation.
    constexpr int kMaxDepth = 32;
    const Transform* chain[kMaxDepth];
    int n = 0;
    const Transform* t = gameObject()->transform();
    const Canvas* canvas = nullptr;
    while (t && n < kMaxDepth) {
        if ((canvas = t->gameObject()->GetComponent<Canvas>())) break;
        chain[n++] = t;
        t = t->parent();
    }
    // Also taken when this element and its ancestors below the canvas number 32 or more: the walk
    // ends first.
    if (!canvas) return {};
    UiRect rect = canvas->rect();
    UiMap map;
    for (int i = n - 1; i >= 0; --i) {
        const RectTransform* rt = chain[i]->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;  // a plain object passes its parent's rectangle through
        UiRect local = rt->LocalRect(rect);
        map = map.Then(rt->ChildMap(local));  // its own scale applies to itself too
        if (i == 0) return map.Apply(local);
        rect = local;
    }
    // Reached with an empty chain, when the canvas is on this very object.
    return map.Apply(rect);
}
