/*
 * Builds a modal question out of UI nodes and returns its root, which the caller shows when
 * needed. Cancel, confirm and the back key each hold the root pointer and hide the dialog without
 * destroying it, so one build serves many showings. The confirm action is copied into its button's
 * handler and so outlives the call to Build.
 */
#include "uikit/confirm_dialog.h"

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/rect_transform.h"
#include "uikit/back_key_target.h"
#include "uikit/hud_palette.h"
#include "uikit/ui_kit.h"

namespace {
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1};
constexpr Color kQuiet{1, 1, 1, 0.16f};
}  // namespace

GameObject* ConfirmDialog::Build(Transform* parent, const char* name, const Texts& texts, std::function<void()> onConfirm) {
    using namespace UiKit;
    RectTransform* root = Fill(name, parent);
    GameObject* dialog = root->gameObject();
    AddImage(root, HudPalette::ModalScrim);  // takes every press meant for the screen behind
    RectTransform* card = Node("Card", root->transform(), {0.5f, 0.5f}, {0, 0}, {1000, 480});
    card->pivot = {0.5f, 0.5f};
    Panel(card, HudPalette::ModalFace, HudPalette::CornerRadius);
    Transform* c = card->transform();
    Label("Title", c, {0.5f, 1}, {0, -44}, {920, 80}, texts.title, 58);
    // Decoration only, so it takes no presses; a radius of 3 on a height of 6 rounds the ends
    // fully.
    Panel(Node("Underline", c, {0.5f, 1}, {0, -138}, {120, 6}), HudPalette::Accent, 3)->raycastTarget = false;
    Text* message = AddText(Node("Message", c, {0.5f, 1}, {0, -170}, {900, 100}), texts.message, 34, false, HudPalette::TextDim);
    message->outlineWidth = 0;
    // Offsets of -230 and 230 put the two 380-wide buttons 460 apart, which leaves 80 units
    // between them.
    Button* cancel = PillButton("ButtonCancel", c, {0.5f, 0}, {-230, 90}, {380, 100}, kQuiet, texts.cancel, nullptr);
    cancel->onClick.Subscribe(dialog, [dialog] { dialog->SetActive(false); });
    Button* confirm = PillButton("ButtonConfirm", c, {0.5f, 0}, {230, 90}, {380, 100}, HudPalette::Accent, texts.confirm,
                                 nullptr, kDark);
    confirm->onClick.Subscribe(dialog, [dialog, onConfirm] {
        // Hidden before the action runs, so onConfirm finds the dialog already closed and may open
        // something else; an empty onConfirm just closes it.
        dialog->SetActive(false);
        if (onConfirm) onConfirm();
    });
    auto* back = dialog->AddComponent<BackKeyTarget>();
    // The highest priority, so the back key closes this question before any panel or screen under
    // it. It acts as cancel: onConfirm is not called.
    back->priority = BackKeyTarget::Dialog;
    back->onBack = [dialog] { dialog->SetActive(false); };
    dialog->SetActive(false);
    return dialog;
}
