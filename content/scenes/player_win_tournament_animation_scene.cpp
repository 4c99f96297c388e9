/*
 * Registers the scene that follows a won tournament. The stage is built first, then the figure and
 * the trophy on it, then the headline canvas, whose controller is given the text and the scene
 * that comes next.
 */
#include "content/scenes/player_win_tournament_animation_scene.h"

#include "content/scenes/celebration_set.h"
#include "content/scenes/display_services.h"
#include "uikit/hud_icons.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "ui/win_animation_controller.h"

void RegisterPlayerWinTournamentAnimationScene() {
    Engine::Get().RegisterScene("PlayerWinTournamentAnimation", [] {
        const Vector3 spot(-0.55f, 0, -9.0f);
        // A step further back than the match's win screen, so the trophy is in the picture too.
        CelebrationSet::BuildStage(spot, {0.55f, 2.3f, -7.0f}, spot + Vector3{0.55f, 1.3f, 0.0f});
        CelebrationSet::CheeringFigure(spot);
        // The trophy lands at x = 0.7 and the figure stands at x = -0.55, so the aim at x = 0 lies
        // between them.
        CelebrationSet::Trophy(spot + Vector3{1.25f, 0, 0.2f}, false);
        Transform* canvas = nullptr;
        Text* won = CelebrationSet::HeadlineCanvas(&HudSprites::WonMatch, "", "Tournament champion", &canvas);
        auto* controller = canvas->gameObject()->AddComponent<WinAnimationController>();
        controller->_text = won;
        controller->_nextSceneName = "Outro0";
        DisplayServices::Build();
    });
}
