#pragma once
// The ring drawn at the player's feet while a ball comes toward him and in line with him. The
// player's shot controller moves it and decides when it shows; showing it repaints its sprites
// in the scheme of the court.
#include <vector>

#include "core/court_surface.h"
#include "platform/component.h"
#include "platform/mathf.h"

class Renderer;

class TargetReticle : public Component {
public:
    static inline TargetReticle* Instance = nullptr;
    // The dark-blue scheme reads better on light courts; the court's appearance chooses.
    static inline bool& IsDark = CourtSurface::IsDark;

    Color _colorWhite = Color::White();
    Color _colorDarkBlue = Color::Hex(0x1B2F6B);
    // The reticle's pictures, set in the scene: sprites, or flat meshes drawn on the ground.
    std::vector<Renderer*> _renderers;

    void Awake() override { Instance = this; }
    void Start() override { Instance = this; }
    void OnEnable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // The colour a sprite takes when shown: the scheme's, keeping the sprite's own alpha.
    Color SchemeColor(float alpha) const;

    // The swing cue: while on, the ring is full and in the accent yellow instead of its scheme.
    void SetPulse(bool on);
    bool pulsing() const { return _pulse; }
    // The span in which a press reaches, seen coming: the ring closes on the figure as the span
    // nears, is full exactly across it and brightest at its middle, the best moment to press.
    void SetWindow(bool ahead, float opensIn, float closesIn);
    // How far the ring stands open: 1 is full (a press now reaches), more is wider.
    float openness() const { return _openness; }
    // The ring's size this far before the span opens.
    static float OpennessAt(float opensIn);

private:
    void Paint(float towardAccent, float scale, float towardWhite = 0.0f);
    bool _pulse = false;
    bool _windowAhead = false;
    float _opensIn = 0.0f, _closesIn = 0.0f;
    float _windowLength = 0.0f;
    float _openness = 1.0f;
};
