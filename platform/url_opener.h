#pragma once
// Opens pages in the system browser. Every request is logged; the opening itself is the
// installed handler's (the game installs SDL's at start-up), so a run without one — tests, a
// headless run — opens nothing.
#include <functional>
#include <string>

class UrlOpener {
public:
    using Handler = std::function<void(const std::string&)>;

    static void Open(const std::string& url);
    static void SetHandler(Handler handler) { _handler = std::move(handler); }
    // The system browser through SDL.
    static void OpenWithSdl(const std::string& url);

    static const std::string& lastUrl() { return _last; }
    // As at start-up: no handler, nothing asked for.
    static void ResetProcessState() {
        _handler = nullptr;
        _last.clear();
    }

private:
    static inline Handler _handler;
    static inline std::string _last;
};
