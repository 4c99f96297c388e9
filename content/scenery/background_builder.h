#pragma once
// The ten backgrounds around the court, registered as the object templates
// "TennisBackgrounds/TennisBackground0" to "...9": club stands, park, hills, city, stadium,
// desert, forest, seaside, evening town and winter. Each is a low silhouette in two or three
// tones merged into one mesh (one draw call), with its own sky, light and fog, and the land's
// colour. Everything stays outside the play area and lower than the match camera, so from the
// camera it lies below the horizon and behind the far player, never over him.
#include "platform/mathf.h"

class GameObject;

class BackgroundBuilder {
public:
    // Nothing stands inside this rectangle around the court centre (the court, its run-off and a
    // margin), nor higher than kMaxHeight.
    static constexpr float kClearHalfWidth = 10.5f;
    static constexpr float kClearHalfLength = 19.5f;
    static constexpr float kMaxHeight = 5.0f;

    static void Register();
    // Background i (0..9) in the current scene; nullptr for any other number.
    static GameObject* Build(int index);
};
