/*
 * Decodes Ogg Vorbis bytes held in memory through libvorbisfile, mixing them down to mono 16-bit
 * samples on request. The constructor opens the decoder and notes the rate, channels and length.
 * After that, read() calls decodeSome() until the caller's buffer is full or the stream is over.
 * decoder_ is set only when opening succeeds. A failed open sets ended_ instead, and read() tests
 * that flag before it touches the decoder.
 */
#include "platform/audio/ClipStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// libvorbisfile reads through these from the bytes in memory.
struct Reader {
    const std::string* bytes = nullptr;
    std::size_t at = 0;
};

// Delivers whole items only, as fread does. With size 4, count 3 and 10 bytes left, min(12, 10) /
// 4 gives 2 items, so 8 bytes are copied and `at` moves on by 8.
std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& r = *static_cast<Reader*>(source);
    if (size == 0) return 0;
    const std::size_t n = std::min(size * count, r.bytes->size() - r.at) / size;
    std::memcpy(into, r.bytes->data() + r.at, n * size);
    r.at += n * size;
    return n;
}

// A refused seek returns -1 and leaves the position alone. Landing exactly on the end is allowed
// but going past it is not, so `at` never exceeds the size and the unsigned subtraction in
// readBytes cannot wrap.
int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<Reader*>(source);
    const auto size = static_cast<ogg_int64_t>(r.bytes->size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.at) : size;
    if (offset > size - base || base + offset < 0) return -1;
    r.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

struct ClipStream::Decoder {
    Reader reader;
    OggVorbis_File file{};
    std::vector<std::int16_t> block;   // interleaved frames before the mix-down
    ~Decoder() { ov_clear(&file); }
};

ClipStream::ClipStream(std::shared_ptr<const std::string> ogg) : ogg_(std::move(ogg)) {
    if (!ogg_) {
        error_ = "no Ogg Vorbis file";
        ended_ = true;
        return;
    }
    // The decoder lives on the heap because libvorbisfile keeps the address of `reader`. Moving
    // the unique_ptr into decoder_ later does not change that address.
    auto decoder = std::make_unique<Decoder>();
    decoder->reader.bytes = ogg_.get();
    // There is no close callback, as the bytes belong to ogg_ and there is nothing to close.
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&decoder->reader, &decoder->file, nullptr, 0, callbacks) != 0) {
        error_ = "not an Ogg Vorbis file";
        ended_ = true;
        return;
    }
    const vorbis_info* info = ov_info(&decoder->file, -1);
    rate_ = static_cast<int>(info->rate);
    channels_ = std::max(info->channels, 1);
    // ov_pcm_total gives a negative number on failure; frames_ then stays 0.
    if (const ogg_int64_t total = ov_pcm_total(&decoder->file, -1); total > 0) frames_ = static_cast<std::size_t>(total);
    decoder->block.resize(1024 * static_cast<std::size_t>(channels_));
    decoder_ = std::move(decoder);
}

ClipStream::~ClipStream() = default;

void ClipStream::stop(std::string why) {
    if (error_.empty()) error_ = std::move(why);
    ended_ = true;
}

std::size_t ClipStream::decodeSome(std::int16_t* out, std::size_t count) {
    Decoder& d = *decoder_;
    // Counted in frames, not values: a stereo block holds 2048 values, so at most 1024 frames are
    // asked for at a time.
    const std::size_t wanted = std::min(count, d.block.size() / static_cast<std::size_t>(channels_));
    while (true) {
        int section = 0;
        const long got = ov_read(&d.file, reinterpret_cast<char*>(d.block.data()),
                                 static_cast<int>(wanted * static_cast<std::size_t>(channels_) * 2),
                                 std::endian::native == std::endian::big, 2, 1, &section);
        if (got == OV_HOLE) continue;   // a gap in the stream: what follows still plays
        if (got < 0) {
            stop("the Ogg Vorbis file is damaged");
            return 0;
        }
        if (got == 0) return 0;
        const vorbis_info* now = ov_info(&d.file, section);
        if (now->channels != channels_ || now->rate != rate_) {
            stop("the Ogg Vorbis file changes its channels or rate part way");
            return 0;
        }
        // ov_read returns bytes, often fewer than asked for. In stereo, 4096 bytes / 2 / 2 makes
        // 1024 frames.
        const std::size_t n = static_cast<std::size_t>(got) / 2 / static_cast<std::size_t>(channels_);
        for (std::size_t f = 0; f < n; ++f) {
            int sum = 0;
            for (int c = 0; c < channels_; ++c) sum += d.block[f * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
            // The plain average of the channels, summed in an int so that loud channels do not
            // overflow 16 bits.
            out[f] = static_cast<std::int16_t>(sum / channels_);
        }
        return n;
    }
}

std::size_t ClipStream::read(std::int16_t* out, std::size_t count, bool loop) {
    std::size_t written = 0;
    bool wrapped = false;   // a stream that gives nothing after going round would loop for ever
    while (written < count && !ended_) {
        const std::size_t n = decodeSome(out + written, count - written);
        written += n;
        if (n > 0) {
            wrapped = false;
            continue;
        }
        // decodeSome returns 0 both at the end and after stop(); only stop() has set ended_, so a
        // damaged stream is not wound back.
        if (ended_) break;
        if (!loop || wrapped || ov_pcm_seek(&decoder_->file, 0) != 0) {
            ended_ = true;
            break;
        }
        wrapped = true;
    }
    return written;
}

}  // namespace engine
