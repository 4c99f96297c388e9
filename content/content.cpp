/*
 * Fills the engine's registries with the game's content, and puts process-wide state back to
 * launch values so one process can run many independent starts. Registration ends with a snapshot
 * of the registries, which the engine's reset later goes back to. The resets work on statics that
 * outlive any scene.
 */
#include "content/content.h"

#include "content/localization/localization_tables.h"
#include "content/scenery/background_builder.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_synth.h"
#include "content/trajectories/ball_trajectories.h"
#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "frontend/main_menu_controller.h"
#include "match/match_flow.h"
#include "platform/engine.h"
#include "platform/localization_kit.h"
#include "platform/wiring.h"
#include "platform/input/input.h"
#include "platform/url_opener.h"
#include "players/autoplay_bot.h"
#include "players/figure_settings.h"
#include "players/target_reticle.h"
#include "scenery/tennis_background.h"
#include "services/analytics_service.h"
#include "services/ask_for_review_ui.h"
#include "services/interstitial_integration.h"
#include "services/match_recorder.h"
#include "uikit/hud_icons.h"

void RegisterContent() {
    // The scenes every time: a test that put a blank scene under a real name gets the real one
    // back with the next set-up. The rest is registered once.
    RegisterScenes();
    // ResetToLaunchState leaves this flag set, so a call after it repeats only RegisterScenes.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTrajectoryResources();
    HudIcons::Register();
    BackgroundBuilder::Register();
    LocalizationTables::Register();
    // Has to stay last: anything registered after this call would not be part of the kept set.
    Engine::Get().KeepRegistriesAsShipped();
}

namespace {
void ResetSceneSettings() {
    TargetReticle::IsDark = false;
    TennisBackground::SelectIndex(0);
    // The list holds pointers, so clear() empties the settings themselves and not copies.
    for (std::string* name : {&FigureSettings::playerIdle01Animation, &FigureSettings::playerRun01Animation,
                              &FigureSettings::playerJumpAnimation, &FigureSettings::playerAttack01Animation,
                              &FigureSettings::playerAttack02Animation, &FigureSettings::playerAttack03Animation,
                              &FigureSettings::playerAttack04Animation, &FigureSettings::petStand01Animation,
                              &FigureSettings::petAttack01Animation})
        name->clear();
}
}  // namespace

// A new process-wide static needs a line here or in one of the reset functions called, or its
// value carries over into the next start.
void ResetToLaunchState() {
    // Runs first, so the assignments below have the last word over anything it changes.
    Engine::Get().Reset();
    GameModel::ResetProcessState();
    TennisBall::OutOfBounds = false;
    MatchFlow::bIsPlayerTransformation = false;
    ResetSceneSettings();
    AutoplayBot::Enabled = false;
    AutoplayBot::DefaultSkill = 0.5f;
    Application::drawsFrames = true;
    SoundSynth::lengthsOnly = false;
    MatchRecorder::ResetProcessState();
    Wiring::ResetProcessState();
    LocalizationKit::ResetReported();
    // Cleared by hand, as these are bare flags set from outside their classes.
    MainMenuController::_loggedAppStart = false;
    AskForReviewUI::didLogLaunch = false;
    AskForReviewUI::wonMatchSinceAsked = false;
    InterstitialIntegration::ResetProcessState();
    AnalyticsService::ResetProcessState();
    UrlOpener::ResetProcessState();
    // A desktop's: no touch screen, keys in use.
    Input::SetTouchScreen(false);
    Input::SetLastDevice(InputDevice::Keys);
}
