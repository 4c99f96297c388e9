/*
 * Turns pointer events into calls on listeners. A press is hit-tested once to choose its object,
 * whose enabled listeners are stored under the pointer's id; moves and the release then go to
 * those listeners wherever the pointer is. Listeners are raw pointers, kept valid by their
 * destructor, which takes them out of the table and the selection.
 */
#include "platform/ui/ui_event_system.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

IPointerHandler::~IPointerHandler() { UiEventSystem::Forget(this); }

namespace {
// Reverse draw order: children last to first (each reversed), then the object itself, so the
// first hit is the topmost.
Graphic* HitIn(const Transform* t, Vector2 p) {
    const GameObject* o = t->gameObject();
    if (!o->activeSelf()) return nullptr;
    // A group that lets pointers through, or is as good as transparent, hides its whole branch
    // from the test, not just its own object.
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>())
        if (g->enabled() && (!g->blocksRaycasts || g->alpha <= 0.001f)) return nullptr;
    const auto& kids = t->children();
    for (size_t i = kids.size(); i-- > 0;)
        if (Graphic* hit = HitIn(kids[i], p)) return hit;
    Graphic* g = o->GetComponent<Graphic>();
    if (!g || !g->enabled() || !g->raycastTarget) return nullptr;
    const RectTransform* rt = o->GetComponent<RectTransform>();
    return rt && rt->CanvasRect().Contains(p) ? g : nullptr;
}

// Disabled listeners count too, so an object whose listeners are all off still takes the press,
// and no ancestor gets it.
bool Listens(const GameObject* o) {
    for (const auto& c : o->components())
        if (!c->destroyed() && dynamic_cast<IPointerHandler*>(c.get())) return true;
    return false;
}

// A pressed object ignores pointers while its control or a group above it is switched off.
bool Accepts(const GameObject* o) {
    if (const Selectable* s = o->GetComponent<Selectable>())
        if (!s->IsInteractable()) return false;
    return CanvasGroup::Interactable(o);
}
}  // namespace

UiEventSystem& UiEventSystem::Get() {
    // Never destroyed: listeners may still end after static destruction began.
    static UiEventSystem* instance = [] {
        auto* s = new UiEventSystem();
        Engine::Get().AddSystem(s);
        _instance = s;
        return s;
    }();
    return *instance;
}

Graphic* UiEventSystem::Raycast(Vector2 screen) const {
    const auto& canvases = Canvas::active();
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas* c = canvases[i];
        if (!c->gameObject()->activeInHierarchy()) continue;
        if (Graphic* g = HitIn(c->transform(), c->ScreenToCanvas(screen))) return g;
    }
    return nullptr;
}

// Only the topmost graphic is considered: when nothing from it up to the root listens, the press
// is lost rather than passed to a graphic underneath. A label inside a listening button resolves
// to the button.
GameObject* UiEventSystem::PressTarget(Vector2 screen) const {
    Graphic* g = Raycast(screen);
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (Listens(t->gameObject())) return t->gameObject();
    return nullptr;
}

void UiEventSystem::OnInput() {
    for (const PointerEvent& e : Input::pointerEvents()) {
        // The id indexes the press table, so ids outside 0 to 15 are dropped.
        if (e.pointerId < 0 || e.pointerId >= kMaxPointers) continue;
        switch (e.type) {
            case PointerEvent::Type::Down: Down(e.pointerId, e.position); break;
            case PointerEvent::Type::Move: Move(e.pointerId, e.position); break;
            case PointerEvent::Type::Up: Up(e.pointerId, e.position); break;
        }
    }
}

PointerEventData UiEventSystem::Data(int id, const Press& p, Vector2 screen) const {
    PointerEventData d;
    d.pointerId = id;
    d.canvas = p.canvas;
    d.position = p.canvas ? p.canvas->ScreenToCanvas(screen) : screen;
    d.pressPosition = p.pressPosition;
    // Relative to the last stored position, which the caller must update afterwards: from x = 100
    // to x = 108 gives 8.
    d.delta = d.position - p.last;
    return d;
}

void UiEventSystem::Down(int id, Vector2 screen) {
    Press& p = _press[id];
    if (p.down) Up(id, screen);  // a lost release: end the old press first
    p = Press{};
    GameObject* target = PressTarget(screen);
    // Runs before the target is accepted or refused, so a press on empty space or on a
    // switched-off control also ends the selection. A press on the selected listener's own object
    // keeps it.
    if (_selected) {
        bool same = false;
        if (target)
            for (const auto& c : target->components()) same |= dynamic_cast<IPointerHandler*>(c.get()) == _selected;
        if (!same) {
            IPointerHandler* old = _selected;
            // Cleared before the call, so a selection made inside OnDeselect is not overwritten.
            _selected = nullptr;
            old->OnDeselect();
        }
    }
    if (!target || !Accepts(target)) return;
    for (const auto& c : target->components()) {
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        if (h && !c->destroyed() && c->enabled() && p.count < kMaxListeners) p.listeners[p.count++] = h;
    }
    p.down = true;
    p.object = target;
    // No break on a match: the outermost canvas wins, and positions are given in its units.
    for (Transform* t = target->transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) p.canvas = c;
    // The entry's last position is still zero here, so the computed delta would be the whole
    // position; the first event therefore gets its own zero delta and press position.
    const PointerEventData d = Data(id, p, screen);
    p.pressPosition = p.last = d.position;
    PointerEventData first = d;
    first.pressPosition = d.position;
    first.delta = {0, 0};
    first.pointerOver = true;
    for (int i = 0; i < p.count; ++i)
        if (p.listeners[i]) p.listeners[i]->OnPointerDown(first);
}

void UiEventSystem::Move(int id, Vector2 screen) {
    Press& p = _press[id];
    if (!p.down) return;
    PointerEventData d = Data(id, p, screen);
    // Drags continue off the object; this flag tells listeners whether the pointer is still on it.
    d.pointerOver = PressTarget(screen) == p.object;
    p.last = d.position;
    for (int i = 0; i < p.count; ++i)
        if (p.listeners[i]) p.listeners[i]->OnDrag(d);
}

void UiEventSystem::Up(int id, Vector2 screen) {
    Press& p = _press[id];
    if (!p.down) return;
    PointerEventData d = Data(id, p, screen);
    d.pointerOver = PressTarget(screen) == p.object;
    // The press stays in the table through the callbacks, so a listener that ends another
    // is forgotten there before its turn comes.
    for (int i = 0; i < p.count; ++i)
        if (p.listeners[i]) p.listeners[i]->OnPointerUp(d);
    // A click needs the release to land on the pressed object. That was decided before the
    // OnPointerUp calls, so a listener that hides the object there does not cancel the click.
    if (d.pointerOver)
        for (int i = 0; i < p.count; ++i)
            if (p.listeners[i]) p.listeners[i]->OnPointerClick(d);
    p = Press{};
}

void UiEventSystem::Forget(IPointerHandler* h) {
    if (!_instance) return;
    UiEventSystem& self = *_instance;
    // Slots are emptied, not closed up, so a callback loop running over them by index skips
    // nobody.
    for (Press& p : self._press)
        for (int i = 0; i < p.count; ++i)
            if (p.listeners[i] == h) p.listeners[i] = nullptr;
    if (self._selected == h) self._selected = nullptr;
}

// Listeners are told nothing: no release, click or deselect follows.
void UiEventSystem::ReleaseAll() {
    _press.fill(Press{});
    _selected = nullptr;
}
