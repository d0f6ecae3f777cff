/*
 * Adds up the real time an ad has been up and, past the reaction time, taps the button it offers.
 */
#include "app/AdCloser.h"

#include "app/FrameLoop.h"
#include "platform/sdl/AdOverlay.h"

namespace app {

void AdCloser::look(double realSeconds) {
    const engine::ads::Overlay shown = network_.overlay();
    if (shown.kind == engine::ads::Overlay::Kind::None) {
        shownFor_ = 0;
        return;
    }
    shownFor_ += realSeconds;
    // The time goes on adding up while neither button is offered, so the tap comes once one
    // appears.
    if (shownFor_ < reactionSeconds) return;
    const engine::Vec2 canvas = loop_.canvasSize();
    if (shown.closeOffered)
        loop_.tap(engine::sdl::AdOverlay::closeButton(canvas).center);
    else if (shown.skipOffered)
        loop_.tap(engine::sdl::AdOverlay::skipButton(canvas).center);
    else
        return;
    shownFor_ = 0;   // one tap, then a fresh look at whatever comes up
}

}  // namespace app
