#include "platform/audio/ClipStream.h"

#include "platform/audio/ClipFile.h"
#include "platform/engine/AssetFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::ClipStream;

std::shared_ptr<const std::string> shippedMusic() {
    std::string bytes, error;
    EXPECT_TRUE(engine::readWholeFile(engine::assetFolder("sound") / "music_battle.ogg", bytes, error)) << error;
    return std::make_shared<const std::string>(std::move(bytes));
}

// Reads the stream to its end in blocks of `block` samples (at most `limit` samples in all).
std::vector<std::int16_t> drain(ClipStream& stream, std::size_t block, bool loop, std::size_t limit) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> buffer(block);
    while (out.size() < limit) {
        const std::size_t ask = std::min(block, limit - out.size());
        const std::size_t n = stream.read(buffer.data(), ask, loop);
        out.insert(out.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        if (n < ask) break;
    }
    return out;
}

}  // namespace

// Block by block, whatever the block's size, the stream gives exactly the samples of the whole file decoded at
// once, then nothing; looped, it goes round to its first sample and on.
TEST(ClipStream, GivesTheWholeFileBlockByBlockAndLoopsSampleExact) {
    const auto ogg = shippedMusic();
    const engine::ClipFile::Result whole = engine::ClipFile::decode(*ogg, "ogg", "music");
    ASSERT_TRUE(whole.clip) << whole.error;
    const std::vector<std::int16_t>& expected = whole.clip->samples();

    for (const std::size_t block : {1u, 511u, 4096u, 100000u}) {
        SCOPED_TRACE(block);
        ClipStream stream(ogg);
        ASSERT_TRUE(stream.isOpen()) << stream.error();
        EXPECT_EQ(stream.sampleRate(), 44100);
        EXPECT_EQ(stream.frames(), expected.size());
        EXPECT_EQ(drain(stream, block, false, expected.size() + 10), expected);
        EXPECT_TRUE(stream.ended());
        std::int16_t more[16];
        EXPECT_EQ(stream.read(more, 16, false), 0u);
        EXPECT_EQ(stream.error(), "");
    }

    ClipStream looped(ogg);
    const std::vector<std::int16_t> twice = drain(looped, 1000, true, 2 * expected.size() + 5);
    ASSERT_EQ(twice.size(), 2 * expected.size() + 5);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), twice.begin()));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), twice.begin() + static_cast<std::ptrdiff_t>(expected.size())));
    EXPECT_FALSE(looped.ended());
}

// What is not a stream, or is cut short anywhere, gives a reason or plays what it has, then silence: never a
// crash, and a looped one that has nothing to give does not spin.
TEST(ClipStream, BadOrShortFilesGiveSilenceAndSayWhy) {
    const auto ogg = shippedMusic();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> unopenable{{"empty", ""},
                                       {"not Ogg", "RIFF and something else"},
                                       {"a page header and nothing", ogg->substr(0, 40)},
                                       {"cut in its headers", ogg->substr(0, 3000)}};
    for (const Case& c : unopenable) {
        SCOPED_TRACE(c.what);
        ClipStream stream(std::make_shared<const std::string>(c.bytes));
        EXPECT_FALSE(stream.isOpen());
        EXPECT_EQ(stream.error(), "not an Ogg Vorbis file");
        std::int16_t out[64];
        EXPECT_EQ(stream.read(out, 64, true), 0u);
        EXPECT_TRUE(stream.ended());
    }
    ClipStream none(nullptr);
    EXPECT_FALSE(none.isOpen());

    for (const double share : {0.3, 0.5, 0.999}) {
        SCOPED_TRACE(share);
        const auto cut = std::make_shared<const std::string>(ogg->substr(0, static_cast<std::size_t>(share * static_cast<double>(ogg->size()))));
        ClipStream stream(cut);
        if (!stream.isOpen()) continue;
        const std::vector<std::int16_t> heard = drain(stream, 4096, false, 10'000'000);
        EXPECT_LT(heard.size(), 44100u * 13);
        EXPECT_TRUE(stream.ended());
        ClipStream looped(cut);
        const std::size_t rounds = heard.empty() ? 0 : 3 * heard.size() + 7;
        EXPECT_EQ(drain(looped, 4096, true, rounds + (heard.empty() ? 1000 : 0)).size(), rounds);
    }
}
