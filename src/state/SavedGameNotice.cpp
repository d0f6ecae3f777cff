/*
 * Queues sentences in the order added, skipping one already waiting, and hands them over joined by
 * newlines; taking empties the queue, so the same sentence can be queued again later.
 */
#include "state/SavedGameNotice.h"

#include <algorithm>

namespace game {

void SavedGameNotice::add(std::string sentence) {
    if (std::find(pending_.begin(), pending_.end(), sentence) == pending_.end()) pending_.push_back(std::move(sentence));
}

std::string SavedGameNotice::take() {
    std::string all;
    for (const std::string& sentence : pending_) all += (all.empty() ? "" : "\n") + sentence;
    pending_.clear();
    return all;
}

}  // namespace game
