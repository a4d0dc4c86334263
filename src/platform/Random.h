#pragma once
// The game's one source of chance: a uniform integer in [a, b). Every draw goes through here so a
// seed replays a whole game, and a test can script the draws it expects.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

class Random {
  public:
    virtual ~Random() = default;
    // A uniform integer in [a, b): a included, b excluded. An empty range (b <= a) gives a.
    virtual int64_t range(int64_t a, int64_t b) = 0;
    int32_t range32(int32_t a, int32_t b) { return static_cast<int32_t>(range(a, b)); }

    // The engine's whole state, so a life's replay can start the draws where the life stood. An
    // engine that cannot say (a scripted test double) answers false, and no replay is kept.
    using State = std::array<uint64_t, 4>;
    virtual bool getState(State& out) const {
        (void)out;
        return false;
    }
    virtual bool setState(const State& s) {
        (void)s;
        return false;
    }
};

// xoshiro256** seeded through splitmix64, with an unbiased bounded draw built only from 64-bit
// integer arithmetic, so the native and the web builds produce the same numbers for the same seed
// (std::uniform_int_distribution differs between standard libraries).
class PortableRandom final : public Random {
  public:
    explicit PortableRandom(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next();
    int64_t range(int64_t a, int64_t b) override;
    bool getState(State& out) const override {
        for (std::size_t i = 0; i < 4; ++i) out[i] = s_[i];
        return true;
    }
    // An all-zero state would stick at zero for ever: refused.
    bool setState(const State& s) override;

  private:
    uint64_t s_[4]{};
};

}  // namespace platform
