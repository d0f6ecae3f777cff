/*
 * Turns synthesised samples into the bytes of sound files, in memory; no file is opened here. The
 * WAV path takes 16-bit samples and writes its header field by field through the little-endian
 * helpers. The Ogg path takes the floats directly and passes them through the Vorbis encoder and
 * Ogg paging, collecting finished pages in a string.
 */
#include "soundgen/ClipWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>

namespace soundgen {
namespace {

// Low byte first, whatever the machine's own order: 0x1234 is stored as 34 12.
void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) -> std::int16_t {
        // The limits are handled before the cast, which is undefined for values outside the 16-bit
        // range. In between, 0.5 becomes 16383.5 and is cut to 16383.
        if (s >= 1.0f) return 32767;
        if (s <= -1.0f) return -32768;
        return static_cast<std::int16_t>(s * 32767.0f);
    });
    return out;
}

std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first eight bytes: 44 bytes of header less 8 is 36.
    put32(out, 36 + bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, bytes);
    for (const std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::string oggFile(const std::vector<float>& samples, int sampleRate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure only the info structure exists yet, so it alone is cleared.
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);   // a fixed serial number: the same samples give the same file

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the three headers out even if a page is not full, so that the audio starts
    // on a fresh page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    constexpr std::size_t step = 4096;
    for (std::size_t at = 0;; at += step) {
        // 5000 samples go in as 4096, then 904, then 0.
        const std::size_t n = at < samples.size() ? std::min(step, samples.size() - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(at),
                      samples.begin() + static_cast<std::ptrdiff_t>(at + n), buffer[0]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));   // 0 samples: the end of the stream
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(out, page);
            }
        }
        // Leaving only after the drain above keeps the packets that the end mark releases.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) append(out, page);

    // The block and the encoder state refer to the info, so they are cleared before it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace soundgen
