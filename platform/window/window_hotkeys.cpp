/*
 * Polls two key presses whenever OnInput runs, skipping a key whose window or renderer is null.
 */
#include "platform/window/window_hotkeys.h"

#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/window/window.h"

void WindowHotkeys::OnInput() {
    if (Input::GetKeyDown(KeyCode::F11) && _window) _window->ToggleFullscreen();
    if (Input::GetKeyDown(KeyCode::F12) && _renderer) _renderer->SaveNumberedScreenshot(_folder);
}
