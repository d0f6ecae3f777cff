/*
 * Forwards reads and writes to the inner store and decides when to run the callback. Each setter
 * writes first and then calls wrote(), which runs the callback at once or, inside a group, only
 * sets a flag that the outermost endGroup() acts on. The inner store must not be null; the
 * callback may be empty.
 */
#include "platform/prefs/NotifyingPreferenceStore.h"

#include <utility>

namespace engine {

NotifyingPreferenceStore::NotifyingPreferenceStore(std::unique_ptr<PreferenceStore> inner,
                                                   std::function<void()> committed)
    : inner_(std::move(inner)), committed_(std::move(committed)) {}

void NotifyingPreferenceStore::setInt(std::string_view key, int value) {
    inner_->setInt(key, value);
    wrote();
}

void NotifyingPreferenceStore::setFloat(std::string_view key, float value) {
    inner_->setFloat(key, value);
    wrote();
}

void NotifyingPreferenceStore::setString(std::string_view key, std::string_view value) {
    inner_->setString(key, value);
    wrote();
}

int NotifyingPreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return inner_->getInt(key, defaultValue);
}

float NotifyingPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return inner_->getFloat(key, defaultValue);
}

std::string NotifyingPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return inner_->getString(key, defaultValue);
}

bool NotifyingPreferenceStore::hasKey(std::string_view key) const { return inner_->hasKey(key); }

std::vector<PreferenceStore::Entry> NotifyingPreferenceStore::entries() const { return inner_->entries(); }

void NotifyingPreferenceStore::beginGroup() {
    ++groupDepth_;
    inner_->beginGroup();
}

void NotifyingPreferenceStore::endGroup() {
    // An end without a begin stops here, so the depth cannot go negative.
    if (groupDepth_ == 0) return;
    inner_->endGroup();
    // The inner group has ended by now, so the callback runs after its commit. With two nested
    // groups the depth goes 2, 1, 0, and only the last step reads and clears the flag; a group
    // without sets makes no call.
    if (--groupDepth_ == 0 && std::exchange(written_, false) && committed_) committed_();
}

void NotifyingPreferenceStore::wrote() {
    if (groupDepth_ > 0)
        written_ = true;
    else if (committed_)
        committed_();
}

}  // namespace engine
