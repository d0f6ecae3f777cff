#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace game {

// The warning panel's slide, counted in frames: the fight freezes as the panel slides in (about 15 frames),
// the extra effect shows from frame 16 to frame 69, the panel slides out from frame 70, and at frame 111 the
// panel's parent is hidden and the fight goes on. The slides run on real time, so they move while the game
// is frozen.
class PanelEffControl : public engine::Behaviour {
public:
    static constexpr int slideInFrames = 15;
    static constexpr int slideOutFrame = 70;
    static constexpr int slideOutFrames = 40;
    static constexpr int lastFrame = 111;

    engine::Vec2 _startPoint;    // scene value: where the panel starts, off screen
    engine::Vec2 _targetPoint;   // scene value: where it rests
    engine::Vec2 _endPoint;      // scene value: where it leaves to
    engine::Ref<engine::SceneObject> efff;   // scene value: shown while the panel rests

    void onEnable() override;
    void update() override;

    // Slides the panel out to _endPoint.
    void Backtotop();

private:
    void slideTo(engine::Vec2 point, int frames);

    int a = 0;             // frames since the panel was shown
    bool _checka = false;  // the slide runs
};

}  // namespace game
