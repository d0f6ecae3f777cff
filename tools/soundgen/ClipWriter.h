#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Samples in -1..1 to 16-bit, as SDL converts float samples for a 16-bit output: clamped, scaled by 32767
// and cut towards zero. A clip written so reaches the speakers as it did when the game synthesised it.
std::vector<std::int16_t> toPcm16(const std::vector<float>& samples);

// Mono sound files. Both return the bytes of the whole file, or an empty string if encoding failed.
std::string wavFile(const std::vector<std::int16_t>& samples, int sampleRate);
// Ogg Vorbis at the encoder's variable-rate quality (0..1); exactly as many samples come back out.
std::string oggFile(const std::vector<float>& samples, int sampleRate, float quality);

}  // namespace soundgen
