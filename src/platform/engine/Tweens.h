#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// The named easings the game uses; Linear is the default.
enum class Ease { Linear, OutBack, OutElastic, InOutSine, OutQuad };

// Eased value between from and to at progress t in [0, 1].
float ease(Ease curve, float t, float from, float to);
// Parses a name like "linear", "easeOutBack", "easeOutElastic"; unknown names read as Linear.
Ease easeFromName(std::string_view name);

using TweenId = std::uint64_t;

struct TweenOptions {
    Ease curve = Ease::Linear;
    bool realTime = false;   // runs on unscaled time, so it moves while the game is frozen
    float delay = 0;
    std::function<void()> onComplete;
};

// Moves and scales objects over a time. Each tween captures its start value when it starts; a tween whose
// object is gone is dropped without calling onComplete.
class Tweens {
public:
    TweenId moveTo(SceneObject& object, Vec3 worldTarget, float seconds, TweenOptions options = {});
    TweenId moveLocalTo(SceneObject& object, Vec3 localTarget, float seconds, TweenOptions options = {});
    TweenId scaleTo(SceneObject& object, Vec3 localScale, float seconds, TweenOptions options = {});
    void cancel(TweenId id);
    void cancelAll(const SceneObject& object);
    bool isTweening(const SceneObject& object) const;
    std::size_t count() const { return tweens_.size(); }

    void step(float gameDelta, float realDelta);

private:
    enum class Property { Position, LocalPosition, LocalScale };
    struct Tween {
        TweenId id;
        Ref<SceneObject> target;
        Property property;
        Vec3 from;
        Vec3 to;
        float seconds;
        float elapsed = 0;
        bool started = false;
        TweenOptions options;
    };
    TweenId add(SceneObject& object, Property property, Vec3 to, float seconds, TweenOptions options);
    static Vec3 read(SceneObject& object, Property property);
    static void write(SceneObject& object, Property property, Vec3 value);

    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace engine
