#pragma once

#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine::ads {

// Where the ad layer writes its short diagnostic lines (the desktop passes the engine's log).
using AdReport = std::function<void(std::string_view line)>;

// SDK callbacks may arrive on any thread; the game sees them only on its main thread, when the frame loop
// ticks the ad networks and the queue is delivered.
class DeliveryQueue {
public:
    // Safe from any thread.
    void post(std::function<void()> delivery);

    // Runs what was posted before this call, in order; what those deliveries post waits for the next call.
    // A delivery that throws is reported and the rest still run, so one bad handler loses no other event.
    void deliver(const AdReport& report);

    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine::ads
