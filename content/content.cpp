#include "content/content.h"

#include "content/scenery/background_builder.h"
#include "content/scenes/scenes.h"
#include "content/trajectories/ball_trajectories.h"
#include "uikit/hud_icons.h"

void RegisterContent() {
    // The scenes every time: a test that put a blank scene under a real name gets the real one
    // back with the next set-up. The rest is registered once.
    RegisterScenes();
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTrajectoryResources();
    HudIcons::Register();
    BackgroundBuilder::Register();
}
