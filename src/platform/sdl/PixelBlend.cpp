/*
 * Draws and fills blocks of 32-bit pixels in memory, with alpha in the top byte and red, green and
 * blue below it. The two public functions clip the block to the target and then work row by row,
 * choosing the cheapest row routine that the tint and opacity allow. With SSE2 a row is done four
 * pixels at a time and its last few singly, so the wide and single forms must compute the same
 * colours or the right edge of a picture would show a seam.
 */
#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The pitch counts bytes, so the row is found through a byte pointer and only x is counted in
// pixels.
const std::uint32_t* rowOf(const PixelView& view, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(view.pixels) +
                                                  static_cast<long>(y) * view.pitch) + x;
}

std::uint32_t* rowOf(PixelView& view, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(view.pixels) +
                                            static_cast<long>(y) * view.pitch) + x;
}

// One pixel, as the wide loop below does four.
template <bool Tinted, bool Opaque>
void blendPixels(const std::uint32_t* source, std::uint32_t* target, int n, PixelTint tint) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = source[i], d = target[i];
        // An opaque source's top byte is not read. Otherwise the two alphas multiply: 128 with a
        // tint of 128 gives 64, and red 200 over 100 then becomes (200 * 64 + 100 * 191) / 255,
        // rounded to 125.
        const std::uint32_t a = Opaque ? tint.a : div255((s >> 24) * tint.a);
        std::uint32_t r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
        if constexpr (Tinted) {
            r = div255(r * tint.r);
            g = div255(g * tint.g);
            b = div255(b * tint.b);
        }
        const std::uint32_t keep = 255 - a;
        r = div255(r * a + ((d >> 16) & 255) * keep);
        g = div255(g * a + ((d >> 8) & 255) * keep);
        b = div255(b * a + (d & 255) * keep);
        target[i] = 0xff000000u | r << 16 | g << 8 | b;
    }
}

// SDL fills a translucent rectangle with its colour premultiplied and what is under it scaled, each divided by 255
// and cut: the same arithmetic here, so a filled rectangle looks as SDL draws it.
void fillRowPixels(std::uint32_t* target, int n, PixelTint colour) {
    const std::uint32_t keep = 255u - colour.a;
    // Both shares are cut, so their sum stays within 255 and cannot carry into the next channel.
    // Colour 200 at alpha 128 over 100 gives 100 + 49 = 149, where the rounded blend above would
    // give 150.
    const std::uint32_t r = colour.r * colour.a / 255u, g = colour.g * colour.a / 255u, b = colour.b * colour.a / 255u;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t d = target[i];
        target[i] = 0xff000000u | (((d >> 16) & 255) * keep / 255 + r) << 16 |
                    (((d >> 8) & 255) * keep / 255 + g) << 8 | ((d & 255) * keep / 255 + b);
    }
}

#if defined(__SSE2__)
// x / 255, rounded, in each 16-bit lane (x up to 255 * 255).
inline __m128i div255(__m128i x) {
    // The largest sum, 65025 + 128 + 254 = 65407, still fits an unsigned 16-bit lane.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16 bits a channel: their blend.
template <bool Tinted, bool Opaque>
inline __m128i blendTwo(__m128i s, __m128i d, __m128i tintLanes, __m128i alphaTint) {
    // The shuffles copy each pixel's alpha, its fourth lane, into all four of its lanes. The alpha
    // lane of the result does not matter, as blendRow sets that byte to 255.
    __m128i a = Opaque ? alphaTint : _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    if constexpr (!Opaque) a = div255(_mm_mullo_epi16(a, alphaTint));
    if constexpr (Tinted) s = div255(_mm_mullo_epi16(s, tintLanes));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    // The weights a and keep add up to 255, so the sum is at most 255 * 255 and does not overflow
    // the lane.
    return div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, keep)));
}

template <bool Tinted, bool Opaque>
void blendRow(const std::uint32_t* source, std::uint32_t* target, int n, PixelTint tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaTint = _mm_set1_epi16(tint.a);
    // Lanes run from the lowest byte up, so blue comes first; 255 leaves the alpha lane as it is.
    const __m128i tintLanes = _mm_setr_epi16(tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r, 255);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i full = _mm_set1_epi32(255);
    // Solid pixels may be copied as they are only when the tint changes neither colour nor alpha.
    const bool plain = !Tinted && tint.a == 255;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        if constexpr (!Opaque) {
            // Pictures are mostly clear round their shapes and solid within them: four such pixels at once.
            const __m128i alpha = _mm_srli_epi32(s, 24);
            // Four clear pixels leave the target untouched, without even reading it.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
            if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i low = blendTwo<Tinted, Opaque>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tintLanes,
                                                     alphaTint);
        const __m128i high = blendTwo<Tinted, Opaque>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero),
                                                      tintLanes, alphaTint);
        // Packing puts low before high, which restores the order of the four pixels.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_or_si128(_mm_packus_epi16(low, high), solid));
    }
    // The up to three pixels left over: of 10, two steps take 8 and this takes 2.
    blendPixels<Tinted, Opaque>(source + i, target + i, n - i, tint);
}
// x / 255, cut, in each 16-bit lane (x up to 255 * 255).
inline __m128i div255Down(__m128i x) {
    // Adding 1 instead of 128 makes it cut: 254 gives 0, 255 gives 1 and 65025 gives 255. This
    // matches the integer division in fillRowPixels.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

void fillRow(std::uint32_t* target, int n, PixelTint colour) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - colour.a));
    // The colour's share is the same for the whole row, so it is worked out once; its alpha lane
    // is 0 because solid supplies that byte.
    const auto share = [&](std::uint8_t c) { return static_cast<short>(c * colour.a / 255); };
    const __m128i added = _mm_setr_epi16(share(colour.b), share(colour.g), share(colour.r), 0, share(colour.b),
                                         share(colour.g), share(colour.r), 0);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
        const __m128i low = _mm_add_epi16(div255Down(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)), added);
        const __m128i high = _mm_add_epi16(div255Down(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)), added);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_or_si128(_mm_packus_epi16(low, high), solid));
    }
    fillRowPixels(target + i, n - i, colour);
}
#else
// Without SSE2 the single-pixel routines do the whole row.
template <bool Tinted, bool Opaque>
void blendRow(const std::uint32_t* source, std::uint32_t* target, int n, PixelTint tint) {
    blendPixels<Tinted, Opaque>(source, target, n, tint);
}

void fillRow(std::uint32_t* target, int n, PixelTint colour) { fillRowPixels(target, n, colour); }
#endif

// Ignores the alpha of both source and tint and writes solid pixels, for when nothing of the
// target shows through.
void tintedCopyRow(const std::uint32_t* source, std::uint32_t* target, int n, PixelTint tint) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t s = source[i];
        target[i] = 0xff000000u | div255(((s >> 16) & 255) * tint.r) << 16 | div255(((s >> 8) & 255) * tint.g) << 8 |
                    div255((s & 255) * tint.b);
    }
}

}  // namespace

void drawPixels(const PixelView& source, int sx, int sy, int w, int h, PixelView& target, int x, int y,
                PixelTint tint, bool blend, bool opaque) {
    // The block within the source, then within the target.
    w = std::min(w, source.width - sx);
    // A block that starts past the source's edge gets a size of zero or less here and is caught by
    // the empty test below.
    h = std::min(h, source.height - sy);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, target.width), y1 = std::min(y + h, target.height);
    if (sx < 0 || sy < 0 || x1 <= x0 || y1 <= y0) return;
    const int n = x1 - x0;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    if (blend && !opaque && tint.a == 0) return;
    for (int row = y0; row < y1; ++row) {
        // What was clipped on the left or top is skipped in the source too: at x = -10 with w =
        // 50, x0 is 0, n is 40 and reading starts at sx + 10.
        const std::uint32_t* from = rowOf(source, sx + x0 - x, sy + row - y);
        std::uint32_t* to = rowOf(target, x0, row);
        // Without blending, tint.a has no effect. An untinted copy keeps the source's alpha bytes,
        // while a tinted one sets them to 255.
        if (!blend || (opaque && tint.a == 255)) {
            if (tinted)
                tintedCopyRow(from, to, n, tint);
            else
                std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        } else if (opaque) {
            // The choice is made once a row through the template arguments, which spares the pixel
            // loops from testing it.
            tinted ? blendRow<true, true>(from, to, n, tint) : blendRow<false, true>(from, to, n, tint);
        } else {
            tinted ? blendRow<true, false>(from, to, n, tint) : blendRow<false, false>(from, to, n, tint);
        }
    }
}

void fillPixels(PixelView& target, int x, int y, int w, int h, PixelTint colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, target.width), y1 = std::min(y + h, target.height);
    if (x1 <= x0 || y1 <= y0 || colour.a == 0) return;
    const std::uint32_t solid = 0xff000000u | std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
    for (int row = y0; row < y1; ++row) {
        std::uint32_t* to = rowOf(target, x0, row);
        // A solid colour replaces what is there, so the target need not be read.
        if (colour.a == 255)
            std::fill_n(to, x1 - x0, solid);
        else
            fillRow(to, x1 - x0, colour);
    }
}

}  // namespace engine::sdl
