/*
 * Keeps a list of running tweens and advances them all once per step, each by game or real time. A
 * tween waits out its delay, reads its start value, then writes eased values until it reaches its
 * end and leaves the list. Completion callbacks are collected during the pass and run after it, so
 * they are free to start or cancel tweens.
 */
#include "platform/engine/Tweens.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <tweeny/tweeny.h>

#include <algorithm>
#include <exception>

namespace engine {

float ease(Ease curve, float t, float from, float to) {
    // Only progress is clamped: the back and elastic curves still pass beyond the end value on
    // their way to it.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear: return tweeny::easing::linear.run(t, from, to);
        case Ease::OutBack: return tweeny::easing::backOut.run(t, from, to);
        case Ease::OutElastic: return tweeny::easing::elasticOut.run(t, from, to);
        case Ease::InOutSine: return tweeny::easing::sinusoidalInOut.run(t, from, to);
        case Ease::OutQuad: return tweeny::easing::quadraticOut.run(t, from, to);
    }
    return to;
}

Ease easeFromName(std::string_view name) {
    if (name == "easeOutBack" || name == "outBack") return Ease::OutBack;
    if (name == "easeOutElastic" || name == "outElastic") return Ease::OutElastic;
    if (name == "easeInOutSine" || name == "inOutSine") return Ease::InOutSine;
    if (name == "easeOutQuad" || name == "outQuad") return Ease::OutQuad;
    // An unrecognised name, the empty one included, gives a steady movement rather than an error.
    return Ease::Linear;
}

TweenId Tweens::moveTo(SceneObject& object, Vec3 worldTarget, float seconds, TweenOptions options) {
    return add(object, Property::Position, worldTarget, seconds, std::move(options));
}

TweenId Tweens::moveLocalTo(SceneObject& object, Vec3 localTarget, float seconds, TweenOptions options) {
    return add(object, Property::LocalPosition, localTarget, seconds, std::move(options));
}

TweenId Tweens::scaleTo(SceneObject& object, Vec3 localScale, float seconds, TweenOptions options) {
    return add(object, Property::LocalScale, localScale, seconds, std::move(options));
}

TweenId Tweens::add(SceneObject& object, Property property, Vec3 to, float seconds, TweenOptions options) {
    // Ids count up and are not reused, so cancelling a tween that has already finished matches
    // nothing.
    const TweenId id = nextId_++;
    // The start value stays blank here; step() fills it in once the delay is over.
    tweens_.push_back(Tween{id, object.ref(), property, {}, to, seconds, 0, false, std::move(options)});
    return id;
}

void Tweens::cancel(TweenId id) {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
}

void Tweens::cancelAll(const SceneObject& object) {
    // The callback is dropped along with the tween and does not run. One that step() has already
    // collected still runs.
    std::erase_if(tweens_, [&](const Tween& t) { return t.target.get() == &object; });
}

bool Tweens::isTweening(const SceneObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.target.get() == &object; });
}

Vec3 Tweens::read(SceneObject& object, Property property) {
    switch (property) {
        case Property::Position: return object.transform().position();
        case Property::LocalPosition: return object.transform().localPosition;
        case Property::LocalScale: return object.transform().localScale;
    }
    return {};
}

void Tweens::write(SceneObject& object, Property property, Vec3 value) {
    switch (property) {
        case Property::Position: object.transform().setPosition(value); break;
        case Property::LocalPosition: object.transform().localPosition = value; break;
        case Property::LocalScale: object.transform().localScale = value; break;
    }
}

void Tweens::step(float gameDelta, float realDelta) {
    // Callbacks may add to or erase from the list, which would invalidate the iterator if they ran
    // inside the loop.
    std::vector<std::function<void()>> finished;
    for (auto it = tweens_.begin(); it != tweens_.end();) {
        Tween& tw = *it;
        SceneObject* target = tw.target.get();
        if (!target) {
            it = tweens_.erase(it);
            continue;
        }
        tw.elapsed += tw.options.realTime ? realDelta : gameDelta;
        if (tw.elapsed < tw.options.delay) {
            ++it;
            continue;
        }
        // Reading the start this late lets a delayed tween continue from wherever earlier movement
        // has left the object.
        if (!tw.started) {
            tw.from = read(*target, tw.property);
            tw.started = true;
        }
        // Time beyond the delay counts at once: with delay 0.5, duration 0.4 and 0.6 elapsed, t is
        // 0.25. A duration of zero or less finishes on the first step past the delay, without
        // dividing.
        const float t = tw.seconds <= 0 ? 1.0f : std::min(1.0f, (tw.elapsed - tw.options.delay) / tw.seconds);
        if (t >= 1.0f) {
            // Stores the exact target instead of an eased value, so no rounding error remains.
            write(*target, tw.property, tw.to);
            if (tw.options.onComplete) finished.push_back(std::move(tw.options.onComplete));
            it = tweens_.erase(it);
            continue;
        }
        const Ease c = tw.options.curve;
        write(*target, tw.property,
              {ease(c, t, tw.from.x, tw.to.x), ease(c, t, tw.from.y, tw.to.y), ease(c, t, tw.from.z, tw.to.z)});
        ++it;
    }
    // Each call has its own try, so a standard exception from one is logged and the rest still
    // run.
    for (auto& done : finished) {
        try {
            done();
        } catch (const std::exception& e) {
            logError(std::string("exception when a tween finished: ") + e.what());
        }
    }
}

}  // namespace engine
