// The match's effects in real pixels, drawn offscreen from the scene the game builds: a swing
// leaves the racket's ribbon; a flying ball leaves specks (Type A), a line (Type B) or nothing
// (Off) behind it; with the bird on, the figure and the ball it holds at the serve stay in view;
// a lob at its top is in the frame. Each check draws the same moment again with some of the
// scene's renderers off and compares. With COURTSIDE_SCREENSHOTS=DIR the frames are saved too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "customization/character_customization_visuals.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/ribbon_trail.h"
#include "scenery/rain_controller.h"
#include "tests/offscreen_game.h"

namespace {
constexpr int kW = 1280, kH = 720;

struct Rect {
    int x0, y0, x1, y1;  // pixels, origin bottom left, x1 and y1 excluded
};

// Switches renderers off for a while and back to how they were.
class Hidden {
public:
    explicit Hidden(std::vector<Renderer*> renderers) : _renderers(std::move(renderers)) {
        for (Renderer* r : _renderers) {
            _was.push_back(r->enabled());
            r->SetEnabled(false);
        }
    }
    ~Hidden() {
        for (size_t i = 0; i < _renderers.size(); ++i) _renderers[i]->SetEnabled(_was[i]);
    }

private:
    std::vector<Renderer*> _renderers;
    std::vector<bool> _was;
};

std::vector<Renderer*> RenderersOf(GameObject* o) {
    std::vector<Renderer*> out;
    if (o) o->GetComponentsInChildren(out, true);
    return out;
}
}  // namespace

class OffscreenMatchEffects : public OffscreenGame {
protected:
    void SetUp() override {
        OffscreenGame::SetUp();
        // The checks compare the 3D frame alone; the interface is drawn only into the pictures.
        if (renderer) renderer->SetOverlay(nullptr);
    }
    // A match at its first serve, past the camera's opening move; the same draws every time.
    void StartAtTheServe() {
        Random::InitState(20240611);
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        // Dry weather: drops falling through the picture would differ from run to run.
        Engine::Get().scene()->ForEachComponent([](Component* c) {
            if (auto* rain = dynamic_cast<RainController*>(c)) {
                rain->StartActionNoRain();
                for (ParticleSystem* p : rain->_particles) p->Clear();
            }
        });
        StepSeconds(2.5f);
        player = GameModel::Player;
        ball = TennisBall::Instance;
        ASSERT_TRUE(player && ball);
    }
    Vector3 OnScreen(const Vector3& p) { return Camera::main()->WorldToScreenPoint(p, kW, kH); }
    // The screen rectangle around some world points, grown by a margin and kept on screen.
    Rect Around(std::initializer_list<Vector3> points, int margin) {
        Rect r{kW, kH, 0, 0};
        for (const Vector3& p : points) {
            const Vector3 s = OnScreen(p);
            r.x0 = std::min(r.x0, static_cast<int>(s.x) - margin);
            r.y0 = std::min(r.y0, static_cast<int>(s.y) - margin);
            r.x1 = std::max(r.x1, static_cast<int>(s.x) + margin);
            r.y1 = std::max(r.y1, static_cast<int>(s.y) + margin);
        }
        return {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, kW), std::min(r.y1, kH)};
    }
    // The last frame's pixels in a rectangle, row by row.
    std::vector<Color> Pixels(const Rect& r) {
        std::vector<Color> out;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                Color c;
                renderer->ReadPixel(x, y, c);
                out.push_back(c);
            }
        return out;
    }
    // The same moment drawn again, nothing stepped.
    std::vector<Color> Redraw(const Rect& r) {
        renderer->OnRender();
        return Pixels(r);
    }
    static bool Differ(const Color& a, const Color& b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.02f;
    }
    static int CountDiffering(const std::vector<Color>& a, const std::vector<Color>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += Differ(a[i], b[i]);
        return n;
    }
    // The picture as the player sees it, with the interface over the frame.
    void ShotWithInterface(const std::string& name) {
        if (!std::getenv("COURTSIDE_SCREENSHOTS")) return;
        renderer->SetOverlay(&ui);
        renderer->OnRender();
        Shot(name);
        renderer->SetOverlay(nullptr);
        renderer->OnRender();
    }
    // Steps until a ball struck by the player has flown for `seconds`.
    void FlyFor(float seconds) {
        for (int i = 0; i < 120 && ball->action() != &TennisBall::ActionFlyAlongTrajectory; ++i) Step(1);
        ASSERT_EQ(ball->action(), &TennisBall::ActionFlyAlongTrajectory);
        StepSeconds(seconds);
    }
    PlayerFigure* player = nullptr;
    TennisBall* ball = nullptr;
};

TEST_F(OffscreenMatchEffects, ASwingLeavesTheRacketsRibbon) {
    StartAtTheServe();
    RibbonTrail* ribbon = RibbonTrail::Instance;
    ASSERT_NE(ribbon, nullptr);
    player->PlayerAttack->LobAttack();
    StepSeconds(0.35f);  // the overhead serve has met the ball and follows through
    const Vector3 feet = player->transform()->position();
    const Rect around = Around({feet + Vector3(-1.5f, 0, 0), feet + Vector3(1.5f, 3.0f, 1.0f)}, 10);
    const std::vector<Color> with = Pixels(around);
    std::vector<Color> without;
    {
        Hidden off({ribbon->meshRenderer});
        without = Redraw(around);
    }
    ShotWithInterface("swing");
    EXPECT_GT(CountDiffering(with, without), 400) << "pixels of the ribbon";
    // Gone a moment after the swing.
    StepSeconds(1.0f);
    const std::vector<Color> later = Pixels(around);
    {
        Hidden off({ribbon->meshRenderer});
        EXPECT_EQ(CountDiffering(later, Redraw(around)), 0);
    }
}

TEST_F(OffscreenMatchEffects, TheBallTrailSettingChangesWhatAFlyingBallLeavesBehindIt) {
    struct Run {
        int setting;
        const char* name;
        std::vector<Color> behind;  // the pixels along the ball's last stretch of flight
        int fromTrail = 0;          // how many of them its trail drew
    };
    Run runs[] = {{2, "ball_trail_off", {}}, {0, "ball_trail_type_a", {}}, {1, "ball_trail_type_b", {}}};
    Rect behind{};
    Vector3 ballAt{0};
    // A first match builds what the game makes once per run of the program (drawing random
    // numbers as it does); after it every match starts from the same draws.
    StartAtTheServe();
    for (Run& run : runs) {
        SCOPED_TRACE(run.name);
        GameModel::SetBallTrail(run.setting);
        StartAtTheServe();
        player->PlayerAttack->SliceAttack();  // a flat serve, low over the court
        FlyFor(0.3f);
        const Vector3 drawnBefore = ball->_renderer->transform()->position();
        StepSeconds(0.12f);
        const Vector3 drawn = ball->_renderer->transform()->position();
        if (run.setting == 2) {
            // Where the ball was over the last 0.12 s, leaving out the ball itself.
            const Vector3 tail = drawn + (drawnBefore - drawn) * 0.9f;
            const Vector3 nearEnd = drawn + (drawnBefore - drawn) * 0.25f;
            behind = Around({tail, nearEnd}, 6);
            ballAt = drawn;
        } else {
            ASSERT_LT(Vec3::Distance(drawn, ballAt), 0.01f) << "the same flight in every run";
        }
        run.behind = Pixels(behind);
        ShotWithInterface(run.name);
        {
            // (A line trail switched back on starts afresh, so this comes last.)
            Hidden off({ball->_trailParticles, ball->_trailRenderer});
            run.fromTrail = CountDiffering(run.behind, Redraw(behind));
        }
        // For a look only: the opponent's return coming across toward the player.
        for (int i = 0; i < 240 && GameModel::TennisGameState != TennisGameState::BallFlyToPlayer; ++i) Step(1);
        StepSeconds(0.55f);
        ShotWithInterface(std::string(run.name) + "_return");
    }
    EXPECT_EQ(runs[0].fromTrail, 0) << "Off draws nothing";
    EXPECT_GT(runs[1].fromTrail, 30) << "Type A's specks";
    EXPECT_GT(runs[2].fromTrail, 30) << "Type B's line";
    EXPECT_GT(CountDiffering(runs[0].behind, runs[1].behind), 30);
    EXPECT_GT(CountDiffering(runs[0].behind, runs[2].behind), 30);
    EXPECT_GT(CountDiffering(runs[1].behind, runs[2].behind), 30);
    GameModel::SetBallTrail(0);
}

TEST_F(OffscreenMatchEffects, WithTheBirdOnTheFigureAndTheHeldBallStayInView) {
    GameModel::SetBirdEnabled(true);
    StartAtTheServe();
    GameObject* bird = GameObject::Find("Pet");
    ASSERT_NE(bird, nullptr);
    const std::vector<Renderer*> birdLooks = RenderersOf(bird);
    const std::vector<Renderer*> figureLooks = RenderersOf(player->gameObject());
    auto check = [&](const char* moment, Renderer* heldBall) {
        SCOPED_TRACE(moment);
        const Vector3 feet = player->transform()->position();
        const Rect around = Around({feet + Vector3(-2.5f, 0, -1), feet + Vector3(2.5f, 3.5f, 1.5f)}, 10);
        const std::vector<Color> seen = Pixels(around);
        std::vector<Color> noBird, noFigure, noBall;
        {
            Hidden off(birdLooks);
            noBird = Redraw(around);
            {
                Hidden alsoOff(figureLooks);
                noFigure = Redraw(around);
            }
            Hidden ballOff({heldBall});
            noBall = Redraw(around);
        }
        renderer->OnRender();
        int figure = 0, figureCovered = 0, held = 0, heldCovered = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            if (Differ(noBird[i], noFigure[i])) {
                ++figure;
                figureCovered += Differ(seen[i], noBird[i]);
            }
            if (Differ(noBird[i], noBall[i])) {
                ++held;
                heldCovered += Differ(seen[i], noBird[i]);
            }
        }
        EXPECT_GT(CountDiffering(seen, noBird), 40) << "the bird is in the picture";
        EXPECT_GT(figure, 1500) << "pixels of the figure";
        EXPECT_GT(held, 15) << "pixels of the held ball";
        EXPECT_EQ(figureCovered, 0) << "of the figure's pixels covered by the bird";
        EXPECT_EQ(heldCovered, 0) << "of the ball's pixels covered by the bird";
    };
    check("waiting to serve", ball->_renderer);
    ShotWithInterface("serve_bird");
    player->PlayerAttack->LobAttack();
    StepSeconds(0.15f);  // half way up the toss
    ASSERT_NE(TennisBallServeContainer::Instance, nullptr);
    check("tossing", TennisBallServeContainer::Instance->_ballRenderer);
    ShotWithInterface("serve_bird_toss");
}

// Held out beside the hand, not at the end of the forearm, where the arm hid half of it from the
// camera behind the figure.
TEST_F(OffscreenMatchEffects, TheBallHeldForTheServeShowsWholeBesideTheFigure) {
    StartAtTheServe();
    ASSERT_EQ(ball->transform()->parent(), player->Visuals->BallHandTransform);
    // The ball hangs under the figure's hand: the figure's looks are the rest.
    std::vector<Renderer*> figureLooks = RenderersOf(player->gameObject());
    figureLooks.erase(std::remove(figureLooks.begin(), figureLooks.end(), ball->_renderer), figureLooks.end());
    const Vector3 feet = player->transform()->position();
    const Rect around = Around({feet + Vector3(-1.5f, 0, -1), feet + Vector3(1.5f, 2.5f, 1.5f)}, 10);
    const std::vector<Color> seen = Pixels(around);
    std::vector<Color> noBall, ballAlone, neither;
    {
        Hidden ballOff({ball->_renderer});
        noBall = Redraw(around);
    }
    {
        Hidden figureOff(figureLooks);
        ballAlone = Redraw(around);
        Hidden ballOff({ball->_renderer});
        neither = Redraw(around);
    }
    renderer->OnRender();
    int whole = 0, shown = 0;
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!Differ(ballAlone[i], neither[i])) continue;
        ++whole;
        shown += Differ(seen[i], noBall[i]);
    }
    EXPECT_GT(whole, 60) << "pixels of the ball with the figure left out";
    EXPECT_GE(shown, whole * 95 / 100) << "of the ball's " << whole << " pixels, seen with the figure drawn";
}

TEST_F(OffscreenMatchEffects, ALobAtItsTopIsInTheFrame) {
    StartAtTheServe();
    player->PlayerAttack->LobAttack();
    FlyFor(0.0f);
    // Past the first points (the serve leaves the racket high and dips to the chain's start),
    // then up to the top of the flight.
    for (int i = 0; i < 60 && ball->pointIndex() < 2; ++i) Step(1);
    float lastY = -1;
    for (int i = 0; i < 120; ++i) {
        const float y = ball->transform()->position().y;
        if (y < lastY) break;
        lastY = y;
        Step(1);
    }
    EXPECT_GT(lastY, 6.0f);
    const Vector3 drawn = ball->_renderer->transform()->position();
    const Vector3 s = OnScreen(drawn);
    EXPECT_LT(s.y, kH - 10) << "below the top edge";
    const Rect around = Around({drawn}, 12);
    const std::vector<Color> seen = Pixels(around);
    Hidden off({ball->_renderer});
    EXPECT_GT(CountDiffering(seen, Redraw(around)), 20) << "the ball's pixels";
    ShotWithInterface("lob_apex");
}
