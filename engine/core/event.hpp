#pragma once
// engine::Event<Args...>: a multicast event.
//
// Raising walks a snapshot of the handler list, so a handler may add or remove handlers while the
// event is being raised: handlers added during a raise are first called on the next raise; a handler
// removed during a raise is not called for the rest of it (its owner may already be gone). Adding
// and removing are thread-safe; raising happens on the thread that raises.
//
// Handlers are removed by the id returned from Add, or all at once by the key given to Add
// (usually the subscribing object's `this`), the way C# code writes `evt -= Handler`.
// Copying an event copies no handlers, as copying an object does not copy its subscribers;
// moving one keeps them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

using EventId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) : Event() {}
    Event& operator=(const Event&) { return *this; }
    // Moving keeps the handlers (an event moved along with its owner).
    Event(Event&& o) noexcept {
        std::lock_guard lock(o.mutex_);
        list_ = std::move(o.list_);
        lastId_ = o.lastId_;
    }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            std::scoped_lock lock(mutex_, o.mutex_);
            list_ = std::move(o.list_);
            lastId_ = o.lastId_;
        }
        return *this;
    }
    ~Event() = default;

    EventId Add(Handler h) { return Add(nullptr, std::move(h)); }
    EventId Add(const void* key, Handler h) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        auto e = std::make_shared<Entry>();
        e->id = ++lastId_;
        e->key = key;
        e->fn = std::move(h);
        next->push_back(std::move(e));
        list_ = std::move(next);
        return lastId_;
    }
    // Same as Add; for `evt += fn` style call sites.
    EventId operator+=(Handler h) { return Add(std::move(h)); }

    bool Remove(EventId id) {
        return RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    // Removes every handler added with this key; returns whether any was.
    bool RemoveAll(const void* key) {
        if (!key) return false;
        return RemoveIf([key](const Entry& e) { return e.key == key; });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return list_ ? list_->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snap;
        {
            std::lock_guard lock(mutex_);
            snap = list_;
        }
        if (!snap) return;
        for (const auto& e : *snap) {
            if (e->removed.load(std::memory_order_acquire)) continue;
            e->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        EventId id = 0;
        const void* key = nullptr;
        Handler fn;
        std::atomic<bool> removed{false};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    template <class Pred>
    bool RemoveIf(Pred pred) {
        std::lock_guard lock(mutex_);
        if (!list_) return false;
        auto next = std::make_shared<List>();
        bool any = false;
        for (const auto& e : *list_) {
            if (pred(*e)) {
                e->removed.store(true, std::memory_order_release);
                any = true;
            } else {
                next->push_back(e);
            }
        }
        if (any) list_ = next->empty() ? nullptr : std::move(next);
        return any;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
    EventId lastId_ = 0;
};

}  // namespace engine
