#include "platform/url_opener.h"

#include <SDL2/SDL.h>

#include "platform/log.h"

void UrlOpener::Open(const std::string& url) {
    _last = url;
    Log::Write("Open URL: " + url);
    if (_handler) _handler(url);
}

void UrlOpener::OpenWithSdl(const std::string& url) {
    // Success says only that a browser was asked; a failure is logged and the game goes on.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Write(std::string("Open URL failed: ") + SDL_GetError());
}
