#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <map>

namespace engine {

// A store that lives only as long as the run: for tests, and as the fallback when no file can be opened.
class MemoryPreferenceStore : public PreferenceStore {
public:
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    bool hasKey(std::string_view key) const override;
    std::vector<Entry> entries() const override;

    // Stores a value of any of the three types; the other setters come down to this.
    void set(std::string_view key, Value value);

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
