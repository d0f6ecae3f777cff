#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "state/ManualSingletonMono.h"

#include <string>
#include <vector>

namespace game {

// What makes a hit read on the field: the one hit flashes, the damage rises from it as a number, a hurt hero
// sends a red pulse round the screen's edge, and a pickup pops its "+N". All of it runs on game time, so it
// stands still with the fight. The numbers are labels of this object's canvas, which lies over the field
// with its centre on the camera's.
class HitFeedback : public ManualSingletonMono<HitFeedback> {
public:
    static constexpr float flashSeconds = 0.12f;
    static constexpr float numberSeconds = 0.8f;
    static constexpr float numberRise = 110;        // reference pixels over its life
    static constexpr float pixelsPerUnit = 108;     // the canvas's 1080 over the camera's 10 world units
    static constexpr engine::Color flashColor{1, 0.35f, 0.35f, 1};
    static constexpr engine::Color damageColor{1, 0.95f, 0.6f, 1};
    static constexpr engine::Color hurtColor{1, 0.3f, 0.25f, 1};
    static constexpr engine::Color gainColor{1, 0.85f, 0.2f, 1};

    engine::Ref<engine::SceneObject> hurtEdge;   // scene value: the red frame round the screen, hidden

    // An opponent took `damage`.
    static void Hit(engine::SceneObject& target, float damage);
    // The hero took `damage`.
    static void Hurt(engine::SceneObject& hero, float damage);
    // The hero picked up `amount` coins or beans at `at`.
    static void Gain(engine::Vec3 at, int amount);

private:
    void number(engine::Vec3 at, std::string text, engine::Color color, float size);
};

// Tints every sprite of its object for a moment, then gives each its own colour back.
class HitFlash : public engine::Behaviour {
public:
    static void play(engine::SceneObject& target, engine::Color tint, float seconds);

    void update() override;
    void onDisable() override;

private:
    void restore();

    std::vector<std::pair<engine::Ref<engine::SpriteRenderer>, engine::Color>> own_;
    float left_ = 0;
};

// A label that rises and fades, then goes.
class RisingLabel : public engine::Behaviour {
public:
    float seconds = 0.8f;
    float rise = 110;

    void update() override;

private:
    float age_ = 0;
};

// Fades its images from full to nothing each time it pulses, then hides itself.
class EdgePulse : public engine::Behaviour {
public:
    static constexpr float seconds = 0.45f;

    void pulse();
    void update() override;

private:
    void setAlpha(float share);
    float left_ = 0;
};

}  // namespace game
