#include "platform/audio/ClipFile.h"
#include "platform/engine/AssetFolder.h"
#include "platform/sdl/MixerAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

// Every shipped sound file is one SDL_mixer opens by itself, and it plays as long as the game's own reading of
// it says. The game reads the files itself, so that headless runs and tests need no mixer; this keeps the
// files playable by the mixer and any other player.
TEST(MixerPlaysSoundFiles, EveryShippedFileAtItsLength) {
    const engine::MixerAudioDevice audio(true, [](const std::string&) {});
    ASSERT_TRUE(audio.isOpen());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);

    const auto folder = engine::assetFolder("sound");
    std::ifstream list(folder / "sounds.txt");
    ASSERT_TRUE(list);
    int files = 0;
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        SCOPED_TRACE(line);
        ++files;
        const engine::ClipFile::Result read = engine::ClipFile::read(folder / line, line);
        ASSERT_TRUE(read.clip) << read.error;
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV((folder / line).c_str()),
                                                                         Mix_FreeChunk);
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const double frames = static_cast<double>(chunk->alen) / (SDL_AUDIO_BITSIZE(format) / 8) / channels;
        EXPECT_NEAR(frames / rate, read.clip->length(), 0.002);
    }
    EXPECT_GT(files, 0);
}
