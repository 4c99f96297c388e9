#pragma once
// A yes-or-no question over everything else: "Quit Courtside?", "Leave the match?". The screen
// behind it is darkened enough that nothing of it reads through, and takes no presses; the back
// key and the cancel button close it, the confirm button closes it and carries out the answer.
#include <functional>
#include <string>

class GameObject;
class Transform;

namespace ConfirmDialog {
struct Texts {
    std::string title;
    std::string message;
    std::string cancel;
    std::string confirm;
};
// Built hidden under `parent` (a full-screen node or a canvas); show it with SetActive(true).
GameObject* Build(Transform* parent, const char* name, const Texts& texts, std::function<void()> onConfirm);
}  // namespace ConfirmDialog
