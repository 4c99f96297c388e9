/*
 * Runs a timed sequence made of delayed calls. Start hides the parts, fills in their text while
 * they are hidden, then queues the reveals and the exit. _progressCurrent is the running time at
 * which the next step is due, and each step moves it on before the following one is queued.
 */
#include "frontend/tournament_tree_ui.h"

#include "core/tournament_registry.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"

namespace {
void Show(Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void TournamentTreeUI::Start() {
    TournamentRegistry::InitTournament();
    Show(_textStageNumber, false);
    Show(_textOpponentName, false);
    Show(_treeContainerUI, false);
    UpdateScreen();
    // With the defaults the stage shows at 0, the tree at 0.7, the name at 1.4 and the fade at
    // 2.38; the match loads at 3.38.
    Invoke(&TournamentTreeUI::TurnOnStageNumber, _progressCurrent);
    _progressCurrent += _progressIteration;
    Invoke(&TournamentTreeUI::TurnOnTree, _progressCurrent);
    _progressCurrent += _progressIteration;
    Invoke(&TournamentTreeUI::TurnOnOpponentName, _progressCurrent);
    // The name holds a little longer than the other steps before the screen goes.
    _progressCurrent += 1.4f * _progressIteration;
    Invoke(&TournamentTreeUI::OnButtonPlay, _progressCurrent);
}

void TournamentTreeUI::TurnOnStageNumber() { Show(_textStageNumber, true); }
void TournamentTreeUI::TurnOnTree() { Show(_treeContainerUI, true); }
void TournamentTreeUI::TurnOnOpponentName() { Show(_textOpponentName, true); }

// The load waits 1.0 so that the fade can be seen first.
void TournamentTreeUI::OnButtonPlay() {
    StartFadeBlack();
    Invoke(&TournamentTreeUI::LoadGameScene, 1.0f);
}

void TournamentTreeUI::StartFadeBlack() {
    REQUIRE_WIRED(_fadeToBlack, "_fadeToBlack on the tournament tree");
    _fadeToBlack->gameObject()->SetActive(true);
    _fadeToBlack->Stop();  // from its start, whatever ran before
    _fadeToBlack->Play("FadeBlack");
}

void TournamentTreeUI::LoadGameScene() { SceneManager::LoadScene("GameTennis"); }
