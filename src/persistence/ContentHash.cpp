#include "persistence/ContentHash.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define JN_HASH_AVX2 1
#endif

namespace persistence {
namespace {

// Up to eight bytes as a little-endian number, on any machine (compilers make this one load).
uint64_t 取词(const char* p, size_t n = 8) {
    uint64_t v = 0;
    for (size_t k = 0; k < n; ++k) v |= static_cast<uint64_t>(static_cast<uint8_t>(p[k])) << (8 * k);
    return v;
}
uint64_t 左旋(uint64_t v, int n) { return (v << n) | (v >> (64 - n)); }
uint64_t 终混(uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    v *= 0xc4ceb9fe1a85ec53ULL;
    return v ^ (v >> 33);
}

constexpr uint64_t 乘1 = 0x9E3779B185EBCA87ULL, 乘2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t 初道[8] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL, 0xA4093822299F31D0ULL,
                              0x082EFA98EC4E6C89ULL, 0x452821E638D01377ULL, 0xBE5466CF34E90C6CULL,
                              0xC0AC29B7C97C50DDULL, 0x3F84D5B5B5470917ULL};

// The lanes and the length, mixed at the end.
uint64_t 收(const uint64_t (&道)[8], size_t 长) {
    uint64_t h = 终混(长 ^ 0x452821E638D01377ULL);
    for (uint64_t v : 道) h = 终混(h ^ 终混(v)) * 乘1;
    return 终混(h);
}

// The second version's stripes, blocks and keys. Stripe s of a block meets the eight key words from
// word 2s on, so a stripe moved within its block meets other keys; the words after the last stripe's
// stir the lanes at each block's end.
constexpr size_t 条长 = 64;
constexpr size_t 块条数 = 16;
constexpr size_t 块长 = 条长 * 块条数;
constexpr size_t 搅钥起 = 2 * (块条数 - 1) + 8;

constexpr std::array<uint64_t, 搅钥起 + 8> 做钥() {
    std::array<uint64_t, 搅钥起 + 8> k{};
    uint64_t x = 0x6A09E667F3BCC908ULL;
    for (auto& v : k) {
        // splitmix64: well-spread words from one seed.
        x += 0x9E3779B97F4A7C15ULL;
        uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        v = z ^ (z >> 31);
    }
    return k;
}
alignas(32) constexpr std::array<uint64_t, 搅钥起 + 8> 钥 = 做钥();

// `数` stripes from `p`, the first of them stripe `首` of its block. Each word is added into the lane
// beside its own (so the lanes mix) and the product of its halves, after the key, into its own: the
// product alone would lose a word whose half met its key's, the sum alone the order of the stripes.
void 搅(uint64_t (&道)[8]);

void 条组_逐字(uint64_t (&道)[8], const char* p, size_t 首, size_t 数, bool 搅后) {
    for (size_t s = 首; s < 首 + 数; ++s, p += 条长) {
        const uint64_t* k = 钥.data() + 2 * s;
        for (size_t i = 0; i < 8; ++i) {
            const uint64_t d = 取词(p + 8 * i);
            const uint64_t t = d ^ k[i];
            道[i ^ 1] += d;
            道[i] += (t & 0xffffffffULL) * (t >> 32);
        }
    }
    if (搅后) 搅(道);
}

#ifdef JN_HASH_AVX2
// The same, four words an instruction: one register of a stripe's two.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i 四字(__m256i a, const char* p, const uint64_t* k) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i t = _mm256_xor_si256(d, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k)));
    a = _mm256_add_epi64(a, _mm256_shuffle_epi32(d, 0x4E));  // the words of each pair swapped
    return _mm256_add_epi64(a, _mm256_mul_epu32(t, _mm256_srli_epi64(t, 32)));
}

// 搅 of four lanes: the multiplier has 32 bits, so each lane is its halves' products.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i 四搅(__m256i a, const uint64_t* k) {
    a = _mm256_xor_si256(a, _mm256_srli_epi64(a, 47));
    a = _mm256_xor_si256(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k)));
    const __m256i 乘 = _mm256_set1_epi64x(0x9E3779B1LL);
    const __m256i 低 = _mm256_mul_epu32(a, 乘), 高 = _mm256_mul_epu32(_mm256_srli_epi64(a, 32), 乘);
    return _mm256_add_epi64(低, _mm256_slli_epi64(高, 32));
}

[[gnu::target("avx2")]] void 条组_AVX2(uint64_t (&道)[8], const char* p, size_t 首, size_t 数, bool 搅后) {
    __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(道));
    __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(道 + 4));
    for (size_t s = 首; s < 首 + 数; ++s, p += 条长) {
        const uint64_t* k = 钥.data() + 2 * s;
        a0 = 四字(a0, p, k);
        a1 = 四字(a1, p + 32, k + 4);
    }
    if (搅后) {
        a0 = 四搅(a0, 钥.data() + 搅钥起);
        a1 = 四搅(a1, 钥.data() + 搅钥起 + 4);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(道), a0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(道 + 4), a1);
}
#endif

// At each block's end: the lanes' high bits brought down and multiplied through, so that no sum of
// one block can be undone in another.
void 搅(uint64_t (&道)[8]) {
    for (size_t i = 0; i < 8; ++i) {
        uint64_t a = 道[i];
        a ^= a >> 47;
        a ^= 钥[搅钥起 + i];
        道[i] = a * 0x9E3779B1ULL;
    }
}

using 条组函数 = void (*)(uint64_t (&)[8], const char*, size_t, size_t, bool);

uint64_t 哈希二(std::string_view bytes, 条组函数 条组) {
    uint64_t 道[8];
    std::memcpy(道, 初道, sizeof 道);
    const char* p = bytes.data();
    size_t n = bytes.size();
    for (; n >= 块长; p += 块长, n -= 块长) {
        条组(道, p, 0, 块条数, true);
    }
    const size_t 条数 = n / 条长;
    if (条数 > 0) 条组(道, p, 0, 条数, false);
    p += 条数 * 条长;
    n -= 条数 * 条长;
    if (n > 0) {
        // The last bytes as a stripe of their own, padded with zeros: the length, mixed in at the
        // end, tells them from the same bytes with zeros after.
        char 末[条长] = {};
        std::memcpy(末, p, n);
        条组(道, 末, 条数, 1, false);
    }
    // The lanes two by two, each pair's full 128-bit product folded into 64 bits, then the length.
    uint64_t h = bytes.size() * 乘1;
    for (size_t i = 0; i < 8; i += 2) {
        const unsigned __int128 积 = static_cast<unsigned __int128>(道[i] ^ 钥[i]) *
                                     static_cast<unsigned __int128>(道[i + 1] ^ 钥[i + 1]);
        h += static_cast<uint64_t>(积) ^ static_cast<uint64_t>(积 >> 64);
    }
    return 终混(h);
}

}  // namespace

uint64_t 内容哈希一(std::string_view bytes) {
    // Each word is multiplied in, then the lane turned and multiplied, so that no change of a few bits
    // in one word can be undone by a change in a later one; eight lanes keep the multiplier busy.
    uint64_t 道[8];
    std::memcpy(道, 初道, sizeof 道);
    const auto 步 = [](uint64_t v, uint64_t w) { return 左旋(v + w * 乘2, 31) * 乘1; };
    const char* p = bytes.data();
    size_t n = bytes.size();
    for (; n >= 64; p += 64, n -= 64) {
        for (int i = 0; i < 8; ++i) 道[i] = 步(道[i], 取词(p + 8 * i));
    }
    int i = 0;
    for (; n >= 8; p += 8, n -= 8, ++i) 道[i] = 步(道[i], 取词(p));
    if (n > 0) 道[i] = 步(道[i], 取词(p, n));
    return 收(道, bytes.size());
}

uint64_t 内容哈希二_逐字(std::string_view bytes) { return 哈希二(bytes, 条组_逐字); }

uint64_t 内容哈希二(std::string_view bytes) {
#ifdef JN_HASH_AVX2
    if (__builtin_cpu_supports("avx2")) return 哈希二(bytes, 条组_AVX2);
#endif
    return 哈希二(bytes, 条组_逐字);
}

}  // namespace persistence
