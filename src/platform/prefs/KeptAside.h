#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <string>
#include <string_view>

namespace engine {

// Where a stored value that cannot be used is kept, so that no later write loses what a player had: under its
// key followed by ".unreadable", then ".unreadable-2", ".unreadable-3"..., at most maxCopies a key. A value
// kept there already is not kept twice (a damaged document read at every start takes one copy); once every
// copy is taken, further values are not kept, and the answer says so.
class KeptAside {
public:
    static constexpr std::string_view suffix = ".unreadable";
    static constexpr int maxCopies = 10;

    enum class Outcome { Kept, AlreadyKept, Full, Refused };

    Outcome outcome = Outcome::Kept;
    std::string key;   // where the value is now kept (Kept, AlreadyKept)

    // Keeps `value`, found under `key`, aside in `store`.
    static KeptAside keep(PreferenceStore& store, std::string_view key, const PreferenceStore::Value& value);
    // The key of the nth copy kept for `key`, from 1.
    static std::string copyKey(std::string_view key, int copy);

    // Whether a copy was made by this call.
    bool isNew() const { return outcome == Outcome::Kept; }
    // For a log line: "it is kept under \"Key_Char.unreadable-2\"", or why it is not.
    std::string said() const;
};

}  // namespace engine
