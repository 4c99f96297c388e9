#pragma once
// Whether a press in one frame or another ahead would strike the incoming ball, for every frame of
// the look-ahead from one pass: the ball's predicted path and the engine's clock (a float sum of
// frame times) are filled a frame at a time as far as the judgements reach, and each frame is
// judged from them with the very operations the delayed hit's own timing comes to. Fixed storage:
// nothing is allocated per frame.
#include <array>
#include <optional>

#include "core/tennis_ball.h"
#include "platform/mathf.h"

class SwingForecast {
public:
    // Frames ahead it can see; a press judged later than this is taken as one that does not strike
    // (over 4 s at 1000 frames a second).
    static constexpr int kFrames = 4096;

    // A new frame: the ball as it is now, the figure at `figure` running at `run` (on the ground),
    // the scene clock at `now`, frames of `dt`.
    void Begin(const TennisBall& ball, const Vector3& figure, const Vector3& run, float now, float dt);
    // Whether a shot pressed `framesFromNow` frames from now strikes the ball when its delayed hit
    // is judged: the delay measured at the press from where figure and ball then are, judged in the
    // first frame whose clock has reached its due time.
    bool Strikes(int framesFromNow);

private:
    // Fills the path and the clock up to frame `frame` (below kFrames).
    void FillTo(int frame);
    std::optional<TennisBall::Forecast> _flight;
    Vector3 _figure{0}, _run{0};
    float _dt = 0.0f;
    int _filled = -1;  // the last frame filled
    std::array<Vector3, kFrames> _ball;
    std::array<float, kFrames> _clock;
};
