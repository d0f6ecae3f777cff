/*
 * Paints the simulated network's banners and full-screen ads over the scene and decides which
 * presses and keys stop here instead of reaching the game's UI. Painting and hit testing take
 * their rectangles from the same layout functions, so a button answers where it is drawn. The
 * network's state is read afresh on each draw, press and key. Between calls only the canvas size
 * is kept: draw writes it and press reads it.
 */
#include "platform/sdl/AdOverlay.h"

#include "platform/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace engine::sdl {

namespace {

constexpr Color shade{0.02f, 0.02f, 0.06f, 0.92f};
constexpr Color interstitialBody{0.98f, 0.55f, 0.72f, 1};
constexpr Color videoBody{0.16f, 0.24f, 0.52f, 1};
constexpr Color bannerBody{1.0f, 0.78f, 0.42f, 1};
constexpr Color buttonBody{0.12f, 0.12f, 0.16f, 0.95f};
constexpr Color ink{0.1f, 0.08f, 0.16f, 1};
constexpr float margin = 40;

void button(SceneRenderer& painter, const Rect& area, std::string_view caption) {
    painter.fillRect(area, buttonBody);
    painter.drawText(area, caption, 56, Color::white(), ui::Text::Align::Center, true);
}

}  // namespace

// The draw, press and key hooks share one overlay through the shared pointer, so press sees the
// size draw stored and the object lives as long as any of them. The banners hook needs no such
// state and holds only the network reference.
Overlay AdOverlay::hooks(ads::SimulatedAdNetwork& network) {
    auto self = std::make_shared<AdOverlay>(network);
    Overlay overlay;
    overlay.draw = [self](SDL_Renderer&, const CanvasView& view, SceneRenderer& painter) { self->draw(view, painter); };
    overlay.press = [self](Vec2 point) { return self->press(point); };
    overlay.key = [self](std::string_view name) { return self->key(name); };
    overlay.banners = [&network](Vec2 canvasSize) { return bannerStrips(network.overlay(), canvasSize); };
    return overlay;
}

Rect AdOverlay::card(Vec2 canvasSize) {
    // On a 1920x1080 canvas the card is 1700x1000, as 1840 is cut to the limit; at 4:3 (1440 wide)
    // it is 1360x1000.
    const Vec2 size{std::min(canvasSize.x - 2 * margin, 1700.0f), canvasSize.y - 2 * margin};
    return {{canvasSize.x / 2, canvasSize.y / 2}, size};
}

Rect AdOverlay::closeButton(Vec2 canvasSize) {
    const Rect c = card(canvasSize);
    return {{c.right() - buttonSide / 2 - 20, c.top() - buttonSide / 2 - 20}, {buttonSide, buttonSide}};
}

Rect AdOverlay::skipButton(Vec2 canvasSize) {
    const Rect c = card(canvasSize);
    return {{c.right() - skipSize.x / 2 - 20, c.bottom() + skipSize.y / 2 + 20}, skipSize};
}

std::vector<Rect> AdOverlay::bannerStrips(const ads::Overlay& shown, Vec2 canvasSize) {
    std::vector<Rect> strips;
    for (const ads::Overlay::Banner& banner : shown.banners) {
        const Vec2 size{static_cast<float>(banner.size.width) * dpScale, static_cast<float>(banner.size.height) * dpScale};
        // The canvas origin is at the bottom, so a top banner hangs down from the full height: 50
        // units high gives 150 pixels, centred at 1005 of 1080, or at 75 for a bottom one.
        const float y = banner.position == ads::AdPosition::Top ? canvasSize.y - size.y / 2 : size.y / 2;
        strips.push_back({{canvasSize.x / 2, y}, size});
    }
    return strips;
}

void AdOverlay::draw(const CanvasView& view, SceneRenderer& painter) {
    canvasSize_ = view.canvasSize();
    const ads::Overlay shown = network_.overlay();
    // Banners go first, so the shade and card of a full-screen ad cover them.
    for (const Rect& strip : bannerStrips(shown, canvasSize_)) {
        painter.fillRect(strip, bannerBody);
        painter.drawText({strip.center, {strip.size.x - 40, strip.size.y - 20}}, "Ad  -  Lanestrike Bottled Lightning",
                         44, ink, ui::Text::Align::Center, true, false);
    }
    if (shown.kind == ads::Overlay::Kind::None) return;

    const Rect full{{canvasSize_.x / 2, canvasSize_.y / 2}, canvasSize_};
    const Rect c = card(canvasSize_);
    painter.fillRect(full, shade);
    const bool video = shown.kind == ads::Overlay::Kind::Video;
    painter.fillRect(c, video ? videoBody : interstitialBody);
    // The box stops 200 short of each card edge, clear of the close button, which reaches 160 in
    // from the right.
    painter.drawText({{c.center.x, c.top() - 160}, {c.size.x - 400, 140}}, video ? "Rewarded video" : "Advertisement",
                     96, Color::white(), ui::Text::Align::Center, true);
    std::string message = "Bottled Lightning: one sip, three lanes, no waiting.";
    if (video) {
        // Rounded up, so 0.3 seconds left still reads "1 second" and 0 shows only when no time
        // remains.
        const int left = static_cast<int>(std::ceil(shown.secondsLeft));
        message = shown.skipOffered ? "Your reward in " + std::to_string(left) + (left == 1 ? " second" : " seconds")
                                    : "Reward earned: close the video to collect it";
    }
    painter.drawText({c.center, {c.size.x - 200, 200}}, message, 60, Color::white());
    if (shown.closeOffered) button(painter, closeButton(canvasSize_), "X");
    if (shown.skipOffered) button(painter, skipButton(canvasSize_), "Skip");
}

bool AdOverlay::press(Vec2 canvasPoint) {
    const ads::Overlay shown = network_.overlay();
    if (shown.kind == ads::Overlay::Kind::None) {
        const auto strips = bannerStrips(shown, canvasSize_);
        return std::any_of(strips.begin(), strips.end(), [&](const Rect& r) { return r.contains(canvasPoint); });
    }
    if (shown.closeOffered && closeButton(canvasSize_).contains(canvasPoint))
        network_.close();
    else if (shown.skipOffered && skipButton(canvasSize_).contains(canvasPoint))
        network_.skip();
    // A press that misses both buttons is still taken, or it would go through the ad to the UI
    // beneath.
    return true;
}

bool AdOverlay::key(std::string_view keyName) {
    const ads::Overlay shown = network_.overlay();
    // Banners alone take no keys.
    if (shown.kind == ads::Overlay::Kind::None) return false;
    if (keyName == "Escape") {
        if (shown.closeOffered)
            network_.close();
        else if (shown.skipOffered)
            network_.skip();
    }
    return true;
}

}  // namespace engine::sdl
