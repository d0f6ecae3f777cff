#pragma once

#include "state/Preferences.h"

#include <string_view>

namespace game {

// The names of the game's own preference keys for progress, roster, bosses, beans and music volume.
class KEY {
public:
    static constexpr std::string_view KEY_PLANET = Preferences::layout;
    static constexpr std::string_view KEY_ISFIRST = Preferences::firstLaunch;
    static constexpr std::string_view KEY_CHAR = Preferences::roster;
    static constexpr std::string_view KEY_BOSS = Preferences::bosses;
    static constexpr std::string_view KEY_PLAYER = Preferences::progress;
    static constexpr std::string_view KEY_MANA = Preferences::greenBeans;
    static constexpr std::string_view KEY_HEAL = Preferences::redBeans;
    static constexpr std::string_view KEY_SOUND = Preferences::musicVolume;
};

}  // namespace game
