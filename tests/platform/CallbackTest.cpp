#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Callback.h"

using platform::Callback;

// Copies share one lambda: what it holds lives while any copy does and is let go exactly once.
TEST(CallbackTest, CopiesShareTheLambdaAndReleaseItOnce) {
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    Callback<int(int)> a = [held](int x) { return *held + x; };
    held.reset();
    {
        Callback<int(int)> b = a;
        Callback<int(int)> c;
        c = b;
        a = nullptr;
        EXPECT_FALSE(a);
        EXPECT_EQ(c(1), 8);
        EXPECT_EQ(b(2), 9);
        Callback<int(int)> d = std::move(c);
        EXPECT_FALSE(c);
        EXPECT_EQ(d(3), 10);
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(CallbackTest, EmptyUnlessGivenSomethingToCall) {
    void (*none)() = nullptr;
    void (*some)() = [] {};
    EXPECT_FALSE(Callback<void()>{});
    EXPECT_FALSE(Callback<void()>{nullptr});
    EXPECT_FALSE(Callback<void()>{none});
    EXPECT_TRUE(Callback<void()>{some});
    EXPECT_TRUE(Callback<void()>{[] {}} != nullptr);
}

// Arguments reach the lambda as they were passed: references stay references, move-only values move.
TEST(CallbackTest, PassesArgumentsThrough) {
    std::string seen;
    Callback<void(const std::string&, std::unique_ptr<int>)> f =
        [&seen](const std::string& s, std::unique_ptr<int> p) { seen = s + std::to_string(*p); };
    f("年", std::make_unique<int>(3));
    EXPECT_EQ(seen, "年3");
}
