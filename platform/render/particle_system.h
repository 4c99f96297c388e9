#pragma once
// A CPU particle emitter: particles are born at the object (in a cone around its forward axis),
// fly in world space and are drawn as camera-facing quads in one draw call. Its random stream is
// its own, so effects never disturb the game's seeded draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

class ParticleSystem : public Renderer {
public:
    // Emission.
    bool playOnAwake = true;
    float rateOverTime = 10.0f;  // particles per second while emitting
    int maxParticles = 256;
    // Each particle at birth.
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    Color startColor = Color::White();
    // Shape: a cone around forward; 0 degrees shoots straight, 180 in every direction.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.0f;
    // Over each particle's life.
    bool colorOverLifetime = false;
    Color colorAtBirth = Color::White();
    Color colorAtDeath = Color(1, 1, 1, 0);
    float sizeAtDeath = 1.0f;  // multiplier of startSize at the end of life
    float gravityModifier = 0.0f;

    void Awake() override;
    void Update() override;
    void Collect(DrawList& list, const RenderView& view) override;

    void Play() { _playing = true; }
    void Stop(bool clear = false);
    void Clear() { _count = 0; }
    void Emit(int n);
    bool isPlaying() const { return _playing; }
    // The emission module's switch: with it off the system plays on but emits nothing.
    bool emissionEnabled() const { return _emission; }
    void SetEmissionEnabled(bool on) { _emission = on; }
    int particleCount() const { return static_cast<int>(_count); }
    void Seed(uint32_t seed) { _rng = seed ? seed : 1u; }

    // Advances by dt seconds (the frame update calls it with the frame time).
    void Simulate(float dt);

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime;
    };
    float Rand01();
    void EnsureStorage();
    static const std::shared_ptr<Material>& DefaultMaterial();

    std::vector<Particle> _particles;
    size_t _count = 0;
    float _emitCarry = 0;
    bool _playing = false;
    bool _emission = true;
    uint32_t _rng = 0x9E3779B9u;
    Mesh _mesh;
};
