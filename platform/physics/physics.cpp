/*
 * Keeps one 32-bit mask per layer, where bit b of mask a means the two may touch. An edit writes
 * both directions, so the matrix stays symmetric, and bumps the version. A gravity change is
 * stored first, then the physics world is told to apply it.
 */
#include "platform/physics/physics.h"

#include "platform/log.h"
#include "platform/physics/physics_world.h"

namespace {
bool ValidLayer(int l) { return l >= 0 && l < Physics::kLayerCount; }
}  // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Warning("Physics.IgnoreLayerCollision: layers must be 0 to 31, got " + std::to_string(a) + " and " +
                   std::to_string(b));
        return;
    }
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        _masks[a] &= ~bitB;
        _masks[b] &= ~bitA;
    } else {
        _masks[a] |= bitB;
        _masks[b] |= bitA;
    }
    ++_version;
}

// An invalid layer gives false here and in LayersCollide, so false alone does not mean the pair
// collides.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return ValidLayer(a) && ValidLayer(b) && !LayersCollide(a, b); }

bool Physics::LayersCollide(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (_masks[a] & (1u << b)) != 0;
}

void Physics::ResetLayerCollisions() {
    for (auto& m : _masks) m = ~0u;
    ++_version;
}

void Physics::SetGravity(const Vector3& g) {
    _gravity = g;
    PhysicsWorld::Get().ApplyGravity();
}
