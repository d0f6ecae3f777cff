#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSnapshot.h"

#include <algorithm>
#include <string>
#include <vector>

// The rules every screen keeps, checked on what is actually built and laid out, as a tester reads the
// interface from outside.
namespace layout {

struct Violation {
    std::string rule;      // "off screen", "small target", "under the banner", "covered", "text does not fit",
                           // "over the hero"
    std::string element;   // its path
    std::string detail;
};

inline bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    constexpr float touch = 0.5f;   // rectangles that only touch do not overlap
    return a.left() < b.right() - touch && b.left() < a.right() - touch && a.bottom() < b.top() - touch &&
           b.bottom() < a.top() - touch;
}

inline engine::Rect clip(const engine::Rect& r, const engine::Rect& by) {
    const float l = std::max(r.left(), by.left()), rt = std::min(r.right(), by.right());
    const float b = std::max(r.bottom(), by.bottom()), t = std::min(r.top(), by.top());
    return {{(l + rt) / 2, (b + t) / 2}, {std::max(0.0f, rt - l), std::max(0.0f, t - b)}};
}

inline std::string describe(const engine::Rect& r) {
    return "[" + std::to_string(static_cast<int>(r.left())) + ".." + std::to_string(static_cast<int>(r.right())) +
           " x " + std::to_string(static_cast<int>(r.bottom())) + ".." + std::to_string(static_cast<int>(r.top())) +
           "]";
}

// The elements a player can reach: those above the last one that covers the whole screen and takes presses
// (a panel's shade, a screen's background); what lies under it is out of reach while it is up.
inline std::size_t firstReachable(const engine::ui::UiSnapshot& shot) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < shot.elements.size(); ++i) {
        const auto& e = shot.elements[i];
        const engine::Rect& r = e.rect;
        if (e.takesPresses && r.left() <= 0.5f && r.bottom() <= 0.5f && r.right() >= shot.canvasSize.x - 0.5f &&
            r.top() >= shot.canvasSize.y - 0.5f)
            first = i + 1;
    }
    return first;
}

struct Screen {
    bool bannerCanShow = false;   // the banner's strip is kept free of controls
    engine::ui::Insets safeArea;
};

inline std::vector<Violation> check(const engine::ui::UiSnapshot& shot, const Screen& screen) {
    std::vector<Violation> out;
    const engine::ui::Insets& in = screen.safeArea;
    const engine::Rect safe{{in.left + (shot.canvasSize.x - in.left - in.right) / 2,
                             in.bottom + (shot.canvasSize.y - in.bottom - in.top) / 2},
                            {shot.canvasSize.x - in.left - in.right, shot.canvasSize.y - in.bottom - in.top}};
    std::vector<engine::Rect> strips = shot.banners;
    if (screen.bannerCanShow)
        strips.push_back({{shot.canvasSize.x / 2, engine::ui::UiKit::bannerSize.y / 2}, engine::ui::UiKit::bannerSize});
    const std::size_t first = firstReachable(shot);
    for (std::size_t i = first; i < shot.elements.size(); ++i) {
        const auto& c = shot.elements[i];
        if (!c.control || !c.interactable) continue;
        constexpr float slack = 0.5f;
        if (c.rect.left() < safe.left() - slack || c.rect.right() > safe.right() + slack ||
            c.rect.bottom() < safe.bottom() - slack || c.rect.top() > safe.top() + slack)
            out.push_back({"off screen", c.path, describe(c.rect)});
        const engine::Rect reach = clip(c.hitRect, safe);
        const float least = engine::ui::UiLayout::minimumTarget - slack;
        if (reach.size.x < least || reach.size.y < least) out.push_back({"small target", c.path, describe(reach)});
        for (const engine::Rect& strip : strips)
            if (overlaps(c.hitRect, strip)) out.push_back({"under the banner", c.path, describe(c.hitRect)});
        for (std::size_t j = i + 1; j < shot.elements.size(); ++j) {
            const auto& e = shot.elements[j];
            if (!e.takesPresses || e.path.starts_with(c.path + "/")) continue;
            if (overlaps(c.hitRect, e.control ? e.hitRect : e.rect))
                out.push_back({"covered", c.path, "by " + e.path + " " + describe(e.control ? e.hitRect : e.rect)});
        }
    }
    for (const auto& e : shot.elements)
        if (e.hasText && !e.text.empty() && !e.fits)
            out.push_back({"text does not fit", e.path, "\"" + e.text + "\" in " + describe(e.rect)});
    return out;
}

// No control hides the hero: every one over it has faded to an outline.
inline std::vector<Violation> checkHeroInView(const engine::ui::UiSnapshot& shot, const engine::Rect& hero) {
    constexpr float faint = 0.35f;
    std::vector<Violation> out;
    for (const auto& c : shot.elements)
        if (c.control && overlaps(c.rect, hero) && c.alpha > faint)
            out.push_back({"over the hero", c.path, "opacity " + std::to_string(c.alpha) + " over " + describe(hero)});
    return out;
}

inline std::string report(const std::vector<Violation>& list) {
    std::string text;
    for (const Violation& v : list) text += "  " + v.rule + ": " + v.element + " " + v.detail + "\n";
    return text;
}

}  // namespace layout
