// The match camera keeps a lob's top in the frame by tilting up while the ball is high, and
// leaves the opening move and the resting pose as they are.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "players/ball_camera_framing.h"
#include "tests/players/player_test_support.h"

namespace {
constexpr int kW = 1280, kH = 720;
}

class CameraFraming : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        framing = camera->GetComponent<BallCameraFraming>();
        ASSERT_NE(framing, nullptr) << "the match scene's camera keeps the ball in view";
    }
    Vector3 OnScreen(const Vector3& p) { return camera->WorldToScreenPoint(p, kW, kH); }
    Camera* camera = nullptr;
    BallCameraFraming* framing = nullptr;
};

TEST_F(CameraFraming, TheOpeningMoveRunsAsBeforeAndEndsOnTheRestingPose) {
    // From the scene's start: the flow blends the camera from its start pose to its resting one.
    Engine::Get().LoadSceneNow("GameTennis");
    camera = Camera::main();
    framing = camera->GetComponent<BallCameraFraming>();
    gm = nullptr;
    for (int i = 0; i < 60 * 3; ++i) {
        Step(1);
        gm = GameModel::GameManager;
        if (!gm || !gm->bStartGame) continue;
        const float t = Mathf::Clamp01(gm->_cameraMotionProgress);
        const Vector3 want = Vec3::Lerp(gm->cameraStart->position(), gm->cameraOrigin->position(), t);
        ASSERT_LT(Vec3::Distance(camera->transform()->position(), want), 1e-3f) << "frame " << i;
        ASSERT_LT(Quat::Angle(camera->transform()->rotation(), Quat::Lerp(gm->cameraStart->rotation(),
                                                                           gm->cameraOrigin->rotation(), t)),
                  0.05f)
            << "frame " << i;
    }
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(gm->bStartGame);
    EXPECT_EQ(framing->tilt(), 0.0f) << "the held ball asks for no tilt";
    EXPECT_LT(Quat::Angle(camera->transform()->rotation(), gm->cameraOrigin->rotation()), 0.05f);
}

TEST_F(CameraFraming, ALobsTopStaysInTheFrameAndTheCameraSettlesBack) {
    StepSeconds(2.5f);
    const Quaternion resting = camera->transform()->localRotation();
    attack->LobAttack();  // a lob serve: the highest flight there is
    float highest = 0, mostTilt = 0;
    bool ballOut = false, feetOut = false;
    for (int i = 0; i < 90; ++i) {
        Step(1);
        if (!ball->visible() || ball->action() != &TennisBall::ActionFlyAlongTrajectory) continue;
        const Vector3 drawn = ball->_renderer->transform()->position();
        highest = std::max(highest, drawn.y);
        mostTilt = std::max(mostTilt, framing->tilt());
        ballOut = ballOut || OnScreen(drawn).y > kH - 10;
        feetOut = feetOut || OnScreen(Pos()).y < 0;
    }
    EXPECT_GT(highest, 6.0f) << "the lob went up to its top";
    EXPECT_FALSE(ballOut) << "the ball stays below the top edge";
    EXPECT_FALSE(feetOut) << "and the player's figure stays in at the bottom";
    EXPECT_GT(mostTilt, 1.0f);
    EXPECT_LE(mostTilt, BallCameraFraming::kMaxTilt);
    // Down again, the camera comes back to its resting pose.
    StepSeconds(3.0f);
    EXPECT_LT(framing->tilt(), 0.05f);
    EXPECT_LT(Quat::Angle(camera->transform()->localRotation(), resting), 0.1f);
}
