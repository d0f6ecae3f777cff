#include "platform/audio/ClipFile.h"

#include "platform/engine/AssetFolder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {
namespace {

using Result = ClipFile::Result;

Result failed(std::string why) { return {std::nullopt, std::move(why)}; }

std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Frames of interleaved channels to mono, each frame the mean of its channels.
void appendMono(std::vector<std::int16_t>& out, const std::int16_t* frames, std::size_t count, int channels) {
    for (std::size_t f = 0; f < count; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += frames[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        out.push_back(static_cast<std::int16_t>(sum / channels));
    }
}

// RIFF chunks in any order; the format chunk must come before the samples, as every writer puts it.
Result decodeWav(std::string_view b, std::string name) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return failed("not a WAV file");
    int channels = 0, rate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        if (size > b.size() - body) return failed("the WAV file is cut short");
        if (id == "fmt ") {
            if (size < 16) return failed("the WAV file's format is cut short");
            const int format = le16(b, body), bits = le16(b, body + 14);
            channels = le16(b, body + 2);
            rate = static_cast<int>(std::min<std::uint32_t>(le32(b, body + 4), std::numeric_limits<int>::max()));
            // 0xfffe, the extensible format, is plain PCM when its sub-format says so (its first two bytes).
            const bool pcm = format == 1 || (format == 0xfffe && size >= 26 && le16(b, body + 24) == 1);
            if (!pcm || bits != 16) return failed("only 16-bit PCM WAV files are read");
            if (channels < 1 || rate < 1) return failed("the WAV file names no channels or no sample rate");
        } else if (id == "data") {
            if (channels == 0) return failed("the WAV file's samples come before its format");
            AudioClip clip{std::move(name), rate, {}};
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            std::vector<std::int16_t> raw(frames * static_cast<std::size_t>(channels));
            for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::int16_t>(le16(b, body + 2 * i));
            clip.samples.reserve(frames);
            appendMono(clip.samples, raw.data(), frames, channels);
            return {std::move(clip), {}};
        }
        at = body + size + (size & 1);   // chunks are padded to an even length
    }
    return failed("the WAV file has no samples");
}

// libvorbisfile reads through these from the bytes in memory.
struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
};

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& r = *static_cast<Reader*>(source);
    const std::size_t n = std::min(size * count, r.bytes.size() - r.at);
    std::memcpy(into, r.bytes.data() + r.at, n);
    r.at += n;
    return size == 0 ? 0 : n / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<Reader*>(source);
    const auto size = static_cast<ogg_int64_t>(r.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r.at) : size;
    if (offset > size - base || base + offset < 0) return -1;
    r.at = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellBytes(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

Result decodeOgg(std::string_view b, std::string name) {
    Reader reader{b};
    OggVorbis_File file;
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return failed("not an Ogg Vorbis file");
    const vorbis_info* info = ov_info(&file, -1);
    AudioClip clip{std::move(name), static_cast<int>(info->rate), {}};
    const int channels = info->channels;
    if (const ogg_int64_t total = ov_pcm_total(&file, -1); total > 0) clip.samples.reserve(static_cast<std::size_t>(total));
    std::vector<std::int16_t> block(4096 * static_cast<std::size_t>(std::max(channels, 1)));
    std::string error;
    while (true) {
        int section = 0;
        const long got = ov_read(&file, reinterpret_cast<char*>(block.data()), static_cast<int>(block.size() * 2),
                                 std::endian::native == std::endian::big, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            if (got == OV_HOLE) continue;   // a gap in the stream: what follows still plays
            error = "the Ogg Vorbis file is damaged";
            break;
        }
        const vorbis_info* now = ov_info(&file, section);
        if (now->channels != channels || now->rate != info->rate) {
            error = "the Ogg Vorbis file changes its channels or rate part way";
            break;
        }
        appendMono(clip.samples, block.data(), static_cast<std::size_t>(got) / 2 / static_cast<std::size_t>(channels),
                   channels);
    }
    ov_clear(&file);
    if (!error.empty()) return failed(error);
    if (clip.samples.empty()) return failed("the Ogg Vorbis file has no samples");
    return {std::move(clip), {}};
}

}  // namespace

Result ClipFile::decode(std::string_view bytes, std::string_view kind, std::string name) {
    if (kind == "wav") return decodeWav(bytes, std::move(name));
    if (kind == "ogg") return decodeOgg(bytes, std::move(name));
    return failed("not a .wav or .ogg file");
}

Result ClipFile::read(const std::filesystem::path& file, std::string name) {
    std::string kind = file.extension().string();
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (kind != ".wav" && kind != ".ogg") return failed("not a .wav or .ogg file");
    std::string bytes, error;
    if (!readWholeFile(file, bytes, error)) return failed(error);
    return decode(bytes, std::string_view(kind).substr(1), std::move(name));
}

}  // namespace engine
