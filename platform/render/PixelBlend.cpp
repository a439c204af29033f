/*
 * Blends runs of 32-bit pixels over others in whole-number arithmetic. Where SSE2 is built in, a
 * wide loop takes four pixels at a time and hands the remainder to the one-by-one form; elsewhere
 * that form does all the work. Both round alike, so a change to the sums in one must be made in
 * the other.
 */
#include "platform/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// x / 255 rounded to nearest, for x up to 255 * 255.
constexpr std::uint32_t DivideBy255(std::uint32_t x) {
    // Rounds without a division: 255 * 255 becomes 65153, adding its upper byte 254 gives 65407,
    // and the shift leaves 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::uint32_t SwapRedBlue(std::uint32_t s) {
    return (s & 0xff00ff00u) | ((s >> 16) & 0xffu) | ((s & 0xffu) << 16);
}

std::uint32_t BlendPixel(std::uint32_t d, std::uint32_t s, std::uint32_t strength) {
    const std::uint32_t a = strength == 255 ? s >> 24 : DivideBy255((s >> 24) * strength), keep = 255 - a;
    // The full sum would give d back too, so leaving early changes no result.
    if (a == 0) return d;
    s |= 0xff000000u; // the alpha channel blends as if the source's were opaque
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= DivideBy255(((s >> shift) & 255u) * a + ((d >> shift) & 255u) * keep) << shift;
    return out;
}

} // namespace

void BlendPixelsOverOneByOne(std::uint32_t* dst, const std::uint32_t* src, std::size_t count,
                             SourceOrder order, std::uint8_t strength) {
    const bool swap = order == SourceOrder::RedBlueSwapped;
    for (std::size_t i = 0; i < count; ++i)
        dst[i] = BlendPixel(dst[i], swap ? SwapRedBlue(src[i]) : src[i], strength);
}

void BlendPixelsOver(std::uint32_t* dst, const std::uint32_t* src, std::size_t count, SourceOrder order,
                     std::uint8_t strength) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time in 16-bit lanes; the sums never pass 255 * 255 + 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i all = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const bool swap = order == SourceOrder::RedBlueSwapped, faded = strength != 255;
    const __m128i strengths = _mm_set1_epi16(strength);
    // Sums here reach 65407, which fits a 16-bit lane only as unsigned, so the shifts must be the
    // logical ones.
    const auto divideBy255 = [&](__m128i x) {
        x = _mm_add_epi16(x, half);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const auto blendHalf = [&](__m128i s, __m128i d) {
        if (swap) { // channels 0 and 2 of each pixel trade lanes
            s = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
            s = _mm_shufflehi_epi16(s, _MM_SHUFFLE(3, 0, 1, 2));
        }
        // Each pixel's alpha in its four lanes.
        __m128i a = _mm_shufflelo_epi16(s, 0xFF);
        a = _mm_shufflehi_epi16(a, 0xFF);
        if (faded) a = divideBy255(_mm_mullo_epi16(a, strengths));
        // Must follow the copying of alpha above, since it overwrites lanes 3 and 7, where alpha
        // sits, with 255.
        s = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
        return divideBy255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(all, a))));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Wholly transparent (the corners of a soft spark): nothing to do.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBits), zero)) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i low = blendHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i high = blendHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        // Each lane holds at most 255, so packing loses nothing; a transparent pixel in a mixed
        // group gets its destination back.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(low, high));
    }
#endif
    // Of 10 pixels the loop above does 8 and leaves 2; without SSE2, i is still 0.
    BlendPixelsOverOneByOne(dst + i, src + i, count - i, order, strength);
}

} // namespace platform
