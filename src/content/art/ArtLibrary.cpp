#include "content/art/ArtLibrary.h"

#include "content/art/EffectArt.h"
#include "content/art/FoeArt.h"
#include "content/art/Svg.h"
#include "content/art/UiArt.h"

#include <iostream>

namespace content {
namespace {

// Magenta and black squares with a white cross: impossible to mistake for a picture of the game.
engine::Sprite makeStandIn() {
    Svg s(64, 64);
    const Rgb magenta = Rgb::hex(0xff00ff);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            s.rect(static_cast<float>(x) * 16, static_cast<float>(y) * 16, 16, 16, 0,
                   fill((x + y) % 2 ? kInk : magenta));
    s.path("M6,6 L58,58 M58,6 L6,58", line(kWhite, 6));
    s.rect(2, 2, 60, 60, 0, line(kWhite, 4));
    return engine::Sprite::make("missing", s.finish(), {1, 1});
}

}  // namespace

ArtLibrary::ArtLibrary(Reporter report) : standIn_(makeStandIn()), report_(std::move(report)) {
    if (!report_) report_ = [](std::string_view message) { std::cerr << message << '\n'; };
    std::vector<engine::Sprite> made;
    made.reserve(1024);
    made.push_back(standIn_);
    HeroArt::addTo(made);
    WorldArt::addTo(made);
    FoeArt::addTo(made);
    EffectArt::addTo(made);
    UiArt::addTo(made);
    names_.reserve(made.size());
    for (engine::Sprite& sprite : made) {
        names_.push_back(sprite.name());
        sprites_.emplace(sprite.name(), std::move(sprite));
    }
}

engine::Sprite ArtLibrary::sprite(std::string_view name) const {
    if (const auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    if (reported_.insert(std::string(name)).second)
        report_("art: no picture named \"" + std::string(name) + "\"; showing the stand-in");
    return standIn_;
}

bool ArtLibrary::contains(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

}  // namespace content
