#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

class Behaviour;
struct Clock;

// What runs on the clock rather than every frame: the timed sequences of behaviours, calls scheduled after a
// delay, and objects to destroy after a delay. A wait started in a frame resumes in the first later frame
// whose clock has reached its end; everything belongs to an object and ends with it.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence at once up to its first wait.
    void startSequence(Behaviour& owner, Sequence sequence);
    void stopSequences(const Behaviour& owner);
    // The same for many behaviours in one pass over the sequences.
    void stopSequences(const std::unordered_set<const Behaviour*>& owners);
    void suspendCurrentSequence(WaitKind kind, double seconds, std::function<bool()> condition,
                                std::coroutine_handle<> handle);
    void runSequences();
    std::size_t sequenceCount() const { return sequences_.size(); }

    void invoke(Behaviour& owner, std::function<void()> fn, float seconds);
    void cancelInvokes(const Behaviour& owner);
    void runScheduledCalls();

    void destroyLater(SceneObject& object, float seconds);
    // The objects whose delay has run out, still alive, in the order they were asked for.
    std::vector<Ref<SceneObject>> takeDueDestroys();

    // Drops the stopped sequences of objects that are going.
    void forget(const std::unordered_set<const SceneObject*>& dead);
    void clear();

private:
    struct SequenceEntry {
        Ref<SceneObject> owner;
        const Behaviour* behaviour;
        Sequence top;
        std::coroutine_handle<> resumePoint;
        WaitKind kind = WaitKind::NextFrame;
        double until = 0;
        std::function<bool()> condition;
        std::uint64_t frameStarted = 0;
        bool cancelled = false;
        bool running = false;
    };
    struct ScheduledCall {
        Ref<SceneObject> owner;
        const Behaviour* behaviour;
        std::function<void()> fn;
        double at;
        std::uint64_t frameStarted;
    };
    struct TimedDestroy {
        Ref<SceneObject> target;
        double at;
    };

    void resume(SequenceEntry& entry);
    bool due(double at, bool realTime) const;

    const Clock& clock_;
    std::vector<std::unique_ptr<SequenceEntry>> sequences_;
    SequenceEntry* runningSequence_ = nullptr;
    std::vector<ScheduledCall> scheduled_;
    std::vector<TimedDestroy> timedDestroys_;
};

}  // namespace engine
