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
