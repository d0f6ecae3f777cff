#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The key-value store where the game keeps everything it remembers between runs: integers, reals and
// strings (the stored documents are strings of JSON).
//
// Type rule: a key holds one value of one type. Any set replaces both the value and its type. A get of
// another type than the stored one returns the default given, as if the key held nothing of that type;
// hasKey is still true. So getInt("Key_Sound") after setFloat("Key_Sound", 0.5f) returns its default, never
// a converted 0.
//
// Keys are never deleted: the game has no call for it, and a store that only grows cannot lose a value to a
// stray delete.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry { std::string key; Value value; };

    virtual ~PreferenceStore() = default;

    // A set takes effect for every later get at once.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual bool hasKey(std::string_view key) const = 0;

    // Every key with its value, sorted by key (for --dump-prefs).
    virtual std::vector<Entry> entries() const = 0;

    // Sets made between beginGroup() and the matching endGroup() are committed together, so a process killed
    // part way keeps all of them or none (a purchase never takes the coins without storing the hero). Groups
    // nest; the outermost end commits. Gets see the new values at once. Use PreferenceWriteGroup.
    virtual void beginGroup() {}
    virtual void endGroup() {}

    // How many sets and groups the disk has refused in this run. A refused set, or a group with any refused
    // part, changes nothing: every get answers as before it, as the disk does. A caller that must know
    // whether its writes held compares the count before and after them.
    virtual std::uint64_t refusedWrites() const { return 0; }
};

// Whether the store took the writes `write` makes.
template <class Write>
bool writesHeld(PreferenceStore& store, Write&& write) {
    const std::uint64_t refused = store.refusedWrites();
    write();
    return store.refusedWrites() == refused;
}

// Holds a write group open for its lifetime, or until commit().
class PreferenceWriteGroup {
public:
    explicit PreferenceWriteGroup(PreferenceStore& store) : store_(store), refused_(store.refusedWrites()) {
        store_.beginGroup();
    }
    ~PreferenceWriteGroup() {
        if (open_) store_.endGroup();
    }
    PreferenceWriteGroup(const PreferenceWriteGroup&) = delete;
    PreferenceWriteGroup& operator=(const PreferenceWriteGroup&) = delete;

    // Ends the group now. False when the store refused any of it, and so all of it.
    bool commit() {
        if (open_) store_.endGroup();
        open_ = false;
        return store_.refusedWrites() == refused_;
    }

private:
    PreferenceStore& store_;
    std::uint64_t refused_;
    bool open_ = true;
};

}  // namespace engine
