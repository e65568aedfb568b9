// Rows of pixels copied without a library call where they are short.
#pragma once

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform::render::detail {

// Copies a row of COUNT pixels (IN and OUT apart); one of a few (a stroke's
// band, a pixel-wide edge, a digit's cell) with a few moves of four pixels,
// not a call: a frame of narrow bands or cells copies hundreds of such rows.
inline void copyRow(const uint32_t* in, uint32_t* out, int count)
{
#ifdef __SSE2__
    if (count >= 4 && count <= 16) {
        const auto load
            = [](const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        const auto store = [](uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); };
        if (count <= 8) {
            const __m128i head = load(in), tail = load(in + count - 4);
            store(out, head);
            store(out + count - 4, tail);
            return;
        }
        const __m128i a = load(in), b = load(in + 4), c = load(in + count - 8), d = load(in + count - 4);
        store(out, a);
        store(out + 4, b);
        store(out + count - 8, c);
        store(out + count - 4, d);
        return;
    }
#endif
    if (count < 4) {
        for (int x = 0; x < count; ++x)
            out[x] = in[x];
        return;
    }
    std::memcpy(out, in, size_t(count) * sizeof(uint32_t));
}

} // namespace platform::render::detail
