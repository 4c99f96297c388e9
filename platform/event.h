#pragma once
// A small multicast event. Handlers are kept with the object that owns them, so an owner can
// leave with one call. A raise runs every handler present when it began, once, in subscription
// order; handlers may subscribe or unsubscribe during the raise (a removed handler that has not
// run yet is skipped, a new one waits for the next raise). Each handler lives on the heap on its
// own, so the list can grow under a raise without moving one that runs, and a raise allocates
// nothing.
#include <functional>
#include <memory>
#include <vector>

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const void* owner, Handler fn) {
        _handlers.push_back({owner, std::make_unique<Handler>(std::move(fn)), true});
    }

    template <typename T>
    void Subscribe(T* owner, void (T::*method)(Args...)) {
        Subscribe(static_cast<const void*>(owner), [owner, method](Args... a) { (owner->*method)(a...); });
    }

    // Removes every handler of the owner; an owner with none is fine.
    void Unsubscribe(const void* owner) {
        for (auto& h : _handlers)
            if (h.owner == owner) h.alive = false;
        if (_depth == 0) Compact();
    }

    void Invoke(Args... args) {
        ++_depth;
        const size_t n = _handlers.size();
        for (size_t i = 0; i < n; ++i) {
            if (!_handlers[i].alive) continue;
            // Not a reference into the vector: the handler may add subscribers and so move it.
            // Removed handlers stay in the list until the outermost raise ends.
            Handler* fn = _handlers[i].fn.get();
            (*fn)(args...);
        }
        if (--_depth == 0) Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& h : _handlers) n += h.alive ? 1 : 0;
        return n;
    }
    void Clear() {
        for (auto& h : _handlers) h.alive = false;
        if (_depth == 0) Compact();
    }

private:
    struct Entry {
        const void* owner;
        std::unique_ptr<Handler> fn;
        bool alive;
    };
    void Compact() {
        std::erase_if(_handlers, [](const Entry& e) { return !e.alive; });
    }
    std::vector<Entry> _handlers;
    int _depth = 0;
};
