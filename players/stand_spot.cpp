/*
 * Chooses a standing place by simulating the ball frame by frame, then trying the low points of
 * its trajectory after the first bounce. Best runs PressFrames for each candidate over the same
 * simulated path and keeps the reachable one with the most striking frames.
 */
#include "players/stand_spot.h"

#include <array>
#include <cmath>

#include "core/ball_trajectory.h"
#include "core/tennis_ball.h"
#include "platform/transform.h"
#include "players/player_shots.h"

namespace {
// A person needs this long to see the stroke and set off.
constexpr float kSetOff = 0.3f;
}  // namespace

int StandSpot::PressFrames(const Vector3* path, int count, const Vector3& spot, float dt, int* first) {
    int frames = 0;
    if (first) *first = -1;
    for (int k = 0; k < count; ++k) {
        const float delay = Vec3::Distance(spot, path[k]) * PlayerShots::kDelayPerUnit;
        // Rounded up to a whole frame: a delay of 0.05 s with dt 0.02 is judged 3 frames after the
        // press.
        const int judged = k + static_cast<int>(std::ceil(delay / dt));
        if (judged >= count) break;
        if (PlayerShots::JudgeReach(spot, path[judged]) != PlayerShots::SwingReach::Strikes) continue;
        if (first && *first < 0) *first = k;
        ++frames;
    }
    return frames;
}

Vector3 StandSpot::Best(const TennisBall& ball, const Vector3& figure, float runSpeed, float dt) {
    const BallTrajectory* t = ball.trajectory();
    if (!t || t->PointCount() == 0 || dt <= 0.0f) return ball.transform()->position();
    // Once a flight: the ball's path a frame at a time, in one pass.
    static std::array<Vector3, kPathFrames> path;
    TennisBall::Forecast flight(ball, dt);
    path[0] = flight.position();
    for (size_t f = 1; f < path.size(); ++f) path[f] = flight.Step();

    Vector3 best = figure, nearest = figure;
    int bestFrames = -1;
    float nearestRun = 1e9f;
    for (int i = t->PointOfFirstBounce + 1; i < t->PointCount(); ++i) {
        Vector3 p;
        if (!t->PointPosition(i, p) || p.y > kMeetHeight) continue;
        const Vector3 spot(p.x, figure.y, p.z - kMeetAhead);
        const float run = Vec3::Distance(Vector3(figure.x, spot.y, figure.z), spot);
        // Noted before the tests below, so a fallback exists even when they reject every
        // candidate.
        if (run < nearestRun) nearestRun = run, nearest = spot;
        int first = -1;
        const int frames = PressFrames(path.data(), kPathFrames, spot, dt, &first);
        // A 6 m run at 6 m/s needs 1.3 s with the set-off, so a span opening at 1.0 s is refused.
        if (frames == 0 || kSetOff + run / runSpeed > static_cast<float>(first) * dt) continue;
        if (frames > bestFrames) bestFrames = frames, best = spot;
    }
    // With no candidate at all, `nearest` is still the figure's own place.
    return bestFrames > 0 ? best : nearest;
}
