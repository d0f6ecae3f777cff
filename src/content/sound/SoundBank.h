#pragma once

#include "platform/audio/AudioClip.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Every sound of the game, synthesised when the bank is made (once, at start-up): the menu and battle music
// loops, the interface clicks, skills, hits and deaths, per-hero and per-planet boss sounds.
class SoundBank {
public:
    static constexpr int heroCount = 10;
    static constexpr int planetCount = 6;

    SoundBank();

    // nullptr for a name the bank does not have: such a sound stays silent.
    engine::ClipHandle clip(std::string_view name) const;
    // In the order the bank made them.
    const std::vector<std::string>& names() const { return names_; }

private:
    void add(engine::AudioClip clip);

    std::vector<std::string> names_;
    std::map<std::string, engine::ClipHandle, std::less<>> clips_;
};

}  // namespace content
