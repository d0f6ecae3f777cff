#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::ads {

// Keeps one handler attached to an event; dropping it (or reset()) detaches the handler. It may outlive the
// event it came from, so an ad service can hold its subscriptions without caring which goes first.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> detach) : detach_(std::move(detach)) {}
    Subscription(Subscription&& other) noexcept : detach_(std::exchange(other.detach_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            detach_ = std::exchange(other.detach_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto detach = std::exchange(detach_, {})) detach();
    }
    explicit operator bool() const { return static_cast<bool>(detach_); }

private:
    std::function<void()> detach_;
};

// An SDK event with any number of handlers, raised by the SDK layer on the game's main thread.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription subscribe(Handler handler) {
        if (!handler) return {};
        const std::uint64_t id = ++slots_->lastId;
        slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription([weak = std::weak_ptr<Slots>(slots_), id] {
            if (const auto slots = weak.lock()) slots->remove(id);
        });
    }

    // Handlers attached while raising wait for the next raise; handlers detached while raising are skipped.
    // A handler may destroy the object that owns this event: nothing here touches `this` after the first call.
    void raise(Args... args) const {
        const std::shared_ptr<Slots> slots = slots_;
        const std::vector<Entry> snapshot = slots->entries;
        for (const Entry& entry : snapshot)
            if (slots->contains(entry.id)) (*entry.handler)(args...);
    }

    std::size_t handlerCount() const { return slots_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;  // shared so that a handler detaching itself keeps running safely
    };
    struct Slots {
        std::uint64_t lastId = 0;
        std::vector<Entry> entries;

        void remove(std::uint64_t id) { std::erase_if(entries, [id](const Entry& e) { return e.id == id; }); }
        bool contains(std::uint64_t id) const {
            for (const Entry& e : entries)
                if (e.id == id) return true;
            return false;
        }
    };

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine::ads
