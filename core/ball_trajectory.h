#pragma once
// A chain of points laid out in advance that the ball flies through, one per hit. The points are
// children of the trajectory object, so their world positions follow its position, turn and
// scale.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/mathf.h"

class BallTrajectory : public Component {
public:
    std::vector<Transform*> Points;  // in flight order
    int32_t PointOfFirstBounce = 12;  // index of the point where the ball first touches the ground

    void Start() override;
    void OnDestroy() override;

    int PointCount() const { return static_cast<int>(Points.size()); }
    // World position of a point; false for an index outside the chain or a missing point.
    bool PointPosition(int index, Vector3& out) const;
};
