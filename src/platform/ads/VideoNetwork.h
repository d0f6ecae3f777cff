#pragma once

#include <functional>
#include <string_view>

namespace engine::ads {

enum class ShowResult { Failed, Skipped, Finished };

constexpr std::string_view toString(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "failed";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Finished: return "finished";
    }
    return "unknown";
}

struct ShowOptions {
    // Called once per show, on the game's main thread. Whoever passes it must keep what it captures alive
    // until then (or capture a weak reference).
    std::function<void(ShowResult)> resultCallback;
};

// The second ad network: rewarded videos shown by placement name.
class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;

    virtual void initialize(std::string_view gameId, bool testMode) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isReady(std::string_view placementId) const = 0;
    // A placement that is not ready (or a network not initialised) answers failed.
    virtual void show(std::string_view placementId, ShowOptions options) = 0;
};

}  // namespace engine::ads
