#pragma once

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Math.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/Overlay.h"

#include <string_view>
#include <vector>

namespace engine::sdl {

class SceneRenderer;

// The desktop's face of the simulated ad network: banner strips at the edge of the screen, the interstitial
// as a full-screen card with a close button, the rewarded video as a countdown with a skip button (and a
// close button once it has played to its end). While a full-screen ad is up it takes every press and key;
// Escape closes it, or skips a video still playing. A tap on a banner stays on the banner.
class AdOverlay {
public:
    static constexpr float dpScale = 3;            // reference pixels per density-independent pixel
    static constexpr float buttonSide = 140;       // every button keeps a full touch target
    static constexpr Vec2 skipSize{320, buttonSide};

    explicit AdOverlay(ads::SimulatedAdNetwork& network) : network_(network) {}

    // The hooks for DesktopShell::setOverlay. The network must outlive the shell.
    static Overlay hooks(ads::SimulatedAdNetwork& network);

    void draw(const CanvasView& view, SceneRenderer& painter);
    bool press(Vec2 canvasPoint);
    bool key(std::string_view keyName);

    // Where things are on a canvas of this size (reference pixels, origin bottom left).
    static Rect card(Vec2 canvasSize);
    static Rect closeButton(Vec2 canvasSize);
    static Rect skipButton(Vec2 canvasSize);
    static std::vector<Rect> bannerStrips(const ads::Overlay& shown, Vec2 canvasSize);

private:
    ads::SimulatedAdNetwork& network_;
    Vec2 canvasSize_{1920, 1080};   // as last drawn: presses arrive without it
};

}  // namespace engine::sdl
