#include "players/swing_forecast.h"

#include <algorithm>

#include "players/player_shots.h"

void SwingForecast::Begin(const TennisBall& ball, const Vector3& figure, const Vector3& run, float now, float dt) {
    _flight.emplace(ball, dt);
    _figure = figure;
    _run = run;
    _dt = dt;
    _ball[0] = _flight->position();
    _clock[0] = now;
    _filled = 0;
}

void SwingForecast::FillTo(int frame) {
    for (; _filled < frame; ++_filled) {
        const size_t next = static_cast<size_t>(_filled) + 1;
        _ball[next] = _flight->Step();
        _clock[next] = _clock[next - 1] + _dt;
    }
}

bool SwingForecast::Strikes(int framesFromNow) {
    if (_filled < 0 || framesFromNow >= kFrames) return false;
    const int k = framesFromNow < 0 ? 0 : framesFromNow;
    FillTo(k);
    // At the press: the delay is measured as the shot controller measures it.
    const float pressWait = static_cast<float>(k) * _dt;
    const float delay = Vec3::Distance(_figure + _run * pressWait, _ball[static_cast<size_t>(k)]) * PlayerShots::kDelayPerUnit;
    const float due = _clock[static_cast<size_t>(k)] + delay;
    // The frame the delayed step runs in: the first whose clock has reached its due time (the
    // clock only grows, so the frames already filled are searched by halves).
    int judged = _filled;
    if (!(due > _clock[static_cast<size_t>(_filled)])) {
        judged = static_cast<int>(std::lower_bound(_clock.begin() + k, _clock.begin() + _filled + 1, due) - _clock.begin());
    } else {
        while (due > _clock[static_cast<size_t>(judged)]) {
            if (++judged >= kFrames) return false;
            FillTo(judged);
        }
    }
    const Vector3 figureThen = _figure + _run * (static_cast<float>(judged) * _dt);
    return PlayerShots::JudgeReach(figureThen, _ball[static_cast<size_t>(judged)]) == PlayerShots::SwingReach::Strikes;
}
