/*
 * Checks the date and time text that cooldowns are stored in, then the shop's video button that
 * reads and writes it. VideoButton supplies an in-memory store and a fresh runtime; a test first
 * puts an entry in the store if it needs one, then calls make, which starts the scene and wakes
 * the button. As the button works with the real clock, expected times are bounded by readings
 * taken before and after instead of being exact.
 */
#include "ads/buttonshowvideo.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <string>

using engine::DateTime;
using game::buttonshowvideo;

namespace {

// A fixed locale keeps the expected texts the same on every machine.
const std::locale& classic() { return std::locale::classic(); }

// Builds a moment from calendar parts: at(2025, 5, 17, 14, 3, 9) is 17 May 2025, 14:03:09, with
// the clock time added to midnight of that day.
DateTime at(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    using namespace std::chrono;
    return DateTime(sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss));
}

// A button made as the shop scene makes it, with the behaviour's scene values set before it wakes.
struct VideoButton {
    // Must stay above the runtime: members are built in the order they are declared, and the
    // runtime's options take this store's address.
    engine::MemoryPreferenceStore store;
    engine::Runtime runtime{options(store)};

    static engine::RuntimeOptions options(engine::PreferenceStore& store) {
        engine::RuntimeOptions o;
        o.store = &store;
        return o;
    }

    // Call it once per VideoButton, after any entry has been stored: the button looks for its
    // entry as it wakes, and a later object would not have instance number 1.
    buttonshowvideo& make(bool developmentBuild = true) {
        runtime.registerScene("Shop1", [this, developmentBuild] {
            auto& b = runtime.createObject("VideoBtn").add<buttonshowvideo>();
            b.developmentBuild = developmentBuild;
        });
        runtime.startScene("Shop1");
        return *runtime.find("VideoBtn")->get<buttonshowvideo>();
    }
    // The button is the first object of a fresh runtime: instance number 1.
    static std::string nextKey() { return "CooldownTimeVideoBtn1"; }
};

}  // namespace

// An unset time is a value of its own: its text is empty, adding seconds leaves it unset, and it
// sorts before every set time.
TEST(DateTimeText, CultureFormRoundTripsAndRefusesAnythingElse) {
    const DateTime moment = at(2025, 5, 17, 14, 3, 9);
    EXPECT_EQ(moment.toText(classic()), "05/17/25 14:03:09");
    EXPECT_EQ(DateTime::parse("05/17/25 14:03:09", classic()), moment);
    EXPECT_EQ(DateTime().toText(classic()), "");
    EXPECT_FALSE(DateTime().plusSeconds(300).isSet());
    EXPECT_EQ(moment.plusSeconds(300), at(2025, 5, 17, 14, 8, 9));
    // Unset comes before every moment, even one before the epoch.
    EXPECT_LT(DateTime(), at(1960, 1, 1, 0, 0, 0));
    EXPECT_LT(moment, moment.plusSeconds(1));
    EXPECT_EQ(DateTime() <=> DateTime(), std::strong_ordering::equal);
    // Each text breaks a different rule: nothing at all, another order of day and month, a day
    // that February lacks, extra text after a valid time, and an hour past 23.
    for (const char* bad : {"", "17.05.2025 14:03:09", "02/30/25 10:00:00", "05/17/25 14:03:09 UTC",
                            "05/17/25 25:00:00"}) {
        EXPECT_FALSE(DateTime::parse(bad, classic())) << bad;
    }
}

TEST(RewardedVideoButton, WithoutAStoredEntryItIsAvailableFromItsCreation) {
    VideoButton shop;
    // Known before the button exists, so the tests can prepare or check the entry that the button
    // will look up.
    const std::string key = shop.nextKey();
    const DateTime before = DateTime::utcNow();
    buttonshowvideo& button = shop.make();
    EXPECT_EQ(button.keyCooldownTime(), key);
    // The button must take the current time as it is created, so the value lies between a reading
    // before make and one after it.
    EXPECT_GE(button.rewardCooldownTime(), before);
    EXPECT_LE(button.rewardCooldownTime(), DateTime::utcNow());
    EXPECT_FALSE(shop.store.hasKey(key)) << "nothing is stored";
}

// A development build starts a stored cooldown afresh when it would have ended before this run began.
TEST(RewardedVideoButton, StoredCooldownIsReadBackAndRestartedOnlyWhenStale) {
    struct Case { const char* what; double fromNow; bool developmentBuild; bool reset; };
    // The full cooldown is 300 seconds, so an end 600 seconds ahead is kept. An end 3600 seconds
    // in the past is restarted in a development build only.
    for (const Case c : {Case{"ends well after a full cooldown from now", 600, true, false},
                         Case{"ended long ago", -3600, true, true},
                         Case{"ended long ago, in a release build", -3600, false, false}}) {
        SCOPED_TRACE(c.what);
        VideoButton shop;
        const std::string key = shop.nextKey();
        const DateTime stored = DateTime::utcNow().plusSeconds(c.fromNow);
        shop.store.setString(key, stored.toText());
        const DateTime before = DateTime::utcNow();
        buttonshowvideo& button = shop.make(c.developmentBuild);
        EXPECT_EQ(shop.runtime.log().count("Cooldown time reset for: VideoBtn"), c.reset ? 1 : 0);
        if (c.reset) {
            // A restart moves the end from an hour ago to no earlier than the moment before make,
            // and the new time is written back to the store.
            EXPECT_GE(button.rewardCooldownTime(), before);
            EXPECT_EQ(shop.store.getString(key), button.rewardCooldownTime().toText());
        } else {
            // Without a restart, neither the button's time nor the stored text may change, even
            // when the cooldown is long over.
            EXPECT_EQ(button.rewardCooldownTime(), stored);
            EXPECT_EQ(shop.store.getString(key), stored.toText());
        }
    }
}

// Covers an entry whose text does not parse and one that is not text at all. Neither may be taken
// for a time.
TEST(RewardedVideoButton, UnreadableStoredTextLeavesTheTimeUnsetAndSaysSoOnce) {
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText ? "text of another culture" : "a number");
        VideoButton shop;
        const std::string key = shop.nextKey();
        if (asText)
            shop.store.setString(key, "17.05.2025 14:03:09");
        else
            shop.store.setInt(key, 5);
        const std::size_t before = shop.runtime.log().lines().size();
        buttonshowvideo& button = shop.make();
        EXPECT_FALSE(button.rewardCooldownTime().isSet());
        // Exactly one more entry than before make: the complaint is not repeated, and starting the
        // scene adds none of its own.
        EXPECT_EQ(shop.runtime.log().lines().size(), before + 1);
        EXPECT_NE(shop.runtime.log().lines().back().text.find(key), std::string::npos);
        if (asText) {
            EXPECT_EQ(shop.store.getString(key), "17.05.2025 14:03:09") << "the stored text is kept";
        }
    }
}

TEST(RewardedVideoButton, FinishedVideoStartsTheCooldown) {
    VideoButton shop;
    buttonshowvideo& button = shop.make();
    const DateTime before = DateTime::utcNow();
    // Called directly, so no ad network is needed to reach the reward.
    button.OnFinished();
    EXPECT_TRUE(shop.runtime.log().contains("The player has earned a reward!"));
    EXPECT_TRUE(shop.runtime.log().contains("Next ad is available in 300 seconds."));
    // A lower bound only, as the clock may move on between the reading and the call: the end is at
    // least 300 seconds after the reading.
    EXPECT_GE(button.rewardCooldownTime(), before.plusSeconds(300));
    // The stored text must parse back to the very time the button holds, or the cooldown would
    // change with the next launch.
    EXPECT_EQ(DateTime::parse(shop.store.getString(button.keyCooldownTime())), button.rewardCooldownTime());

    button.cooldownTime = 0;
    // Replaces the end stored by the first reward with an earlier known time, so that it is clear
    // afterwards whether OnFinished wrote an entry.
    button.SetCooldownTime(before);
    button.OnFinished();
    EXPECT_EQ(shop.store.getString(button.keyCooldownTime()), before.toText()) << "no cooldown, nothing stored";
}
