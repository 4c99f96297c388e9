#pragma once
// Scene-wide physics settings: gravity and the 32 x 32 layer collision matrix. Layers that the
// matrix separates never touch, never report contacts and never block a character controller.
#include <cstdint>

#include "platform/mathf.h"

class Physics {
public:
    static constexpr int kLayerCount = 32;

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Whether objects on these layers may touch; out-of-range layers never do.
    static bool LayersCollide(int layerA, int layerB);
    // Every layer touches every other again (a fresh matrix).
    static void ResetLayerCollisions();
    // Bumped at every matrix edit, so the world can re-filter pairs that already exist.
    static std::uint32_t matrixVersion() { return _version; }

    static Vector3 gravity() { return _gravity; }
    static void SetGravity(const Vector3& g);

private:
    static inline std::uint32_t _masks[kLayerCount] = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    static inline std::uint32_t _version = 0;
    static inline Vector3 _gravity{0.0f, -9.81f, 0.0f};
};
