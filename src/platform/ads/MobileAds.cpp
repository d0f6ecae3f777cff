/*
 * Fills an ad request through chained builder calls and reads the player's personalisation choice
 * back from its extras.
 */
#include "platform/ads/MobileAds.h"

#include <utility>

namespace engine::ads {

// A missing extra, or one with a value other than "1", counts as not chosen.
bool AdRequest::nonPersonalized() const {
    const auto it = extras.find(nonPersonalizedExtra);
    return it != extras.end() && it->second == "1";
}

AdRequest::Builder& AdRequest::Builder::addTestDevice(std::string deviceId) {
    request_.testDevices.push_back(std::move(deviceId));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    // A repeated key replaces the earlier value.
    request_.extras.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

// Passing false removes the entry, undoing an earlier choice.
AdRequest::Builder& AdRequest::Builder::nonPersonalized(bool chosen) {
    if (chosen)
        request_.extras.insert_or_assign(std::string(nonPersonalizedExtra), "1");
    else
        request_.extras.erase(std::string(nonPersonalizedExtra));
    return *this;
}

}  // namespace engine::ads
