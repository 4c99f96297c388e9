#include "content/scenes/player_win_match_animation_scene.h"

#include "content/scenes/celebration_set.h"
#include "content/scenes/display_services.h"
#include "uikit/hud_icons.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "ui/win_animation_controller.h"

void RegisterPlayerWinMatchAnimationScene() {
    Engine::Get().RegisterScene("PlayerWinMatchAnimation", [] {
        const Vector3 spot(0, 0, -9.0f);
        // Close in front of the figure, a little above its head, looking down at it.
        CelebrationSet::BuildStage(spot, {0.0f, 2.2f, -6.4f}, spot + Vector3{0.0f, 1.45f, 0.0f});
        CelebrationSet::CheeringFigure(spot);
        Transform* canvas = nullptr;
        Text* won = CelebrationSet::HeadlineCanvas(&HudSprites::WonMatch, "", "Next match coming up", &canvas);
        auto* controller = canvas->gameObject()->AddComponent<WinAnimationController>();
        controller->_text = won;
        // The ladder comes next: it sets the new stage's opponent before the match.
        controller->_nextSceneName = "TournamentIntro";
        DisplayServices::Build();
    });
}
