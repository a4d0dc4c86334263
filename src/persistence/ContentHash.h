#pragma once
// The content hash a set file names its side files by: a fast 64-bit hash that tells another save's
// bytes from these; no defence against someone who means to forge a set.

#include <cstdint>
#include <string_view>

namespace persistence {

// 64-bit words multiplied in, eight lanes. Kept to plain 64-bit multiplies and rotations, which the
// phone's WebAssembly has as single operations: a hash laid out for a desktop's vectors cost the page
// more for every byte than this one.
uint64_t 内容哈希(std::string_view bytes);

// One part's hash for 分段哈希: 内容哈希 from 64 bytes on; a shorter part (most are: a chronicle's
// sample is a dozen bytes) goes through one lane of the same steps, since setting up and mixing eight
// lanes costs 内容哈希 some three hundred instructions whatever the length.
uint64_t 段哈希(std::string_view bytes);

// Parts' hashes combined in order, H = Σ hᵢ·Rⁿ⁻¹⁻ⁱ mod 2⁶⁴: a file cut into parts at boundaries its
// reader knows is hashed by hashing each part (内容哈希) and combining them. R is odd, so it has an
// inverse mod 2⁶⁴, and a part leaves either end exactly as it came: a holder whose file changes at its
// ends keeps H up to date from the parts that moved, without touching the bytes that stayed.
struct 分段哈希 {
    static constexpr uint64_t 乘 = 0x9E3779B97F4A7C15ULL;
    static constexpr uint64_t 逆 = [] {
        // Newton's step doubles the bits of an inverse that are right; an odd number is its own
        // inverse to three bits.
        uint64_t x = 乘;
        for (int k = 0; k < 5; ++k) x *= 2 - 乘 * x;
        return x;
    }();
    static_assert(乘 * 逆 == 1);

    uint64_t 值 = 0;
    uint64_t 幂 = 1;  // Rⁿ, n the parts combined

    void 接(uint64_t h) {
        值 = 值 * 乘 + h;
        幂 *= 乘;
    }
    // The parts of `后` after these.
    void 接(const 分段哈希& 后) {
        值 = 值 * 后.幂 + 后.值;
        幂 *= 后.幂;
    }
    // The first part, whose hash is `h`, leaves.
    void 去首(uint64_t h) {
        幂 *= 逆;
        值 -= h * 幂;
    }
    // The last part, whose hash is `h`, leaves.
    void 去尾(uint64_t h) {
        值 = (值 - h) * 逆;
        幂 *= 逆;
    }
    bool operator==(const 分段哈希&) const = default;
};

}  // namespace persistence
