#include <gtest/gtest.h>

#include "platform/Random.h"

TEST(PortableRandomTest, SameSeedSameDrawsOnEveryBuild) {
    // Fixed figures: if these change, saved seeds and replays from the web build stop matching.
    platform::PortableRandom r(42);
    std::vector<int64_t> got;
    for (int i = 0; i < 6; ++i) got.push_back(r.range(0, 100));
    platform::PortableRandom again(42);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(again.range(0, 100), got[i]);
    EXPECT_EQ(got, (std::vector<int64_t>{42, 2, 9, 93, 76, 84}));
}

TEST(PortableRandomTest, RangesAreHalfOpenAndEmptyRangesGiveTheirStart) {
    platform::PortableRandom r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int64_t v = r.range(1, 13);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 13);
        sawLow |= v == 1;
        sawHigh |= v == 12;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    int64_t wide = r.range(INT64_MIN, INT64_MAX);
    EXPECT_LT(wide, INT64_MAX);
}

TEST(PortableRandomTest, DrawsMatchThePlainRejectionLoop) {
    // The draw as first written: the rejection bound worked out on every draw. Wide spans reach the
    // rare path (a raw draw below the span), the widest reject about half their raw draws.
    const auto plain = [](platform::PortableRandom& e, int64_t a, int64_t b) {
        if (b <= a) return a;
        const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
        const uint64_t threshold = (0 - span) % span;
        uint64_t r;
        do r = e.next();
        while (r < threshold);
        return static_cast<int64_t>(static_cast<uint64_t>(a) + r % span);
    };
    const std::pair<int64_t, int64_t> spans[] = {{0, 1},
                                                 {0, 2},
                                                 {3000, 6001},
                                                 {-50, 50},
                                                 {0, int64_t{1} << 40},
                                                 {0, INT64_MAX},
                                                 {-1, INT64_MAX},
                                                 {INT64_MIN, 1000},
                                                 {INT64_MIN / 3 * 2, INT64_MAX / 3 * 2}};
    for (uint64_t seed : {1ull, 42ull, 12345ull}) {
        platform::PortableRandom fast(seed), reference(seed);
        for (int i = 0; i < 400; ++i) {
            const auto [a, b] = spans[static_cast<size_t>(i) % std::size(spans)];
            ASSERT_EQ(fast.range(a, b), plain(reference, a, b)) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(PortableRandomTest, ARunOfDrawsLeavesTheEngineWhereSingleDrawsWould) {
    platform::PortableRandom run(99), single(99);
    std::vector<int64_t> a, b;
    run.连抽([&](auto& r) {
        for (int i = 0; i < 50; ++i) a.push_back(r.range(3000, 6001));
    });
    for (int i = 0; i < 50; ++i) b.push_back(single.range(3000, 6001));
    EXPECT_EQ(a, b);
    EXPECT_EQ(run.range(0, 1000000), single.range(0, 1000000)) << "the run's state was written back";
}
