#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <functional>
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
    using Reporter = std::function<void(const std::string& why)>;

    // The whole clip, decoded now.
    static Result read(const std::filesystem::path& file, std::string name);
    // The same from bytes already in memory; `kind` is "wav" or "ogg".
    static Result decode(std::string_view bytes, std::string_view kind, std::string name);
    // The clip as the game keeps it, its file checked now but not decoded: a WAV file's header is read and
    // its samples on first need (a file that cannot be read by then goes to `unreadable` and the clip is
    // silent); an Ogg Vorbis file is kept as its bytes and streamed as it plays.
    static Result open(const std::filesystem::path& file, std::string name, Reporter unreadable);
};

}  // namespace engine
