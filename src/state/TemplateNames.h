#pragma once

#include <string>
#include <string_view>

namespace game {

// The names by which the battle finds the templates the scene data registers in the resource store, and the
// object names that mark kinds of opponent; spelled once, so the two sides cannot drift apart.
struct TemplateNames {
    static constexpr std::string_view tele = "tele";              // the hero's jump flash
    static constexpr std::string_view effDau = "effDau";          // a bean taken or used
    static constexpr std::string_view coinEff = "coinEff";        // a coin taken
    static constexpr std::string_view effng = "effng";            // an opponent reaching the hero
    static constexpr std::string_view coinsbig = "coinsbig";      // the boss's coin reward
    static constexpr std::string_view skilufo = "skilufo";        // the UFOs' and the boss's shot
    static constexpr std::string_view boss1 = "boss1";            // the name of a live boss
    static constexpr std::string_view ufo1 = "ufo1";              // the name of every UFO

    // The effect left where an opponent of another kind dies ("effskilufo" for a shot).
    static std::string deathEffectOf(std::string_view opponent) { return "eff" + std::string(opponent); }
};

}  // namespace game
