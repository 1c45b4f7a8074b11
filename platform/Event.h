#pragma once
// Multicast events: handlers run in subscription order; a handler may be added
// more than once; removal takes the first subscription with that key; Set
// replaces every handler (the "=" of a delegate).
#include <functional>
#include <vector>

namespace eng {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // key identifies the subscription for Remove (usually the subscriber).
    void Add(Handler h, const void* key = nullptr) { handlers_.push_back({std::move(h), key}); }
    void Remove(const void* key) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->key == key) {
                handlers_.erase(it);
                return;
            }
    }
    void Set(Handler h, const void* key = nullptr) {
        handlers_.clear();
        if (h) Add(std::move(h), key);
    }
    void Clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }

    // Invokes a copy of the list, so handlers may subscribe or unsubscribe.
    void operator()(Args... args) const {
        auto copy = handlers_;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        Handler fn;
        const void* key;
    };
    std::vector<Entry> handlers_;
};

}  // namespace eng
