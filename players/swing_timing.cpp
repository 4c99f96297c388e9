/*
 * Converts time since a command into clip time, so that the clip reaches `contact` just when the
 * swing is judged.
 */
#include "players/swing_timing.h"

#include <algorithm>

namespace {
// With windUp 0.2, contact 0.5 and toContact 1.0 the forward swing starts at 0.7; at 1.0 the clip
// stands at 0.2 + 0.3 = 0.5.
float ForwardStart(const SwingTiming& s, float toContact) { return toContact - (s.contact - s.windUp); }
}  // namespace

float SwingTiming::ClipTime(float sinceCommand, float toContact) const {
    sinceCommand = std::max(0.0f, sinceCommand);
    if (toContact <= contact) return contact - toContact + sinceCommand;
    const float forward = ForwardStart(*this, toContact);
    if (sinceCommand < forward) return std::min(sinceCommand, windUp);
    return windUp + (sinceCommand - forward);
}

bool SwingTiming::Holding(float sinceCommand, float toContact) const {
    return toContact > contact && sinceCommand < ForwardStart(*this, toContact);
}
