/*
 * Runs the match overlay: shot buttons, white and black screen fades, the pulsing swing cue and
 * the short feedback word over the player. Init picks the opening fade, publishes the object
 * through GameModel::GameUI and binds the buttons, whose presses go straight to the ShotCommands
 * found in the scene at that moment. The cue and the feedback word are switched on by calls from
 * outside, then Update animates the one and times out the other. Widgets that are not set are
 * skipped.
 */
#include "ui/game_ui.h"

#include <cmath>

#include "core/game_model.h"
#include "core/shot_commands.h"
#include "core/opponent_names.h"
#include "core/tournament_registry.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "uikit/follow_world_point.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
void SetGroupAlpha(CanvasGroup* g, float a) {
    if (g) g->alpha = a;
}
}  // namespace

void GameUI::Start() {
    Instance = this;
    // The stage list is a developer's aid (zero-based, on top of the court): players read the
    // stage on the pause screen's tournament strip instead.
    const bool stageList = Application::isEditor() && GameModel::TennisGameMode == TennisGameMode::Tournament;
    if (_debugText) _debugText->gameObject()->SetActive(stageList);
    if (stageList) FillStageList();
}

// Each pointer is cleared only while it still names this object, so a successor that has already
// registered is not wiped when the old one goes.
void GameUI::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (GameModel::GameUI == this) GameModel::GameUI = nullptr;
}

void GameUI::FillStageList() {
    if (!_debugText) return;
    // Needs one prefix per stage: an entry left null could not be turned into a std::string below.
    static const char* const kPrefix[TournamentRegistry::StageCount] = {"0.", "1. ", "2. ", "3. "};
    std::string s = "Stage " + std::to_string(TournamentRegistry::CurrentStage()) + "\n";
    for (int stage = 0; stage < TournamentRegistry::StageCount; ++stage)
        s += std::string(kPrefix[stage]) +
             OpponentNames::GetNameStringByIndex(TournamentRegistry::GetOpponentNameIndex(stage)) + "\n";
    _debugText->text = s;
}

void GameUI::Init() {
    if (GameModel::LostTournamentMatch) {
        PlayFadeFromWhiteAfterLostTournamentMatch();
        // The flag is used up here, so the next Init plays the normal fade unless another loss
        // sets it again.
        GameModel::LostTournamentMatch = false;
    } else {
        PlayFadeFromWhite();
    }
    GameModel::GameUI = this;
    BindShotButtons();
}

ShotCommands* GameUI::FindPlayerAttack() {
    ShotCommands* found = nullptr;
    if (Scene* s = Engine::Get().scene())
        s->ForEachComponent([&](Component* c) {
            // The visit runs through all components, so the check on found keeps the first match.
            // Null comes back when there is no scene or no live ShotCommands.
            if (!found && !c->destroyed()) found = dynamic_cast<ShotCommands*>(c);
        });
    return found;
}

void GameUI::BindShotButtons() {
    // With no ShotCommands in the scene yet, the buttons keep the listeners they had, so Init has
    // to come after the figure exists.
    if (!FindPlayerAttack()) return;
    // The shot starts as the finger lands on the button, not on release. The shot component is
    // looked up at the press, so a figure replaced mid-scene is never called through a stale
    // pointer.
    auto bind = [](Button* b, void (ShotCommands::*shot)()) {
        if (!b) return;
        EventTrigger* t = b->GetComponent<EventTrigger>();
        if (!t) t = b->gameObject()->AddComponent<EventTrigger>();
        // Keeps a second Init from stacking listeners, which would fire the shot twice per press.
        t->RemoveAllListeners();
        t->AddListener(EventTriggerType::PointerDown, [shot](const PointerEventData&) {
            if (ShotCommands* a = FindPlayerAttack()) (a->*shot)();
        });
    };
    bind(_buttonSlice, &ShotCommands::SliceAttack);
    bind(_buttonLob, &ShotCommands::LobAttack);
    bind(_buttonVolley, &ShotCommands::VolleyAttack);
}

void GameUI::SetAttackRangeButtonEnabled(bool isActive) {
    _canAttackRange = isActive;
    if (!_buttonSlice) return;
    _buttonSlice->SetInteractable(isActive);
    const float a = isActive ? 1.0f : 0.3f;
    SetGroupAlpha(_buttonSliceCanvasGroup, a);
    SetGroupAlpha(_buttonLobCanvasGroup, a);
    SetGroupAlpha(_buttonVolleyCanvasGroup, a);
}

// The slice button's own flag is the answer when there is one; the stored value stands in only
// without it.
bool GameUI::CanAttackRange() const { return _buttonSlice ? _buttonSlice->interactable() : _canAttackRange; }

void GameUI::PlayFade(Animation* fade, const char* clip, float speed) {
    if (!fade) return;
    fade->gameObject()->SetActive(true);
    // Set on every play because the speed stays with the clip's state: FadeFromWhite runs at 0.15
    // after a lost tournament match and would otherwise stay slow next time.
    if (AnimationState* s = fade->GetState(clip)) s->speed = speed;
    fade->Stop();  // a fade asked for again starts over
    fade->Play(clip);
    // Its first frame already drawn at the clip's start, not at whatever the overlay last held.
    fade->Sample();
}

void GameUI::PlayFadeFromWhite() {
    PlayFade(_fadeOutWhite, "FadeFromWhite", 1.0f);
    Invoke(&GameUI::DisableFadeFromWhite, 0.5f);
}

void GameUI::PlayFadeFromWhiteAfterLostTournamentMatch() {
    PlayFade(_fadeOutWhite, "FadeFromWhite", 0.15f);
    Invoke(&GameUI::DisableFadeFromWhite, 1.2f);
}

// No hide is scheduled here, unlike the fades from white, so the overlay stays active once the
// clip ends.
void GameUI::PlayFadeToWhite() { PlayFade(_fadeOutWhite, "FadeToWhite", 1.0f); }

void GameUI::DisableFadeFromWhite() {
    if (_fadeOutWhite) _fadeOutWhite->gameObject()->SetActive(false);
}

void GameUI::StartFadeBlack() { PlayFade(_uiFadeBlack, "FadeBlack", 1.0f); }

void GameUI::SetSwingCue(bool on, bool sliceOnly) {
    if (on == _swingCue && sliceOnly == _swingCueSliceOnly) return;
    // The beat restarts only when the cue turns on or off; a change of sliceOnly alone keeps the
    // rhythm. Repeating the same arguments returns above, so calling this each frame is harmless.
    if (on != _swingCue) _swingCueTime = 0.0f;
    _swingCue = on;
    _swingCueSliceOnly = sliceOnly;
    auto show = [](Image* pulse, bool shown) {
        if (pulse) pulse->gameObject()->SetActive(shown);
    };
    show(_swingPulseSlice, on);
    show(_swingPulseLob, on && !sliceOnly);
    show(_swingPulseVolley, on && !sliceOnly);
}

void GameUI::ShowSwingFeedback(const std::string& word) {
    if (!_swingFeedback) return;
    _swingFeedback->text = word;
    // Set at each showing, so the word follows the current player transform. A new word replaces
    // the old one and restarts the countdown.
    if (auto* follow = _swingFeedback->GetComponent<FollowWorldPoint>()) follow->target = GameModel::PlayerTransform;
    Show(_swingFeedback->gameObject(), true);
    _swingFeedbackLeft = SwingFeedbackTime;
}

void GameUI::Update() {
    if (_swingCue) {
        // Four beats a second, bright from the cue's first frame; the ring swells with each.
        _swingCueTime += Time::unscaledDeltaTime;
        // Swings between 1 and 0 every 0.25 s: at time 0 it is 1, giving alpha 1.0 and scale 1.08;
        // at 0.125 s it is 0, giving 0.55 and 1.0. Unscaled time keeps it beating when the game is
        // slowed or stopped.
        const float beat = 0.5f + 0.5f * std::cos(_swingCueTime * 2.0f * Mathf::PI * 4.0f);
        for (Image* pulse : {_swingPulseSlice, _swingPulseLob, _swingPulseVolley}) {
            if (!pulse) continue;
            pulse->color.a = 0.55f + 0.45f * beat;
            const float s = 1.0f + 0.08f * beat;
            pulse->transform()->SetLocalScale({s, s, 1});
        }
    }
    // Once the time drops to zero or below this block is skipped, so the word is hidden once per
    // showing.
    if (_swingFeedbackLeft > 0.0f) {
        _swingFeedbackLeft -= Time::deltaTime;
        if (_swingFeedbackLeft <= 0.0f && _swingFeedback) Show(_swingFeedback->gameObject(), false);
    }
}


