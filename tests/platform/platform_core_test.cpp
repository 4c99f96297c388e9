/*
 * Checks the base the game code stands on: rotation maths, random numbers, transforms, component
 * lifecycle, delayed calls, scene changes, events and the object factory. The lifecycle tests
 * attach a recording component, advance the engine by frames and compare the shared call log with
 * the expected order. That log is global and is emptied before each fixture test, and again inside
 * a test where earlier calls would blur the result. Much of what is checked is timing: what
 * happens at once, what waits for the next frame and what waits for the end of the current one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/mathf.h"
#include "platform/random.h"
#include "tests/test_support.h"

namespace {
// One log for all recorders, so the order of calls between different objects can be checked too.
std::vector<std::string> g_calls;

// Lifecycle calls go to the log as "tag.Method". Update and FixedUpdate only count, so the last
// log entry stays the latest lifecycle event or Ping however many frames have run.
class Recorder : public Component {
public:
    // Read at the moment of each call, so a test that wants its own tag in the Awake entry must
    // set it before Awake runs.
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
    // The time is part of the entry, so the tests search for "Ping" rather than compare the whole
    // text.
    void Ping() { g_calls.push_back(tag + ".Ping@" + FormatFloat(Time::timeSinceLevelLoad)); }
    void Tick() { ++ticks; }
    void ScheduleZero() { Invoke(&Recorder::Ping, 0.0f); }
    int updates = 0, fixedUpdates = 0, ticks = 0;
};
}  // namespace

class PlatformCore : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so that anything logged during it is dropped as well.
        g_calls.clear();
    }
};

// Different angle triples can describe one rotation, so the test compares the rotations before and
// after, not the numbers. The last check shows the wrapping of negative angles: -10 comes back as
// 350.
TEST(MathTest, EulerRoundTripsInZXYOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 0}, {45, 180, 270}, {0, 350, 0}};
    for (const Vector3& e : cases) {
        Vector3 back = Quat::ToEuler(Quat::Euler(e));
        Quaternion a = Quat::Euler(e), b = Quat::Euler(back);
        EXPECT_LT(Quat::Angle(a, b), 0.05f) << e.x << "," << e.y << "," << e.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    EXPECT_NEAR(Quat::ToEuler(Quat::Euler(0, -10, 0)).y, 350.0f, 1e-3f);
}

// A quarter turn about y takes +z to +x. A pitch of 30 gives a forward y of -sin(30) = -0.5, below
// the limit of -0.4. LookRotation gets a vector that is not of unit length and still yields a
// heading of 45.
TEST(MathTest, HeadingsTurnForwardTowardThePlayersRight) {
    Vector3 f = Quat::Euler(0, 90, 0) * Vec3::forward;
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
    // The opponent's (0, 180, 0) faces the player, toward -z.
    EXPECT_NEAR((Quat::Euler(0, 180, 0) * Vec3::forward).z, -1.0f, 1e-5f);
    // Pitching forward by +x looks down.
    EXPECT_LT((Quat::Euler(30, 0, 0) * Vec3::forward).y, -0.4f);
    Quaternion look = Quat::LookRotation(Vector3(1, 0, 1));
    EXPECT_NEAR(Quat::ToEuler(look).y, 45.0f, 1e-3f);
}

// A step of 5 over a distance of 1 stops at the target. Slerp treats 7 as 1 and -1 as 0, so each
// result is one of the two ends.
TEST(MathTest, MoveTowardsNeverOvershootsAndSlerpClamps) {
    EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {1, 0, 0}, 5.0f), Vector3(1, 0, 0));
    EXPECT_NEAR(Vec3::MoveTowards({0, 0, 0}, {10, 0, 0}, 2.0f).x, 2.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(3.0f, 1.0f, 0.5f), 2.5f);
    Quaternion a = Quat::identity, b = Quat::Euler(0, 90, 0);
    EXPECT_LT(Quat::Angle(Quat::Slerp(a, b, 7.0f), b), 0.01f);
    EXPECT_LT(Quat::Angle(Quat::Slerp(a, b, -1.0f), a), 0.01f);
}

// The same seed must repeat the floats bit for bit, hence the exact comparison. The integer range
// leaves out its upper bound, while the float range may reach it.
TEST(RandomTest, RangesAndRepeatability) {
    Random::InitState(7);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    Random::InitState(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[static_cast<size_t>(i)]);
    bool sawZero = false, sawTwo = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawZero |= v == 0;
        sawTwo |= v == 2;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawZero && sawTwo);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST_F(PlatformCore, TransformParentingKeepsWorldPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({1, 2, 3});
    parent->transform()->SetEulerAngles({0, 90, 0});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetPosition({1, 2, 5});
    child->transform()->SetParent(parent->transform());
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(1, 2, 5)), 0.0f, 1e-5f);
    // Two units along world +z is two units along the parent's -x after its quarter turn.
    EXPECT_NEAR(child->transform()->localPosition().x, -2.0f, 1e-5f);
    // The child's local offset of (-2, 0, 0) stays as it is. Under the parent's quarter turn it
    // points along world +z, so moving the parent to the origin puts the child at (0, 0, 2).
    parent->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(glm::distance(child->transform()->position(), Vector3(0, 0, 2)), 0.0f, 1e-5f);
    EXPECT_EQ(parent->transform()->Find("child"), child->transform());
    EXPECT_EQ(parent->transform()->Find("nope"), nullptr);
    GameObject* grand = GameObject::Create("grand", child->transform());
    EXPECT_EQ(parent->transform()->Find("child/grand"), grand->transform());
}

// Awake and OnEnable have run by the time the scene is built, while Start waits for the first
// frame. SetActive and SetEnabled log their calls immediately, whereas Destroy waits for the end
// of the frame and then disables before it destroys.
TEST_F(PlatformCore, LifecycleOrderAndActivation) {
    LoadScene("Lifecycle", [] {
        GameObject* a = GameObject::Create("a");
        a->AddComponent<Recorder>()->tag = "a";  // the tag is set before Awake: the build wakes it
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Step(1);
    EXPECT_EQ(g_calls.back(), "a.Start");
    // The pointer is kept because Find no longer returns the object once it is inactive.
    auto* r = GameObject::Find("a")->GetComponent<Recorder>();
    EXPECT_EQ(r->updates, 1);

    GameObject::Find("a")->SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    EXPECT_EQ(GameObject::Find("a"), nullptr);  // inactive objects are not found
    Step(3);
    EXPECT_EQ(r->updates, 1);
    r->gameObject()->SetActive(true);
    EXPECT_EQ(g_calls.back(), "a.OnEnable");
    r->SetEnabled(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    r->SetEnabled(true);
    GameObject::Destroy(r->gameObject());
    EXPECT_NE(g_calls.back(), "a.OnDestroy");  // not before the end of the frame
    Step(1);
    EXPECT_EQ(g_calls[g_calls.size() - 2], "a.OnDisable");
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
}

// Adding a component to an inactive object logs nothing; Awake is held back until the first
// activation and then runs just before OnEnable.
TEST_F(PlatformCore, ComponentOnInactiveObjectWakesWhenActivated) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    o->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    (void)r;
}

TEST_F(PlatformCore, PhysicsStepsFollowScaledTime) {
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    Step(50, 0.02f);
    EXPECT_EQ(r->fixedUpdates, 50);
    Time::timeScale = 0.0f;
    Step(50, 0.02f);
    EXPECT_EQ(r->fixedUpdates, 50);
    EXPECT_EQ(r->updates, 100);  // frames still run while paused
    Time::timeScale = 1.0f;
    // The frame counts as 0.333 s, which holds 16 whole steps of 0.02 s, so the counter goes from
    // 50 to 66. Unclamped, 5 s would call for 250 steps.
    Engine::Get().Frame(5.0f);  // a stall is clamped to a third of a second
    EXPECT_NEAR(Time::deltaTime, 0.333f, 1e-6f);
    EXPECT_EQ(r->fixedUpdates, 66);
}

// At 0.45 s neither call is due, the paused ten seconds add nothing, and the next 0.1 s brings the
// clock to 0.55 and releases both.
TEST_F(PlatformCore, DelayedCallsRunOnTheGameClockAndCancelByFunction) {
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    r->Invoke(&Recorder::Ping, 0.5f);
    r->Invoke(&Recorder::Ping, 0.5f);  // two pending calls of one function run independently
    EXPECT_TRUE(r->IsInvoking(&Recorder::Ping));
    EXPECT_FALSE(r->IsInvoking(&Recorder::Tick));
    StepSeconds(0.45f);
    EXPECT_TRUE(g_calls.empty() || g_calls.back().find("Ping") == std::string::npos);
    Time::timeScale = 0.0f;
    StepSeconds(10.0f);  // paused: nothing becomes due
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 0);
    Time::timeScale = 1.0f;
    StepSeconds(0.1f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 2);

    // With no delay and a 0.1 s interval, calls are due at 0, 0.1, 0.2, 0.3 and 0.4, so half a
    // second gives at least five.
    r->InvokeRepeating(&Recorder::Tick, 0.0f, 0.1f);
    r->Invoke(&Recorder::Ping, 1.0f);
    StepSeconds(0.5f);
    EXPECT_GE(r->ticks, 5);
    // Cancelling goes by function: Tick stops, but the Ping waiting on the same component still
    // runs and brings the total to three.
    r->CancelInvoke(&Recorder::Tick);
    int ticks = r->ticks;
    StepSeconds(1.0f);
    EXPECT_EQ(r->ticks, ticks);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 3);
}

TEST_F(PlatformCore, ZeroDelayDuringUpdateRunsInTheSameFrame) {
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    Step(1);
    // Drops the start-up entries, so that the single entry expected below can only be the Ping.
    g_calls.clear();
    r->ScheduleZero();
    Step(1);
    ASSERT_EQ(g_calls.size(), 1u);
}

// A pending call must not reach a component that is gone, whether it was destroyed directly or
// with its scene. In the second part the Ping is due at 1 s, the scene changes after 0.5 s, and
// two more seconds pass without it.
TEST_F(PlatformCore, PendingCallsDieWithTheirComponentAndTheirScene) {
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    r->Invoke(&Recorder::Ping, 0.1f);
    GameObject::Destroy(r->gameObject());
    StepSeconds(0.5f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 0);

    LoadScene("One", [] { GameObject::Create("x")->AddComponent<Recorder>()->Invoke(&Recorder::Ping, 1.0f); });
    Engine::Get().RegisterScene("Two", [] {});
    StepSeconds(0.5f);
    SceneManager::LoadScene("Two");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "One");  // not before the end of the frame
    Step(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad, 0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 0);
    // An unregistered name is refused with false and a log line that names it.
    EXPECT_FALSE(Engine::Get().RequestScene("NoSuchScene"));
    EXPECT_TRUE(Log::Contains("NoSuchScene"));
}

// Only destruction drops a pending call; an inactive object still gets its Ping.
TEST_F(PlatformCore, DeactivatedObjectsStillRunTheirPendingCalls) {
    auto* r = GameObject::Create("o")->AddComponent<Recorder>();
    r->Invoke(&Recorder::Ping, 0.1f);
    r->gameObject()->SetActive(false);
    StepSeconds(0.3f);
    EXPECT_EQ(std::count_if(g_calls.begin(), g_calls.end(), [](auto& s) { return s.find("Ping") != s.npos; }), 1);
}

// The integers are never read; their addresses serve as the keys under which handlers are added
// and removed. During the first Invoke, a removes b and adds c: b is skipped, and c has to wait
// for the next Invoke.
TEST(EventTest, RaiseRunsHandlersOnceInOrderAndToleratesChanges) {
    Event<int> ev;
    std::vector<std::string> seen;
    int a, b, c;
    ev.Subscribe(&a, [&](int v) {
        seen.push_back("a" + std::to_string(v));
        ev.Unsubscribe(&b);  // b has not run yet: it is skipped
        ev.Subscribe(&c, [&](int w) { seen.push_back("c" + std::to_string(w)); });
    });
    ev.Subscribe(&b, [&](int v) { seen.push_back("b" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1"}));
    seen.clear();
    // With a still subscribed, the second Invoke would add c once more.
    ev.Unsubscribe(&a);
    ev.Unsubscribe(&a);  // not subscribed: nothing happens
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"c2"}));
    Event<> empty;
    empty.Invoke();  // no subscriber: nothing happens
    EXPECT_EQ(empty.Count(), 0u);
}

// The path's builder runs for each Create, so a and b are separate objects, each with its own
// child and the position asked for. The tag set in the builder already shows in the Awake entry,
// so waking comes after that assignment.
TEST_F(PlatformCore, FactoryCreatesCopiesAndNothingForUnknownPaths) {
    Resources::Register("Test/Thing", [] {
        GameObject* o = GameObject::Create("Thing");
        o->AddComponent<Recorder>()->tag = "thing";
        GameObject::Create("Child", o->transform());
        return o;
    });
    GameObject* a = GameFactory::Create("Test/Thing", {1, 0, 0});
    GameObject* b = GameFactory::Create("Test/Thing", {2, 0, 0}, Quat::Euler(0, 180, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 0, 0));
    EXPECT_NEAR(b->transform()->eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_NE(a->transform()->Find("Child"), nullptr);
    EXPECT_EQ(g_calls[0], "thing.Awake");
    EXPECT_EQ(GameFactory::Create("Test/Missing", {0, 0, 0}), nullptr);
    EXPECT_TRUE(Log::Contains("Test/Missing"));
}

// Starts wait in a queue rather than being looked for among every component: they still run in
// creation order, once each, for components enabled late too, and never for one destroyed or
// disabled before its turn.
TEST_F(PlatformCore, StartsRunInCreationOrderForWhatIsEnabledAndOnlyOnce) {
    // Indices 0 to 4 stand for a to e in creation order.
    std::vector<Recorder*> r;
    LoadScene("StartQueue", [&] {
        for (const char* tag : {"a", "b", "c", "d", "e"}) {
            GameObject* o = GameObject::Create(tag);
            r.push_back(o->AddComponent<Recorder>());
            r.back()->tag = tag;
        }
        r[1]->gameObject()->SetActive(false);  // b: its object inactive at first
        r[3]->SetEnabled(false);               // d: the component disabled
    });
    // e is enabled and disabled again before any start pass; c is destroyed before its turn.
    r[4]->SetEnabled(false);
    r[4]->SetEnabled(true);
    r[4]->SetEnabled(false);
    // The pointer in r[2] is dead from here on and must not be used again.
    GameObject::DestroyImmediate(r[2]->gameObject());
    g_calls.clear();
    Step(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start"}));

    g_calls.clear();
    r[4]->SetEnabled(true);
    r[3]->SetEnabled(true);
    r[1]->gameObject()->SetActive(true);
    Step(1);
    // They are enabled as e, d, b, yet Start runs as b, d, e, in creation order. Only b logs Awake
    // here, because its object was inactive when the scene was built.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"e.OnEnable", "d.OnEnable", "b.Awake", "b.OnEnable", "b.Start",
                                                 "d.Start", "e.Start"}));
    // A late component gets its first Update in the same frame as its Start.
    EXPECT_EQ(r[1]->updates, 1);
    EXPECT_EQ(r[3]->updates, 1);

    g_calls.clear();
    r[0]->SetEnabled(false);
    r[0]->SetEnabled(true);
    // Two frames give a wrongly repeated Start time to show up.
    Step(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));  // no second Start
}
