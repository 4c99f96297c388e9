/*
 * Passes each pointer event on to the callbacks registered for its type. The four handlers differ
 * only in the type they hand to Fire, which searches one list shared by all types.
 */
#pragma once
// Listeners added to an element at run time, by pointer happening: a pointer-down listener
// runs the moment the finger touches, not on release.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_handler.h"

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, Drag };

class EventTrigger : public Component, public IPointerHandler {
public:
    using Callback = std::function<void(const PointerEventData&)>;

    // Nothing is checked for duplicates: a callback added twice runs twice. It must not be empty,
    // since calling an empty std::function throws.
    void AddListener(EventTriggerType type, Callback callback) { _entries.push_back({type, std::move(callback)}); }
    void RemoveAllListeners() { _entries.clear(); }
    // Counts the listeners of all types together.
    int listenerCount() const { return static_cast<int>(_entries.size()); }

    void OnPointerDown(const PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(const PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(const PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnDrag(const PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }

private:
    void Fire(EventTriggerType type, const PointerEventData& e) {
        // Matching listeners run in the order they were added.
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].type == type) _entries[i].callback(e);
    }
    struct Entry {
        EventTriggerType type;
        Callback callback;
    };
    std::vector<Entry> _entries;
};
