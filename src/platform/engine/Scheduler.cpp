/*
 * Holds work that waits on the clock: suspended coroutines, delayed calls and delayed destruction.
 * A sequence runs at once up to its first wait, where suspendCurrentSequence() notes what it waits
 * for and where to go on; runSequences() resumes it when that comes true. Stopping a sequence only
 * marks its entry, and entries are erased when they are not running. Owners are held by reference,
 * so work whose object has gone is dropped instead of run.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/HookGuard.h"
#include "platform/engine/Log.h"
#include "platform/engine/Clock.h"

#include <exception>
#include <string>
#include <utility>

namespace engine {

namespace {
// Game and real clocks are sums of frame times; a wait that ends on a frame boundary must not slip a frame.
constexpr double clockEpsilon = 1e-6;

std::string ownerName(const Ref<SceneObject>& owner) {
    return owner ? owner->name : std::string("a destroyed object");
}
}  // namespace

Scheduler::~Scheduler() = default;

bool Scheduler::due(double at, bool realTime) const {
    // A wait until 1.0 is due at a summed clock of 0.9999995, since adding 0.000001 passes 1.0.
    return (realTime ? clock_.unscaledTime : clock_.time) + clockEpsilon >= at;
}

// ---- timed sequences

void Scheduler::startSequence(Behaviour& owner, Sequence sequence) {
    if (!sequence.valid()) return;
    if (!owner.object().activeInHierarchy() || !owner.object().live()) {
        logWarning("sequence not started: \"" + owner.object().name + "\" is inactive");
        return;
    }
    auto entry = std::make_unique<SequenceEntry>();
    entry->owner = owner.object().ref();
    entry->behaviour = &owner;
    entry->frameStarted = clock_.frameCount;
    // The handle is read before the sequence is moved into the entry.
    entry->resumePoint = sequence.handle();
    entry->top = std::move(sequence);
    // The entry sits behind its own pointer, so this reference survives the vector growing when
    // the resumed body starts another sequence.
    SequenceEntry& raw = *entry;
    sequences_.push_back(std::move(entry));
    resume(raw);
}

void Scheduler::stopSequences(const Behaviour& owner) {
    // Marked, not erased: a sequence may stop its own behaviour's sequences, and erasing it then
    // would destroy the coroutine that is executing.
    for (const auto& s : sequences_)
        if (s->behaviour == &owner) s->cancelled = true;
}

void Scheduler::stopSequences(const std::unordered_set<const Behaviour*>& owners) {
    if (owners.empty()) return;
    for (const auto& s : sequences_)
        if (owners.count(s->behaviour)) s->cancelled = true;
}

void Scheduler::suspendCurrentSequence(WaitKind kind, double seconds, std::function<bool()> condition,
                                       std::coroutine_handle<> handle) {
    if (!runningSequence_) {
        logError("a wait was awaited outside a running sequence; it will never resume");
        return;
    }
    SequenceEntry& e = *runningSequence_;
    e.resumePoint = handle;
    e.kind = kind;
    e.condition = std::move(condition);
    e.frameStarted = clock_.frameCount;
    // A wait of 2 seconds begun at 10 ends at 12 on the chosen clock. NextFrame and Until never
    // look at this value.
    e.until = (kind == WaitKind::RealSeconds ? clock_.unscaledTime : clock_.time) + seconds;
}

void Scheduler::resume(SequenceEntry& entry) {
    // A sequence can start another from its body. Putting the outer one back lets its next wait be
    // noted on its own entry.
    SequenceEntry* const saved = runningSequence_;
    runningSequence_ = &entry;
    entry.running = true;
    // Emptied before resuming, so that an empty point afterwards shows that the body stopped
    // without registering a wait.
    auto point = std::exchange(entry.resumePoint, {});
    point.resume();
    entry.running = false;
    runningSequence_ = saved;
    if (entry.top.done()) {
        // Finished and stopped sequences share this flag, and runSequences() clears both away.
        entry.cancelled = true;
        if (auto error = entry.top.handle().promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                logError("exception in a sequence of \"" + ownerName(entry.owner) + "\": " + e.what());
            } catch (...) {
                logError("exception in a sequence of \"" + ownerName(entry.owner) + "\"");
            }
        }
    } else if (!entry.resumePoint) {
        logError("a sequence of \"" + ownerName(entry.owner) + "\" awaited something that is not a wait; it ends");
        entry.cancelled = true;
    }
}

void Scheduler::runSequences() {
    // Sequences started during this walk are left out; they have already run to their first wait.
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *sequences_[i];
        if (e.cancelled || e.running) continue;
        // An inactive owner ends the sequence for good; switching the object on again does not
        // bring it back.
        if (!e.owner || !e.owner->activeInHierarchy()) {
            e.cancelled = true;
            continue;
        }
        // A wait set in this frame is not looked at before the next one, so even a wait of 0
        // seconds lasts a frame.
        if (clock_.frameCount <= e.frameStarted) continue;
        bool ready = false;
        switch (e.kind) {
            case WaitKind::GameSeconds: ready = due(e.until, false); break;
            case WaitKind::RealSeconds: ready = due(e.until, true); break;
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Until:
                try {
                    // A missing condition counts as met. One that throws does too, so the sequence
                    // goes on rather than waiting forever.
                    ready = !e.condition || e.condition();
                } catch (...) {
                    ready = true;
                }
                break;
        }
        if (ready) resume(e);
    }
    std::erase_if(sequences_, [](const auto& s) { return s->cancelled && !s->running; });
}

// ---- scheduled calls

void Scheduler::invoke(Behaviour& owner, std::function<void()> fn, float seconds) {
    // The frame number holds a call with a delay of 0 or less back until the next frame.
    scheduled_.push_back({owner.object().ref(), &owner, std::move(fn), clock_.time + seconds, clock_.frameCount});
}

void Scheduler::cancelInvokes(const Behaviour& owner) {
    std::erase_if(scheduled_, [&](const ScheduledCall& c) { return c.behaviour == &owner; });
}

void Scheduler::runScheduledCalls() {
    // Due calls are moved out before any runs, because a call may itself add or cancel scheduled
    // calls and so change the list.
    std::vector<ScheduledCall> ready;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (!it->owner) {
            it = scheduled_.erase(it);
        } else if (clock_.frameCount > it->frameStarted && due(it->at, false)) {
            ready.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& call : ready) {
        // An earlier call in this batch may have cost this one its owner.
        if (!call.owner) continue;
        detail::guarded(*call.behaviour, "a scheduled call", [&] { call.fn(); });
    }
}

// ---- delayed destruction

void Scheduler::destroyLater(SceneObject& object, float seconds) {
    timedDestroys_.push_back({object.ref(), clock_.time + seconds});
}

std::vector<Ref<SceneObject>> Scheduler::takeDueDestroys() {
    std::vector<Ref<SceneObject>> ready;
    // The test also collects: each entry is tested once, so a due target is handed out once and
    // leaves the list with it.
    std::erase_if(timedDestroys_, [&](const TimedDestroy& d) {
        if (!d.target) return true;
        if (!due(d.at, false)) return false;
        ready.push_back(d.target);
        return true;
    });
    return ready;
}

void Scheduler::forget(const std::unordered_set<const SceneObject*>& dead) {
    // Runs before the registry frees the objects, so owners can still be matched against the set.
    // Scheduled calls and timed destructions are not touched here; they drop out later, when their
    // references turn out empty.
    std::erase_if(sequences_, [&](const auto& s) { return !s->running && (!s->owner || dead.count(s->owner.get())); });
}

void Scheduler::clear() {
    sequences_.clear();
    scheduled_.clear();
    timedDestroys_.clear();
}

}  // namespace engine
