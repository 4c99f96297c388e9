/*
 * Projects the target's position through the main camera after the frame's updates and converts
 * the result to canvas units for the element. Start looks up the rect and canvas once and places
 * the element straight away; if either is absent, LateUpdate does nothing.
 */
#include "uikit/follow_world_point.h"

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

void FollowWorldPoint::Start() {
    _rect = GetComponent<RectTransform>();
    // Climbs from the parent and stops at the nearest ancestor with a Canvas; one on this object
    // itself is not considered.
    for (Transform* t = transform()->parent(); t && !_canvas; t = t->parent()) _canvas = t->gameObject()->GetComponent<Canvas>();
    // Both anchors go to the lower left, so anchoredPosition is measured from the corner the
    // projected point is counted from.
    if (_rect) _rect->SetAnchors({0, 0}, {0, 0});
    LateUpdate();
}

void FollowWorldPoint::LateUpdate() {
    Camera* camera = Camera::main();
    if (!_rect || !_canvas || !target || !camera) return;
    const Vector2 screen = Canvas::screenSize();
    const Vector3 p = camera->WorldToScreenPoint(target->position() + worldOffset, static_cast<int>(screen.x),
                                                 static_cast<int>(screen.y));
    if (p.z <= 0.0f) return;  // behind the camera: keep the last place
    _rect->anchoredPosition = _canvas->ScreenToCanvas({p.x, p.y}) + canvasOffset;
}
