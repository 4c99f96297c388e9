#include "platform/on_screen_keyboard.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

// The page (app/web/index.html) provides the input element and these two.
void OnScreenKeyboard::Show() {
    EM_ASM({
        if (Module.courtsideShowKeyboard) Module.courtsideShowKeyboard();
    });
}
void OnScreenKeyboard::Hide() {
    EM_ASM({
        if (Module.courtsideHideKeyboard) Module.courtsideHideKeyboard();
    });
}
#else
void OnScreenKeyboard::Show() {}
void OnScreenKeyboard::Hide() {}
#endif
