#pragma once
// Where a swing clip stands while its command waits to be judged. The preparation (turn, racket
// back) is taken at once and held at the wind-up pose; the forward swing is left its own length
// before the moment the swing is judged, so the racket meets the ball then, however long the
// wait. A wait shorter than the clip's own way to contact starts the clip partway, its backswing
// cut short.
struct SwingTiming {
    float windUp = 0.0f;   // clip time of the wind-up pose
    float contact = 0.0f;  // clip time of the racket's contact

    // The clip time `sinceCommand` seconds after a command judged `toContact` seconds after it.
    float ClipTime(float sinceCommand, float toContact) const;
    // True while the clip is held at its wind-up, waiting for the forward swing.
    bool Holding(float sinceCommand, float toContact) const;
};
