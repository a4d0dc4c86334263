// The strict UTF-8 check every text of a save passes, sixteen or eight bytes at a time where it can.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "persistence/Nrbf.h"
#include "persistence/NrbfReader_Shared.h"

namespace persistence {
namespace reading {
namespace {

// One flag per byte, in its top bit.
constexpr uint64_t 高位 = 0x8080808080808080u;

}  // namespace

bool 是合法UTF8(std::string_view s, [[maybe_unused]] const char* 可读末) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const 末 = p + s.size();
    while (p < 末) {
#if defined(__SSE2__)
        // Sixteen bytes at a time, each byte's top four bits gathered into masks of sixteen flags.
        {
            uint32_t 携带 = 0;  // continuation bytes owed to these sixteen by the last sixteen
            const __m128i E0 = _mm_set1_epi8(static_cast<char>(0xE0));
            const __m128i ED = _mm_set1_epi8(static_cast<char>(0xED));
            const __m128i 序 = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
            while (p < 末) {
                const auto 余 = static_cast<size_t>(末 - p);
                __m128i v;
                if (余 >= 16 || 可读末 - reinterpret_cast<const char*>(p) >= 16) {
                    v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                } else {
                    alignas(16) unsigned char 尾[16] = {};
                    std::memcpy(尾, p, 余);
                    v = _mm_load_si128(reinterpret_cast<const __m128i*>(尾));
                }
                const size_t 步 = std::min<size_t>(余, 16);
                if (余 < 16) v = _mm_and_si128(v, _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(余)), 序));
                const auto b7 = static_cast<uint32_t>(_mm_movemask_epi8(v));
                if ((b7 | 携带) == 0) {
                    p += 步;
                    continue;
                }
                const __m128i v6 = _mm_add_epi8(v, v);  // each byte's bit 6 moved to its top
                const __m128i v5 = _mm_add_epi8(v6, v6);
                const __m128i v4 = _mm_add_epi8(v5, v5);
                const auto b6 = static_cast<uint32_t>(_mm_movemask_epi8(v6));
                const auto b5 = static_cast<uint32_t>(_mm_movemask_epi8(v5));
                const auto b4 = static_cast<uint32_t>(_mm_movemask_epi8(v4));
                const auto 细看 = static_cast<uint32_t>(
                    _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, E0), _mm_cmpeq_epi8(v, ED))));
                const uint32_t 首 = b7 & b6, 续 = b7 & ~b6;
                const uint32_t 三首 = 首 & b5 & ~b4;
                const uint32_t 应续 = ((三首 << 1) | (三首 << 2) | 携带) & 0xFFFF;
                if ((首 ^ 三首) | 细看 | (续 ^ 应续)) break;
                携带 = (三首 >> 14) | (三首 >> 15);
                p += 步;
            }
            // Back to the start of a character that straddles into what is left.
            if (携带 != 0) p -= (携带 & 2) ? 1 : 2;
        }
#endif
        {
            uint64_t 携带 = 0;  // the same, eight bytes at a time with the flags in each byte's top bit
            while (末 - p >= 8) {
                uint64_t w;
                std::memcpy(&w, p, 8);
                w = 小端值(w);
                if ((w & 高位) == 0 && 携带 == 0) {
                    p += 8;
                    continue;
                }
                const uint64_t 续 = w & ~(w << 1) & 高位;
                const uint64_t 首 = w & (w << 1) & 高位;
                const uint64_t 三首 = 首 & (w << 2) & ~(w << 3);
                // Leads whose low four bits are 0 or D: E0 and ED among the three-byte ones.
                const uint64_t 低 = w & 0x0F0F0F0F0F0F0F0Fu;
                const uint64_t 低零 = ~(低 + 0x0F0F0F0F0F0F0F0Fu) & 0x1010101010101010u;
                const uint64_t 低D =
                    ~((低 ^ 0x0D0D0D0D0D0D0D0Du) + 0x0F0F0F0F0F0F0F0Fu) & 0x1010101010101010u;
                const uint64_t 细看 = ((低零 | 低D) << 3) & 三首;
                if ((首 ^ 三首) | 细看 | (续 ^ ((三首 << 8) | (三首 << 16) | 携带))) break;
                携带 = (三首 >> 56) | (三首 >> 48);
                p += 8;
            }
            if (携带 != 0) p -= (携带 & 0x8000) ? 1 : 2;
        }
        if (p == 末) break;
        const uint32_t c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        size_t n;
        uint32_t 码;
        uint32_t 最小;
        if ((c & 0xE0) == 0xC0) {
            n = 1, 码 = c & 0x1F, 最小 = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, 码 = c & 0x0F, 最小 = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, 码 = c & 0x07, 最小 = 0x10000;
        } else {
            return false;
        }
        if (static_cast<size_t>(末 - p) <= n) return false;
        for (size_t k = 1; k <= n; ++k) {
            const uint32_t d = p[k];
            if ((d & 0xC0) != 0x80) return false;
            码 = (码 << 6) | (d & 0x3F);
        }
        if (码 < 最小 || 码 > 0x10FFFF || (码 >= 0xD800 && 码 <= 0xDFFF)) return false;
        p += n + 1;
    }
    return true;
}

}  // namespace reading

bool 是合法UTF8(std::string_view 字节) { return reading::是合法UTF8(字节, 字节.data() + 字节.size()); }

}  // namespace persistence
