#include "platform/Random.h"

namespace platform {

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

bool PortableRandom::setState(const State& s) {
    if ((s[0] | s[1] | s[2] | s[3]) == 0) return false;
    for (std::size_t i = 0; i < 4; ++i) s_[i] = s[i];
    return true;
}

}  // namespace platform
