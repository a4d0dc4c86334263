#pragma once
// The game's one source of chance: a uniform integer in [a, b). Every draw goes through here so a
// seed replays a whole game, and a test can script the draws it expects.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

class PortableRandom;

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

    // Runs `f(engine)` for a run of draws in a loop. On the game's own engine `f` gets a copy that
    // lives in registers, its state written back after: the same draws in the same order, without a
    // load and a store of the state around each. Any other engine (a test's script) is passed as it is.
    // `f` must draw only through the engine it is given and call nothing that draws on its own: a
    // draw from the game's engine meanwhile would be lost when the copy's state is written back.
    template <class F>
    void 连抽(F&& f);

  protected:
    // The game's own engine answers itself.
    virtual PortableRandom* 本机引擎() { return nullptr; }
};

// xoshiro256** seeded through splitmix64, with an unbiased bounded draw built only from 64-bit
// integer arithmetic, so the native and the web builds produce the same numbers for the same seed
// (std::uniform_int_distribution differs between standard libraries).
class PortableRandom final : public Random {
  public:
    explicit PortableRandom(uint64_t seed = 1) { reseed(seed); }
    void reseed(uint64_t seed);
    uint64_t next() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    // The draw is r % span, rejecting the few r below (2^64 - span) % span that would make the low
    // end more likely than the high end. That bound is below span, so a draw at or above span (all
    // but a vanishing few) is kept without working the bound out: the same draws, one division less.
    int64_t range(int64_t a, int64_t b) override {
        if (b <= a) return a;
        const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
        uint64_t r = next();
        if (r < span) [[unlikely]] {
            const uint64_t threshold = (0 - span) % span;
            while (r < threshold) r = next();
        }
        return static_cast<int64_t>(static_cast<uint64_t>(a) + r % span);
    }
    bool getState(State& out) const override {
        for (std::size_t i = 0; i < 4; ++i) out[i] = s_[i];
        return true;
    }
    // An all-zero state would stick at zero for ever: refused.
    bool setState(const State& s) override;

  protected:
    PortableRandom* 本机引擎() override { return this; }

  private:
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t s_[4]{};
};

template <class F>
void Random::连抽(F&& f) {
    if (PortableRandom* p = 本机引擎()) {
        PortableRandom 本地 = *p;
        f(本地);
        *p = 本地;
    } else {
        f(*this);
    }
}

}  // namespace platform
