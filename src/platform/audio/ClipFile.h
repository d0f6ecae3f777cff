#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads a sound file into a clip: WAV with 16-bit PCM samples, or Ogg Vorbis (by the name's ending, .wav or
// .ogg), at any sample rate. More than one channel is mixed down to mono.
class ClipFile {
public:
    struct Result {
        std::optional<AudioClip> clip;   // set when the file could be read
        std::string error;               // otherwise why not
    };

    static Result read(const std::filesystem::path& file, std::string name);
    // The same from bytes already in memory; `kind` is "wav" or "ogg".
    static Result decode(std::string_view bytes, std::string_view kind, std::string name);
};

}  // namespace engine
