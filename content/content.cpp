#include "content/content.h"

#include "content/localization/localization_tables.h"
#include "content/scenery/background_builder.h"
#include "content/scenes/scenes.h"
#include "content/trajectories/ball_trajectories.h"
#include "uikit/hud_icons.h"

void RegisterContent() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterScenes();
    RegisterTrajectoryResources();
    HudIcons::Register();
    BackgroundBuilder::Register();
    LocalizationTables::Register();
}
