#pragma once
// The six planes of what a view sees (GL clip space: -w..w on every axis), for leaving out
// pieces that could not reach a pixel before they cost a triangle each.
#include "platform/mathf.h"

class ViewFrustum {
public:
    explicit ViewFrustum(const Matrix4x4& viewProjection) {
        const Matrix4x4& m = viewProjection;
        auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = row(3) + row(axis);
            _planes[axis * 2 + 1] = row(3) - row(axis);
        }
        for (Vector4& p : _planes) {
            const float len = glm::length(Vector3(p));
            if (len > 0) p /= len;
        }
    }
    // False only when the whole ball lies outside one plane.
    bool Sees(const Vector3& centre, float radius) const {
        for (const Vector4& p : _planes)
            if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
        return true;
    }

private:
    Vector4 _planes[6];
};
