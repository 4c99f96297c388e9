// Particle emitters and line trails on the headless backend.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_view.h"
#include "platform/render/trail_renderer.h"
#include "tests/test_support.h"

class EffectsTest : public EngineTest {};

TEST_F(EffectsTest, EmissionRateLifetimeAndTheSwitch) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Twenty births a second, each living half a second, level off at 20 x 0.5 = 10 live
    // particles.
    ps->rateOverTime = 20;
    ps->startLifetime = 0.5f;
    Step(30);  // half a second at 60 Hz
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    Step(30);  // births and deaths balance at rate x lifetime
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    ps->SetEmissionEnabled(false);
    // Forty frames are about 0.67 s, longer than the 0.5 s lifetime, so the particles already born
    // die out while the system still counts as playing.
    Step(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->SetEmissionEnabled(true);
    // Stop has to win over the emission switch, which is on again. Ten frames at this rate would
    // otherwise bring about three particles.
    ps->Stop();
    Step(10);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesNeverTouchTheGamesRandomStream) {
    Random::InitState(7);
    float expected = Random::value();
    // Reseeding replays the same sequence. If a birth or an update drew from the game's stream,
    // the next value would no longer match the one noted above.
    Random::InitState(7);
    auto* ps = GameObject::Create("Dust")->AddComponent<ParticleSystem>();
    ps->Emit(50);
    Step(5);
    EXPECT_EQ(Random::value(), expected);
}

TEST_F(EffectsTest, ParticlesDrawAsOneCallWithoutReallocating) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->maxParticles = 64;
    // With no steady emission the mesh holds just the 40 particles emitted by hand, which also
    // stay below the limit of 64.
    ps->rateOverTime = 0;
    ps->colorOverLifetime = true;
    ps->colorAtBirth = Color(1, 0, 0, 1);
    ps->colorAtDeath = Color(0, 0, 1, 0);
    ps->Emit(40);
    RenderView view;
    DrawList list;
    ps->Collect(list, view);
    list.Finish();
    ASSERT_EQ(list.batches().size(), 1u);
    Mesh* mesh = list.items()[0].mesh;
    EXPECT_EQ(mesh->indexCount(), 40u * 3);  // a triangle each
    // The second Collect must refill the same vertex buffer; a changed address would mean it was
    // reallocated.
    const Vector3* storage = mesh->vertices().data();
    ps->Simulate(0.5f);  // halfway through life: halfway in colour
    list.Clear();
    ps->Collect(list, view);
    EXPECT_EQ(mesh->vertices().data(), storage);
    EXPECT_NEAR(mesh->colors()[0].r, 0.5f, 1e-4f);
    EXPECT_NEAR(mesh->colors()[0].a, 0.5f, 1e-4f);
}

// Weather falls over more than the camera sees: a particle wholly out of the view costs no
// triangle, and one whose triangle still reaches into the picture is drawn.
TEST_F(EffectsTest, ParticlesOutOfTheViewAreLeftOutAndThoseReachingInAreKept) {
    GameObject* emitter = GameObject::Create("Snow");
    auto* ps = emitter->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startSpeed = 0;
    ps->startSize = 0.2f;  // a triangle reaching 0.2 from its centre
    RenderView view;  // at the origin, looking down GL's -z, 60 degrees each way
    view.projection = glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f);
    view.forward = {0, 0, -1};
    const float edge = 5.0f * std::tan(glm::radians(30.0f));  // half the view's width 5 m out
    const struct {
        Vector3 at;
        bool drawn;
    } cases[] = {
        {{0, 0, -5}, true},                // straight ahead
        {{0, 0, 5}, false},                // behind
        {{edge + 2.0f, 0, -5}, false},     // off to the side
        {{0, -edge - 2.0f, -5}, false},    // below
        {{edge + 0.15f, 0, -5}, true},     // its centre just out, its triangle reaching in
        {{0, 0, -150}, false},             // beyond the far plane
    };
    for (const auto& c : cases) {
        emitter->transform()->SetPosition(c.at);
        ps->Emit(1);
    }
    DrawList list;
    ps->Collect(list, view);
    list.Finish();
    ASSERT_EQ(list.items().size(), 1u);
    const Mesh& mesh = *list.items()[0].mesh;
    std::vector<Vector3> centres;
    for (size_t t = 0; t + 2 < mesh.vertexCount(); t += 3)
        centres.push_back((mesh.vertices()[t] + mesh.vertices()[t + 1] + mesh.vertices()[t + 2]) / 3.0f);
    size_t k = 0;
    for (const auto& c : cases) {
        if (!c.drawn) continue;
        ASSERT_LT(k, centres.size());
        EXPECT_NEAR(glm::distance(centres[k++], c.at), 0.0f, 1e-4f);
    }
    EXPECT_EQ(centres.size(), k);
    EXPECT_EQ(mesh.indexCount(), k * 3);
}

TEST_F(EffectsTest, ATrailKeepsTheLastStretchOfThePathAndClears) {
    GameObject* go = GameObject::Create("Ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    // A step of 0.1 exceeds the minimum spacing of 0.05, so each frame adds a point, and half a
    // second at 60 Hz keeps about 30 of them.
    for (int i = 0; i < 60; ++i) {  // one second moving 0.1 per frame
        go->transform()->SetPosition({0, 1, i * 0.1f});
        Step(1);
    }
    // Only about the last half second remains.
    EXPECT_NEAR(trail->positionCount(), 30, 2);
    // The newest point is last: the final frame has i = 59, which puts it at z = 5.9.
    EXPECT_NEAR(trail->GetPosition(trail->positionCount() - 1).z, 5.9f, 1e-4f);
    RenderView view;
    view.position = {5, 1, 3};
    DrawList list;
    trail->Collect(list, view);
    ASSERT_EQ(list.items().size(), 1u);
    // The ribbon needs two vertices per point, one for each edge.
    EXPECT_EQ(list.items()[0].mesh->vertexCount(), static_cast<size_t>(trail->positionCount()) * 2);
    // Standing still adds nothing; clearing forgets everything.
    const int n = trail->positionCount();
    Step(1);
    // The count may drop, since old points can expire during this frame.
    EXPECT_LE(trail->positionCount(), n);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // The list still holds the item from the first Collect and must be emptied, or the check below
    // would see that one.
    list.Clear();
    trail->Collect(list, view);
    EXPECT_TRUE(list.items().empty());
}

TEST_F(EffectsTest, ATrailPutSomewhereElseStartsAfreshThereAndDrawsNothingBetween) {
    GameObject* go = GameObject::Create("Ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.05f;
    trail->startWidth = 0.1f;
    trail->jumpSpeed = 60.0f;
    // A flight at 30 a second (half a unit a frame), then the ball put 12 units away, and on.
    auto fly = [&](Vector3 from, int frames) {
        for (int i = 0; i < frames; ++i) {
            go->transform()->SetPosition(from + Vector3(0, 0, 0.5f * static_cast<float>(i)));
            Step(1);
        }
    };
    fly({0, 1, 0}, 10);
    EXPECT_EQ(trail->positionCount(), 10) << "a fast flight is a path";
    fly({-6, 1, 8}, 3);
    ASSERT_EQ(trail->positionCount(), 3) << "the jump started it afresh";
    // Every point drawn lies on the new stretch of the flight, and so does every vertex.
    RenderView view;
    view.position = {5, 4, -8};
    DrawList list;
    trail->Collect(list, view);
    ASSERT_EQ(list.items().size(), 1u);
    for (const Vector3& v : list.items()[0].mesh->vertices()) {
        EXPECT_NEAR(v.x, -6.0f, 0.06f);
        EXPECT_GE(v.z, 8.0f - 0.06f);
        EXPECT_LE(v.z, 9.0f + 0.06f);
    }
}
