/*
 * Checks the two stages an ad callback passes through: a queue that accepts work from another
 * thread and runs it on the thread that calls deliver, and an event that calls its attached
 * handlers in order. A handler stays attached as long as its Subscription lives. Both must cope
 * with being changed from inside a running handler, so the tests detach, attach, post, throw and
 * destroy in the middle of a call.
 */
#include "platform/ads/DeliveryQueue.h"
#include "platform/ads/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using engine::ads::DeliveryQueue;
using engine::ads::Event;
using engine::ads::Subscription;

TEST(AdEvent, EveryAttachedHandlerRunsUntilItsSubscriptionGoes) {
    Event<int> event;
    std::vector<std::string> calls;
    Subscription a = event.subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    Subscription b = event.subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    {
        // Lives only to the end of this block, so c hears the first raise and misses the second.
        Subscription c = event.subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
        event.raise(1);
    }
    a.reset();
    event.raise(2);
    // Moving a subscription carries the attachment along: b's handler still answers the third
    // raise, now owned by moved.
    Subscription moved = std::move(b);
    event.raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "b2", "b3"}));
    EXPECT_EQ(event.handlerCount(), 1u);
}

// The ad service detaches while an event is being raised, and ad objects go while their service keeps
// its subscriptions: none of it may touch freed memory.
TEST(AdEvent, HandlersMayDetachAttachOrDestroyTheEventWhileItIsRaised) {
    auto event = std::make_unique<Event<>>();
    std::vector<std::string> calls;
    // Declared ahead of the handler that captures them by reference, since it assigns late and
    // resets second while it runs.
    Subscription late;
    Subscription second;
    Subscription first = event->subscribe([&] {
        calls.push_back("first");
        first.reset();   // detaches itself while running
        second.reset();  // and the next one, which must not run
        // A handler attached during a raise waits for the next one: the first raise records only
        // "first", the second only "late".
        late = event->subscribe([&] { calls.push_back("late"); });
    });
    second = event->subscribe([&] { calls.push_back("second"); });
    event->raise();
    event->raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));

    Subscription destroyer = event->subscribe([&] { event.reset(); });
    event->raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls.back(), "late");
    late.reset();
    destroyer.reset();  // its event is gone: harmless
}

TEST(AdDelivery, CallbacksPostedOnAnotherThreadRunOnTheThreadThatDelivers) {
    DeliveryQueue queue;
    std::vector<std::thread::id> ranOn;
    std::thread sdk([&] {
        for (int i = 0; i < 3; ++i) queue.post([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    sdk.join();
    // Reading without a lock is fine after the join, and the empty list shows that post does not
    // run the callback itself.
    EXPECT_TRUE(ranOn.empty());
    queue.deliver({});
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

TEST(AdDelivery, AThrowingHandlerIsReportedAndLosesNoOtherEvent) {
    DeliveryQueue queue;
    std::vector<std::string> seen;
    std::vector<std::string> reported;
    queue.post([] { throw std::runtime_error("shop labels missing"); });
    queue.post([&] {
        seen.push_back("second");
        queue.post([&] { seen.push_back("posted while delivering"); });
    });
    // The exception is turned into one reported line, and the callback queued behind it still runs
    // in the same delivery.
    queue.deliver([&](std::string_view line) { reported.emplace_back(line); });
    EXPECT_EQ(seen, std::vector<std::string>{"second"});
    EXPECT_EQ(reported, std::vector<std::string>{"ad event handler failed: shop labels missing"});
    // What a callback posts goes to the next delivery, so a handler that keeps posting cannot hold
    // deliver in an endless loop.
    EXPECT_FALSE(queue.empty());
    queue.deliver({});
    EXPECT_EQ(seen.back(), "posted while delivering");
}
