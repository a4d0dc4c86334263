#include "platform/Random.h"

namespace platform {

namespace {
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void PortableRandom::reseed(uint64_t seed) {
    uint64_t z = seed;
    for (auto& s : s_) {
        z += 0x9E3779B97F4A7C15ull;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        s = x ^ (x >> 31);
    }
}

uint64_t PortableRandom::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int64_t PortableRandom::range(int64_t a, int64_t b) {
    if (b <= a) return a;
    uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    // Reject the few values that would make the low end more likely than the high end.
    uint64_t threshold = (0 - span) % span;
    uint64_t r;
    do {
        r = next();
    } while (r < threshold);
    return static_cast<int64_t>(static_cast<uint64_t>(a) + r % span);
}

bool PortableRandom::setState(const State& s) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) return false;
    for (std::size_t i = 0; i < 4; ++i) s_[i] = s[i];
    return true;
}

}  // namespace platform
