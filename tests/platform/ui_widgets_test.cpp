// The UI layer on the headless backend: canvas scaling, rect layout, transparency groups and
// pointer routing with real pointer happenings fed to Input, as the SDL backend feeds them.
#include <gtest/gtest.h>

#include <deque>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/touch_joystick.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_mesh.h"
#include "tests/test_support.h"

// Gives each test a scene with one canvas, plus helpers to build elements, aim at them and count
// what they hear. Tests feed Input in screen pixels, then run a frame with Step before checking
// the outcome.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("Ui", [this] { canvas = GameObject::Create("Canvas")->AddComponent<Canvas>(); });
    }
    // Without a parent the box hangs straight off the canvas. The Image gives it a quad to draw
    // and a surface for pointers to hit. Where siblings overlap, the one created later lies on
    // top.
    RectTransform* Box(const char* name, Vector2 anchor, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        auto* rt = GameObject::Create(name, parent ? parent : canvas->transform())->AddComponent<RectTransform>();
        rt->Place(anchor, pos, size);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }
    // Screen pixels of a point of an element's rectangle (0..1 across it).
    Vector2 At(const RectTransform* rt, Vector2 f = {0.5f, 0.5f}) {
        // The fraction is not clamped, so a value past 1 aims outside the element: with the left
        // edge at 860 and a width of 200, an f.x of 3 gives 1460 canvas units, then scaled to
        // pixels.
        UiRect r = rt->CanvasRect();
        return Vector2{r.x + r.width * f.x, r.y + r.height * f.y} * canvas->scaleFactor();
    }
    struct Counts {
        int down = 0, up = 0, click = 0, drag = 0;
    };
    // The callbacks and the caller share one counter by reference, so a test can read it or zero
    // it in place.
    Counts& Listen(GameObject* o) {
        auto* t = o->AddComponent<EventTrigger>();
        Counts& c = counts.emplace_back();
        t->AddListener(EventTriggerType::PointerDown, [&c](const PointerEventData&) { ++c.down; });
        t->AddListener(EventTriggerType::PointerUp, [&c](const PointerEventData&) { ++c.up; });
        t->AddListener(EventTriggerType::PointerClick, [&c](const PointerEventData&) { ++c.click; });
        t->AddListener(EventTriggerType::Drag, [&c](const PointerEventData&) { ++c.drag; });
        return c;
    }
    Canvas* canvas = nullptr;
    // A deque, because adding at its end keeps references to earlier elements valid; a vector
    // could move them and leave the first listener's callbacks writing to freed memory.
    std::deque<Counts> counts;
};

TEST_F(UiTest, CanvasKeepsTheReferenceLayoutOnEveryScreenShape) {
    // The expected scale is the smaller of width / 1920 and height / 1080, so the reference area
    // fits whole. At 1024x768 that is min(0.533, 0.711) = 0.533, and the canvas height becomes 768
    // / 0.533 = 1440.
    struct Case {
        int w, h;
        float scale, canvasW, canvasH;
    } cases[] = {
        {1920, 1080, 1.0f, 1920, 1080},      // 16:9 at the reference
        {1280, 720, 2.0f / 3.0f, 1920, 1080},  // 16:9 smaller
        {2160, 1080, 1.0f, 2160, 1080},      // 2:1 phone: extra width
        {1024, 768, 0.5333333f, 1920, 1440}, // 4:3 tablet: extra height
        {800, 480, 0.4166667f, 1920, 1152},
    };
    for (const auto& c : cases) {
        Screen::Reset(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        UiRect r = canvas->rect();
        EXPECT_NEAR(r.width, c.canvasW, 0.5f) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.canvasH, 0.5f) << c.w << "x" << c.h;
    }
    canvas->scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0.0f;  // match the width
    Screen::Reset(1024, 768);
    EXPECT_NEAR(canvas->rect().width, 1920, 0.5f);
}

TEST_F(UiTest, AnchorsPivotsAndScalePlaceElements) {
    RectTransform* parent = Box("Parent", {0, 0}, {100, 50}, {1000, 500});
    // The parent covers x 100 to 1100 and y 50 to 550. In the second case x is 1100 - 20 - 170 =
    // 910. In the last, the anchors span the parent and sizeDelta adds to its size: 1000 - 20 =
    // 980 wide, centred on 605, so x is 605 - 490 = 115.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        UiRect want;  // canvas units
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {500, 250, 200, 100}},
        {{1, 0}, {1, 0}, {1, 0}, {-20, 30}, {170, 170}, {910, 80, 170, 170}},
        {{0, 1}, {0, 1}, {0, 1}, {36, -30}, {560, 140}, {136, 380, 560, 140}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-20, -40}, {115, 65, 980, 460}},  // stretched, inset
    };
    for (const auto& c : cases) {
        auto* rt = GameObject::Create("Child", parent->transform())->AddComponent<RectTransform>();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.pos;
        rt->sizeDelta = c.size;
        UiRect r = rt->CanvasRect();
        EXPECT_NEAR(r.x, c.want.x, 1e-3f);
        EXPECT_NEAR(r.y, c.want.y, 1e-3f);
        EXPECT_NEAR(r.width, c.want.width, 1e-3f);
        EXPECT_NEAR(r.height, c.want.height, 1e-3f);
    }
    // A parent's local scale grows it and its children about its pivot.
    RectTransform* centred = Box("Centred", {0.5f, 0.5f}, {0, 0}, {200, 100}, parent->transform());
    RectTransform* inner = Box("Inner", {0, 0}, {0, 0}, {100, 50}, centred->transform());
    // The pivot sits at (600, 300) and the inner box starts at (500, 250). Doubling the distance
    // from the pivot moves that corner to (400, 200), and the width of 100 becomes 200.
    centred->transform()->SetLocalScale({2, 2, 1});
    UiRect r = inner->CanvasRect();
    EXPECT_NEAR(r.x, 400, 1e-3f);
    EXPECT_NEAR(r.y, 200, 1e-3f);
    EXPECT_NEAR(r.width, 200, 1e-3f);
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesDownTheTree) {
    RectTransform* outer = Box("Outer", {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform* inner = Box("Inner", {0.5f, 0.5f}, {0, 0}, {200, 200}, outer->transform());
    RectTransform* leaf = Box("Leaf", {0.5f, 0.5f}, {0, 0}, {100, 100}, inner->transform());
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.3f;
    leaf->gameObject()->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf->gameObject()), 0.15f, 1e-6f);
    // What is drawn: the leaf's quad carries its colour's alpha times both groups.
    UiMesh mesh;
    UiBatcher::Build(mesh);
    ASSERT_EQ(mesh.quadCount(), 3u);
    // Four vertices make a quad and parents come before children, so 0, 4 and 8 open the three
    // quads. Alpha is a byte rounded to nearest: 0.5 * 255 = 127.5 gives 128, and 0.12 * 255 =
    // 30.6 gives 31.
    EXPECT_EQ(mesh.vertices()[0].a, 128);                      // outer: 0.5
    EXPECT_EQ(mesh.vertices()[4].a, 38);                       // inner: 0.15
    EXPECT_EQ(mesh.vertices()[8].a, 31);                       // leaf: 0.12
    inner->gameObject()->GetComponent<CanvasGroup>()->alpha = 0.0f;  // a transparent branch draws nothing
    // The reused mesh ends with one quad, not four, so Build replaces what it held. The leaf goes
    // too, because the zero multiplies down to it.
    UiBatcher::Build(mesh);
    EXPECT_EQ(mesh.quadCount(), 1u);
}

TEST_F(UiTest, PointerDownFiresOnThePressAndSlidingOffDoesNotCancelIt) {
    RectTransform* button = Box("Button", {0.5f, 0.5f}, {0, 0}, {200, 200});
    Counts& c = Listen(button->gameObject());
    Input::TouchDown(0, At(button));
    Step(1);
    EXPECT_EQ(c.down, 1);  // on the press, before any release
    EXPECT_EQ(c.click, 0);
    // The drag goes to the object that took the press, and so does the release. A click also needs
    // the pointer to be over that object when it lifts.
    Input::TouchMove(0, At(button, {3, 3}));  // off the button
    Step(1);
    EXPECT_EQ(c.drag, 1);
    Input::TouchUp(0, At(button, {3, 3}));
    Step(1);
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(c.click, 0);  // released elsewhere: no click
    // Press and release arrive within one frame; both must be handled, in order, or a quick tap
    // would be lost.
    Input::TouchDown(0, At(button));
    Input::TouchUp(0, At(button));
    Step(1);
    EXPECT_EQ(c.click, 1);
}

TEST_F(UiTest, TwoFingersKeepTheirOwnTargets) {
    RectTransform* left = Box("Left", {0, 0}, {0, 0}, {600, 600});
    RectTransform* right = Box("Right", {1, 0}, {0, 0}, {600, 600});
    Counts& l = Listen(left->gameObject());
    Counts& r = Listen(right->gameObject());
    Input::TouchDown(0, At(left));
    Step(1);
    // The boxes do not overlap. Finger 1 goes down in the same frame in which finger 0 moves onto
    // its target, so the ids have to keep the two apart.
    Input::TouchDown(1, At(right));
    Input::TouchMove(0, At(right));  // the first finger wanders over the other target
    Step(1);
    EXPECT_EQ(l.down, 1);
    EXPECT_EQ(r.down, 1);
    EXPECT_EQ(l.drag, 1);  // its moves still go to where it went down
    EXPECT_EQ(r.drag, 0);
    Input::TouchUp(1, At(right));
    Step(1);
    EXPECT_EQ(r.click, 1);
    EXPECT_EQ(l.up, 0);  // the first finger is still down
    // Having wandered off does not spoil the click: the finger is back over its own target when it
    // lifts.
    Input::TouchUp(0, At(left));
    Step(1);
    EXPECT_EQ(l.click, 1);
}

TEST_F(UiTest, DisabledControlsRefusePointers) {
    RectTransform* rt = Box("Button", {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe(this, [&] { ++clicks; });
    Counts& c = Listen(rt->gameObject());
    struct Case {
        bool interactable, groupInteractable;
        int clicks;
    } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    for (const auto& k : cases) {
        clicks = 0;
        // Assigning through the reference zeroes the counter the callbacks write to; a new
        // variable would leave them counting elsewhere.
        c = Counts{};
        button->SetInteractable(k.interactable);
        group->interactable = k.groupInteractable;
        Input::TouchDown(0, At(rt));
        Input::TouchUp(0, At(rt));
        Step(1);
        EXPECT_EQ(clicks, k.clicks);
        EXPECT_EQ(c.down, k.clicks) << "the object's other listeners are refused too";
    }
}

TEST_F(UiTest, OnlyActiveVisibleElementsTakePointersTopmostFirst) {
    RectTransform* below = Box("Below", {0.5f, 0.5f}, {0, 0}, {300, 300});
    RectTransform* above = Box("Above", {0.5f, 0.5f}, {0, 0}, {300, 300});  // later: drawn on top
    Counts& b = Listen(below->gameObject());
    Counts& a = Listen(above->gameObject());
    // Both boxes cover the same area, so this aims at the two of them. Releasing within the frame
    // leaves no finger down to affect the next press.
    auto press = [&] {
        Input::TouchDown(0, At(below));
        Input::TouchUp(0, At(below));
        Step(1);
    };
    press();
    EXPECT_EQ(a.down, 1);
    EXPECT_EQ(b.down, 0);
    above->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;  // invisible: passes through
    press();
    EXPECT_EQ(b.down, 1);
    // Visible again, so that the next press passes through because of the inactive object and
    // nothing else.
    above->gameObject()->GetComponent<CanvasGroup>()->alpha = 1.0f;
    above->gameObject()->SetActive(false);
    press();
    EXPECT_EQ(b.down, 2);
    EXPECT_EQ(a.down, 1);
    // A graphic that catches no pointers lets them through to what lies under it.
    above->gameObject()->SetActive(true);
    above->gameObject()->GetComponent<Image>()->raycastTarget = false;
    press();
    EXPECT_EQ(b.down, 3);
}

TEST_F(UiTest, PointerDownTriggerAddedAtRunTime) {
    RectTransform* rt = Box("Button", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // A full tap before any listener exists: having handled the object once must not keep a later
    // trigger from being found.
    Input::TouchDown(0, At(rt));
    Input::TouchUp(0, At(rt));
    Step(1);
    Counts& c = Listen(rt->gameObject());  // bound after the scene was built, as the HUD binds shots
    Input::TouchDown(0, At(rt));
    Step(1);
    EXPECT_EQ(c.down, 1);
}

TEST_F(UiTest, InputFieldKeepsToItsCharacterLimit) {
    RectTransform* rt = Box("Field", {0.5f, 0.5f}, {0, 0}, {400, 80});
    auto* field = rt->gameObject()->AddComponent<InputField>();
    // The text's box has an Image too and covers the whole field, so the tap below lands on this
    // child. The field still gains focus, so the press reaches the control on the parent.
    field->textComponent = Box("Text", {0.5f, 0.5f}, {0, 0}, {400, 80}, rt->transform())->gameObject()->AddComponent<Text>();
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.Subscribe(this, [&](const std::string& s) { ended = s; });
    // Text that arrives without focus is dropped, not kept to appear ahead of the first typed
    // case.
    Input::AddText("typed before focus");
    Step(1);
    EXPECT_EQ(field->text(), "");
    Input::TouchDown(0, At(rt));
    Input::TouchUp(0, At(rt));
    Step(1);
    ASSERT_TRUE(field->isFocused());
    // The cases build on each other: with ab present and a limit of 4, cdef is cut to cd, not
    // refused whole, and x then finds no room.
    struct Case {
        const char* typed;
        const char* want;
    } cases[] = {{"ab", "ab"}, {"cdef", "abcd"}, {"x", "abcd"}};
    for (const auto& c : cases) {
        Input::AddText(c.typed);
        Step(1);
        EXPECT_EQ(field->text(), c.want) << c.typed;
    }
    Input::SetKey(KeyCode::Backspace, true);
    Step(1);
    Input::SetKey(KeyCode::Backspace, false);
    EXPECT_EQ(field->text(), "abc");
    // The limit counts code points: abc leaves room for one, so the first letter goes in whole,
    // making 4 characters in 5 bytes. A limit in bytes could split the letter and leave invalid
    // UTF-8.
    Input::AddText("\xC3\xA9\xC3\xA8");  // two code points, four bytes: one fits
    Step(1);
    EXPECT_EQ(field->text(), "abc\xC3\xA9");
    Input::SetKey(KeyCode::Return, true);
    Step(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "abc\xC3\xA9");
}

TEST_F(UiTest, ToggleFlipsAndSliderFollowsThePointer) {
    RectTransform* t = Box("Toggle", {0.25f, 0.5f}, {0, 0}, {100, 100});
    auto* toggle = t->gameObject()->AddComponent<Toggle>();
    toggle->graphic = Box("Check", {0.5f, 0.5f}, {0, 0}, {50, 50}, t->transform())->gameObject();
    Step(1);
    EXPECT_FALSE(toggle->graphic->activeSelf());
    Input::TouchDown(0, At(t));
    Input::TouchUp(0, At(t));
    Step(1);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->activeSelf());

    RectTransform* s = Box("Slider", {0.5f, 0.25f}, {0, 0}, {800, 60});
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    float heard = -1;
    slider->onValueChanged.Subscribe(this, [&](float v) { heard = v; });
    // The press itself sets the value, before any drag: 0.74 of the way from 0 to 10 is 7.4, which
    // becomes 7 in whole numbers.
    Input::TouchDown(0, At(s, {0.74f, 0.5f}));
    Step(1);
    EXPECT_EQ(slider->value(), 7.0f);
    Input::TouchMove(0, At(s, {2.0f, 0.5f}));  // dragged past the end: clamped
    Step(1);
    EXPECT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(heard, 10.0f);
}

TEST_F(UiTest, JoystickDeflectionFeedsTheVirtualAxes) {
    RectTransform* zone = Box("Zone", {0, 0}, {0, 0}, {700, 600});
    auto* ring = GameObject::Create("Ring", zone->transform())->AddComponent<RectTransform>();
    ring->Place({0, 0}, {250, 240}, {290, 290});
    // Set after Place, which also sets the pivot; the ring's middle, not its corner, now sits at
    // (250, 240).
    ring->pivot = {0.5f, 0.5f};
    auto* knob = GameObject::Create("Knob", ring->transform())->AddComponent<RectTransform>();
    auto* stick = zone->gameObject()->AddComponent<TouchJoystick>();
    stick->ring = ring;
    stick->knob = knob;
    stick->radius = 100;
    stick->deadZone = 0.1f;
    const float s = canvas->scaleFactor();
    const Vector2 centre = ring->CanvasRect().center() * s;
    // The push is the offset over the radius, capped at 1, with the part beyond the dead zone
    // stretched to the full range: 55 gives (0.55 - 0.1) / 0.9 = 0.5. The offset (60, 80) has
    // length 100, a full push split into 0.6 and 0.8.
    struct Case {
        Vector2 offset;  // canvas units from the ring's centre
        float h, v;
    } cases[] = {
        {{100, 0}, 1, 0}, {{0, -250}, 0, -1}, {{5, 5}, 0, 0},  // inside the dead zone
        {{55, 0}, 0.5f, 0}, {{60, 80}, 0.6f, 0.8f},
    };
    for (const auto& c : cases) {
        Input::SetMouseButton(0, true, centre);  // the mouse works it as one finger
        Input::SetMousePosition(centre + c.offset * s);
        Step(1);
        EXPECT_NEAR(Input::GetVirtualAxis("Horizontal"), c.h, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(Input::GetVirtualAxis("Vertical"), c.v, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_LE(glm::length(knob->anchoredPosition), 100.0f + 1e-3f);
        Input::SetMouseButton(0, false, centre + c.offset * s);
        Step(1);
        EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0.0f);
        EXPECT_EQ(Input::GetVirtualAxis("Vertical"), 0.0f);
    }
    // Held when the joystick goes away (the pause screen hides the HUD): the axes return to 0.
    Input::TouchDown(3, centre + Vector2{100, 0} * s);
    // The press alone deflects the stick, since the offset is taken from the ring's centre, not
    // from where the finger went down.
    Step(1);
    EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 1.0f);
    // No frame runs before the check: deactivation itself has to clear the axis, or the last
    // deflection would stay in force.
    zone->gameObject()->SetActive(false);
    EXPECT_EQ(Input::GetVirtualAxis("Horizontal"), 0.0f);
}
