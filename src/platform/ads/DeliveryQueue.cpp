/*
 * Collects callbacks under a mutex and runs them in batches on the thread that calls deliver().
 */
#include "platform/ads/DeliveryQueue.h"

#include <exception>
#include <string>
#include <utility>

namespace engine::ads {

void DeliveryQueue::post(std::function<void()> delivery) {
    if (!delivery) return;
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(delivery));
}

void DeliveryQueue::deliver(const AdReport& report) {
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap. A handler may post again, which takes this same mutex and
        // would deadlock if it were still held.
        const std::lock_guard lock(mutex_);
        due.swap(pending_);
    }
    for (auto& delivery : due) {
        try {
            delivery();
        } catch (const std::exception& e) {
            if (report) report(std::string("ad event handler failed: ") + e.what());
        } catch (...) {
            if (report) report("ad event handler failed");
        }
    }
}

bool DeliveryQueue::empty() const {
    const std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine::ads
