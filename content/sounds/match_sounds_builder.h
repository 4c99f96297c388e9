#pragma once
// Gives the match scene's sound controller its cue groups and their audio sources.
class SoundsController;

namespace MatchSoundsBuilder {
void Build(SoundsController* controller);
}
