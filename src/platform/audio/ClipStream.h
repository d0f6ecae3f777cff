#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// The samples of an Ogg Vorbis file a block at a time, as they are asked for: mono 16-bit (more channels
// mixed down) at the file's rate. Only the file's bytes and the decoder's state are held, never the decoded
// sound. One reader at a time: the audio thread while it plays.
class ClipStream {
public:
    explicit ClipStream(std::shared_ptr<const std::string> ogg);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    // The file could be opened; otherwise error() says why and the stream is silent.
    bool isOpen() const { return decoder_ != nullptr; }
    // Why the stream could not open, or where it stopped early; empty while all is well.
    const std::string& error() const { return error_; }
    int sampleRate() const { return rate_; }
    // The whole stream's length in samples, as its file says.
    std::size_t frames() const { return frames_; }

    // Writes up to `count` samples into `out` and returns how many it wrote. A looped stream goes round to its
    // beginning at the end; otherwise fewer than asked (0 once ended) means the stream is over. A damaged part
    // ends the stream there, with error() saying so.
    std::size_t read(std::int16_t* out, std::size_t count, bool loop);
    bool ended() const { return ended_; }

private:
    struct Decoder;

    std::size_t decodeSome(std::int16_t* out, std::size_t count);
    void stop(std::string why);

    std::shared_ptr<const std::string> ogg_;
    std::unique_ptr<Decoder> decoder_;
    std::string error_;
    int rate_ = 0;
    int channels_ = 0;
    std::size_t frames_ = 0;
    bool ended_ = false;
};

}  // namespace engine
