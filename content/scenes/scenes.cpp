/*
 * Registers the figure resources and then the scenes, each of which has to be registered before
 * anything can load it by name.
 */
#include "content/scenes/scenes.h"

#include "content/figures/figures.h"
#include "content/scenes/character_customization_scene.h"
#include "content/scenes/court_preview_scene.h"
#include "content/scenes/figure_preview_scene.h"
#include "content/scenes/game_tennis_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/outro_scenes.h"
#include "content/scenes/player_win_match_animation_scene.h"
#include "content/scenes/player_win_tournament_animation_scene.h"
#include "content/scenes/privacy_scene.h"
#include "content/scenes/tournament_intro_scene.h"
#include "platform/engine.h"

void RegisterScenes() {
    RegisterFigureResources();
    // The match scene is registered here from its build function, while the others go through a
    // Register function of their own; a new scene needs its call in this list.
    Engine::Get().RegisterScene("GameTennis", BuildGameTennisScene);
    RegisterPrivacyScene();
    RegisterMainMenuScene();
    RegisterCharacterCustomizationScene();
    RegisterCourtPreviewScene();
    RegisterFigurePreviewScene();
    RegisterPlayerWinMatchAnimationScene();
    RegisterPlayerWinTournamentAnimationScene();
    RegisterTournamentIntroScene();
    RegisterOutroScenes();
}
