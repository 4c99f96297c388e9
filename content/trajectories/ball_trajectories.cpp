#include "content/trajectories/ball_trajectories.h"

#include <span>
#include <string>

#include "core/ball_trajectory.h"
#include "platform/game_object.h"
#include "platform/resources.h"

namespace {
// Each chain starts just ahead of the hitter at racket height, arcs over the net to its first
// bounce (index 12) with the ball's centre at resting height, then rises off the court and
// comes down again, ready to be struck back; it ends in the air so the free ball falls on.
// Placed from behind the baseline, every bounce lands in the service box aimed at, and from the
// baseline inside the far half:
//   lob:    bounce 18.4 ahead, apex 7.0 over mid-court, a high second arc to 2.6
//   slice:  bounce 17.0 ahead, apex 1.95, skims the net at about 1.5 and stays low after
//   volley: bounce 13.6 ahead, apex 3.7, dips short behind the net
constexpr Vector2 kLob[] = {
    {0.80f, 1.50f},  {2.27f, 3.26f},  {3.73f, 4.68f},  {5.20f, 5.77f},  {6.67f, 6.51f},  {8.13f, 6.92f},
    {9.60f, 6.98f},  {11.07f, 6.71f}, {12.53f, 6.10f}, {14.00f, 5.16f}, {15.47f, 3.87f}, {16.93f, 2.24f},
    {18.40f, 0.28f}, {19.90f, 1.57f}, {21.40f, 2.34f}, {22.90f, 2.60f}, {24.40f, 2.34f}, {25.90f, 1.57f},
};
constexpr Vector2 kSlice[] = {
    {0.80f, 1.15f},  {2.15f, 1.44f},  {3.50f, 1.67f},  {4.85f, 1.83f},  {6.20f, 1.92f},  {7.55f, 1.95f},
    {8.90f, 1.91f},  {10.25f, 1.80f}, {11.60f, 1.63f}, {12.95f, 1.39f}, {14.30f, 1.09f}, {15.65f, 0.72f},
    {17.00f, 0.28f}, {18.50f, 0.82f}, {20.00f, 1.14f}, {21.50f, 1.25f}, {23.00f, 1.14f}, {24.50f, 0.82f},
};
constexpr Vector2 kVolley[] = {
    {0.80f, 1.35f},  {1.87f, 2.13f},  {2.93f, 2.76f},  {4.00f, 3.23f},  {5.07f, 3.54f},  {6.13f, 3.68f},
    {7.20f, 3.67f},  {8.27f, 3.51f},  {9.33f, 3.18f},  {10.40f, 2.69f}, {11.47f, 2.05f}, {12.53f, 1.24f},
    {13.60f, 0.28f}, {14.60f, 1.12f}, {15.60f, 1.63f}, {16.60f, 1.80f}, {17.60f, 1.63f}, {18.60f, 1.12f},
};
constexpr int kFirstBounce = 12;

// Points are (forward, height) pairs; the chain lies in the hitter's vertical plane.
GameObject* BuildChain(const char* name, std::span<const Vector2> points) {
    GameObject* root = GameObject::Create(name);
    auto* trajectory = root->AddComponent<BallTrajectory>();
    trajectory->PointOfFirstBounce = kFirstBounce;
    trajectory->Points.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject* p = GameObject::Create("Point" + std::to_string(i), root->transform());
        p->transform()->SetLocalPosition({0.0f, points[i].y, points[i].x});
        trajectory->Points.push_back(p->transform());
    }
    return root;
}
}  // namespace

void RegisterTrajectoryResources() {
    Resources::Register("Game/TennisBallPoints/LobPoints", [] { return BuildChain("LobPoints", kLob); });
    Resources::Register("Game/TennisBallPoints/SlicePoints", [] { return BuildChain("SlicePoints", kSlice); });
    Resources::Register("Game/TennisBallPoints/VolleyPoints", [] { return BuildChain("VolleyPoints", kVolley); });
}
