#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <functional>
#include <memory>

namespace engine {

// A store around another that calls `committed` after every write the inner store has committed: a set
// outside any write group, or the end of the outermost group. The browser keeps its files in memory and
// writes them to lasting storage only when told: this is where it is told.
class NotifyingPreferenceStore : public PreferenceStore {
public:
    NotifyingPreferenceStore(std::unique_ptr<PreferenceStore> inner, std::function<void()> committed);

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    bool hasKey(std::string_view key) const override;
    std::vector<Entry> entries() const override;
    void beginGroup() override;
    void endGroup() override;

private:
    void wrote();

    std::unique_ptr<PreferenceStore> inner_;
    std::function<void()> committed_;
    int groupDepth_ = 0;
    bool written_ = false;   // a set inside the open group
};

}  // namespace engine
