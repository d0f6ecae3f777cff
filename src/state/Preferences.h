#pragma once

#include "platform/prefs/KeptAside.h"

#include <string>
#include <string_view>

namespace game {

// Every key the game keeps in the preference store, and reads that never take one kind of value for
// another. The store answers a read of the wrong kind with the default; left at that, the next write of the
// right kind would replace what was there. So a key found holding another kind of value is reported in the
// log, its value is kept aside (engine::KeptAside: under the key followed by ".unreadable", or a numbered
// copy of that), and the read goes on as if the key were missing.
class Preferences {
public:
    static constexpr std::string_view firstLaunch = "IsFirt";        // int: 1 once the first launch has seeded the store
    static constexpr std::string_view roster = "Key_Char";           // string: the roster document
    static constexpr std::string_view bosses = "Key_Boss";           // string: the boss document
    static constexpr std::string_view progress = "Key_Player";       // string: the progress document
    static constexpr std::string_view layout = "Planet";             // string: the planet and stage layout document
    static constexpr std::string_view redBeans = "Key_Health";       // int: stock of red beans
    static constexpr std::string_view greenBeans = "Key_Mana";       // int: stock of green beans
    static constexpr std::string_view coins = "VARNO_COINS";         // int: coin balance
    static constexpr std::string_view diamonds = "VARNO_DIAMONS";    // int: diamond balance
    static constexpr std::string_view musicVolume = "Key_Sound";     // real: music volume, 0..1
    static constexpr std::string_view mute = "MutePreference";       // int: 1 muted, 0 not
    static constexpr std::string_view music = "MusicPreference";     // int: 1 music on, 0 off
    static constexpr std::string_view adConsent = "Gdpr";            // int: 1 personalised ads accepted
    static constexpr std::string_view cooldownPrefix = "CooldownTime";
    static constexpr std::string_view saiyan = "saiyan";             // real: read by the hero, written by nothing
    static constexpr std::string_view unreadableSuffix = engine::KeptAside::suffix;

    // "CooldownTime" + the button's object name + its run-time instance number: when that button's
    // rewarded video is next available.
    static std::string cooldownKey(std::string_view buttonName, int instanceId);
    // Where the first value or document of key that cannot be used is kept.
    static std::string unreadableKey(std::string_view key);

    // The value under key, or whenMissing.
    static int readInt(std::string_view key, int whenMissing);
    static float readFloat(std::string_view key, float whenMissing);
    static std::string readString(std::string_view key);
    // The value under key; when it is missing, value is stored and returned.
    static int readIntOrStore(std::string_view key, int value);
    static float readFloatOrStore(std::string_view key, float value);
};

}  // namespace game
