#include "persistence/ContentHash.h"

#include <cstring>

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

}  // namespace

namespace {
uint64_t 步(uint64_t v, uint64_t w) { return 左旋(v + w * 乘2, 31) * 乘1; }
}  // namespace

uint64_t 内容哈希(std::string_view bytes) {
    // Each word is multiplied in, then the lane turned and multiplied, so that no change of a few bits
    // in one word can be undone by a change in a later one; eight lanes keep the multiplier busy.
    uint64_t 道[8];
    std::memcpy(道, 初道, sizeof 道);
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

uint64_t 段哈希(std::string_view bytes) {
    if (bytes.size() >= 64) return 内容哈希(bytes);
    uint64_t v = 初道[0];
    const char* p = bytes.data();
    size_t n = bytes.size();
    for (; n >= 8; p += 8, n -= 8) v = 步(v, 取词(p));
    if (n > 0) v = 步(v, 取词(p, n));
    // The length too: a part that ends in zero bytes is not the part without them.
    return 终混(v ^ 终混(bytes.size() ^ 初道[1]));
}

}  // namespace persistence
