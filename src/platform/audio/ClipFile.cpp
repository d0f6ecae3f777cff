/*
 * Turns WAV and Ogg Vorbis files into clips, either fully decoded (decode, read) or ready to play
 * with the work put off (open). Both WAV paths share one header parser, which fetches bytes
 * through a callback, so it works on memory and on an open file alike. A WAV opened from disk
 * gives up only its headers at first, and its loader later comes back through read for the
 * samples. An Ogg file is loaded at once but stays compressed. Failures come back as a Result with
 * no clip and a reason.
 */
#include "platform/audio/ClipFile.h"

#include "platform/audio/ClipStream.h"
#include "platform/engine/AssetFolder.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace engine {
namespace {

using Result = ClipFile::Result;

Result failed(std::string why) { return {std::nullopt, std::move(why)}; }

// The bytes go through unsigned char because a plain char of 0x80 or more could sign-extend and
// spoil the higher bits. Bytes 44 AC 00 00 give 0xAC44, which is 44100. The caller makes sure that
// four bytes exist from `at`.
std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// Where a WAV file's samples are and what they are.
struct WavLayout {
    int channels = 0;
    int rate = 0;
    std::size_t dataAt = 0;
    std::size_t dataSize = 0;
    std::string error;   // set when the file cannot be played
    // Call this only when error is empty, since channels may otherwise be 0 and the division
    // fails. An incomplete last frame is dropped: 10 bytes of stereo give 10 / 4 = 2 frames.
    std::size_t frames() const { return dataSize / (2 * static_cast<std::size_t>(channels)); }
};

// RIFF chunks in any order; the format chunk must come before the samples, as every writer puts it.
// `bytesAt(at, n)` gives n bytes of the file from `at` (fewer at its end).
template <class BytesAt>
WavLayout wavLayout(std::size_t fileSize, BytesAt bytesAt) {
    WavLayout out;
    const auto fail = [&](const char* why) {
        out.error = why;
        return out;
    };
    const std::string head = bytesAt(0, 12);
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE") return fail("not a WAV file");
    for (std::size_t at = 12; at + 8 <= fileSize;) {
        const std::string chunk = bytesAt(at, 8);
        if (chunk.size() < 8) return fail("the WAV file is cut short");
        const std::string_view id = std::string_view(chunk).substr(0, 4);
        const std::size_t size = le32(chunk, 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so the subtraction cannot wrap, and a
        // size that runs past the end is refused before anything uses it.
        if (size > fileSize - body) return fail("the WAV file is cut short");
        if (id == "fmt ") {
            if (size < 16) return fail("the WAV file's format is cut short");
            // 26 bytes reach just past the sub-format's first two bytes at offset 24; a basic
            // 16-byte format chunk gives fewer and is still accepted.
            const std::string f = bytesAt(body, std::min<std::size_t>(size, 26));
            if (f.size() < 16) return fail("the WAV file's format is cut short");
            const int format = le16(f, 0), bits = le16(f, 14);
            out.channels = le16(f, 2);
            // A rate too large for int is capped rather than turning negative in the cast.
            out.rate = static_cast<int>(std::min<std::uint32_t>(le32(f, 4), std::numeric_limits<int>::max()));
            // 0xfffe, the extensible format, is plain PCM when its sub-format says so (its first two bytes).
            const bool pcm = format == 1 || (format == 0xfffe && f.size() >= 26 && le16(f, 24) == 1);
            if (!pcm || bits != 16) return fail("only 16-bit PCM WAV files are read");
            if (out.channels < 1 || out.rate < 1) return fail("the WAV file names no channels or no sample rate");
        } else if (id == "data") {
            if (out.channels == 0) return fail("the WAV file's samples come before its format");
            out.dataAt = body;
            out.dataSize = size;
            return out;
        }
        // A 5-byte chunk at 12 has its body at 20 and ends at 25, so the next header is read from
        // 26.
        at = body + size + (size & 1);   // chunks are padded to an even length
    }
    return fail("the WAV file has no samples");
}

Result decodeWav(std::string_view b, std::string name) {
    const WavLayout layout = wavLayout(b.size(), [&](std::size_t at, std::size_t n) {
        // substr throws when it starts past the end, so such a request gets an empty string, which
        // the parser reports as a cut-short file.
        return at >= b.size() ? std::string() : std::string(b.substr(at, n));
    });
    if (!layout.error.empty()) return failed(layout.error);
    const std::size_t frames = layout.frames();
    const std::size_t channels = static_cast<std::size_t>(layout.channels);
    std::vector<std::int16_t> mono(frames);
    // This view runs to the end of the file, not of the data chunk; the frame count is what keeps
    // later chunks from being read as sound.
    const std::string_view data = b.substr(layout.dataAt);
    if (channels == 1 && std::endian::native == std::endian::little) {
        std::memcpy(mono.data(), data.data(), frames * 2);
    } else {
        // Each frame the mean of its channels.
        for (std::size_t f = 0; f < frames; ++f) {
            // int is wide enough even for the most channels the format can name: 65535 at -32768
            // sum to -2147450880. The division rounds toward zero, so -3 over two channels gives
            // -1.
            int sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += static_cast<std::int16_t>(le16(data, 2 * (f * channels + c)));
            mono[f] = static_cast<std::int16_t>(sum / layout.channels);
        }
    }
    return {AudioClip(std::move(name), layout.rate, std::move(mono)), {}};
}

// The whole stream decoded, as the stream would give it while playing.
Result decodeOgg(std::string_view b, std::string name) {
    ClipStream stream(std::make_shared<const std::string>(b));
    if (!stream.isOpen()) return failed(stream.error());
    std::vector<std::int16_t> samples(stream.frames());
    // The stream may deliver fewer samples than it announced, and the unused tail would otherwise
    // be heard as silence.
    samples.resize(stream.read(samples.data(), samples.size(), false));
    // A file may hold more than its last page's position says.
    for (std::int16_t more[4096]; !stream.ended();) {
        const std::size_t n = stream.read(more, std::size(more), false);
        samples.insert(samples.end(), more, more + n);
    }
    // Checked after the last read, so a stream that breaks partway is refused as a whole instead
    // of giving a shortened clip.
    if (!stream.error().empty()) return failed(stream.error());
    if (samples.empty()) return failed("the Ogg Vorbis file has no samples");
    return {AudioClip(std::move(name), stream.sampleRate(), std::move(samples)), {}};
}

// ".wav" or ".ogg" from the file's name, any case; empty for another kind.
std::string kindOf(const std::filesystem::path& file) {
    std::string kind = file.extension().string();
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The dot is dropped to match the kinds that decode compares against: "Song.OGG" gives "ogg".
    return kind == ".wav" || kind == ".ogg" ? kind.substr(1) : std::string();
}

Result openWav(const std::filesystem::path& file, std::string name, ClipFile::Reporter unreadable) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!in || error) return failed(error ? error.message() : "cannot open the file");
    const WavLayout layout = wavLayout(static_cast<std::size_t>(size), [&](std::size_t at, std::size_t n) {
        std::string bytes(n, '\0');
        // A read that met the end of the file leaves the stream in a failed state, and the next
        // seek would not work without this.
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        in.read(bytes.data(), static_cast<std::streamsize>(n));
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    });
    if (!layout.error.empty()) return failed(layout.error);
    // The file and name are captured by value because the loader may run long after this function
    // returns. It is built before name is moved into the clip below, so its copy is intact.
    AudioClip::Loader load = [file, name, unreadable = std::move(unreadable)]() -> std::optional<AudioClip> {
        Result read = ClipFile::read(file, name);
        // This runs inside the clip's samples(), with its lock held and on whichever thread asked
        // first, so the reporter must not ask the same clip for its samples or length.
        if (!read.clip && unreadable) unreadable(read.error);
        return std::move(read.clip);
    };
    return {AudioClip::onFirstNeed(std::move(name), layout.rate, layout.frames(), std::move(load)), {}};
}

Result openOgg(const std::filesystem::path& file, std::string name) {
    std::string bytes, error;
    if (!readWholeFile(file, bytes, error)) return failed(error);
    auto ogg = std::make_shared<const std::string>(std::move(bytes));
    // Opened only to validate the file and learn its rate and length. It shares the bytes with the
    // clip, so nothing is copied.
    const ClipStream check(ogg);
    if (!check.isOpen()) return failed(check.error());
    if (check.frames() == 0) return failed("the Ogg Vorbis file has no samples");
    return {AudioClip::streamed(std::move(name), check.sampleRate(), check.frames(), std::move(ogg)), {}};
}

}  // namespace

// The kind must be lower case without a dot; "WAV" or ".wav" is refused.
Result ClipFile::decode(std::string_view bytes, std::string_view kind, std::string name) {
    if (kind == "wav") return decodeWav(bytes, std::move(name));
    if (kind == "ogg") return decodeOgg(bytes, std::move(name));
    return failed("not a .wav or .ogg file");
}

Result ClipFile::read(const std::filesystem::path& file, std::string name) {
    const std::string kind = kindOf(file);
    if (kind.empty()) return failed("not a .wav or .ogg file");
    std::string bytes, error;
    if (!readWholeFile(file, bytes, error)) return failed(error);
    return decode(bytes, kind, std::move(name));
}

// The reporter matters only for WAV, whose samples are read later; an Ogg file's bytes are already
// in memory when this returns, so its read errors are in the Result.
Result ClipFile::open(const std::filesystem::path& file, std::string name, Reporter unreadable) {
    const std::string kind = kindOf(file);
    if (kind == "wav") return openWav(file, std::move(name), std::move(unreadable));
    if (kind == "ogg") return openOgg(file, std::move(name));
    return failed("not a .wav or .ogg file");
}

}  // namespace engine
