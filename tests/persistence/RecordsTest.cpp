#include <gtest/gtest.h>

#include <type_traits>

#include "persistence/Records.h"

// A fresh record must carry no leftover values: the creating code sets only what it needs.
TEST(Records, DefaultedRecordIsZeroFalseAndEmpty) {
    const 家族成员属性 r;
    EXPECT_EQ(r.序号, 0);
    EXPECT_TRUE(r.姓氏.empty());
    EXPECT_TRUE(r.名称.empty());
    EXPECT_EQ(r.年龄, 0);
    EXPECT_EQ(r.健康值, 0);
    EXPECT_EQ(r.生命值, 0);
    EXPECT_EQ(r.魅力值, 0);
    EXPECT_EQ(r.亲密值, 0);
    EXPECT_EQ(r.关系序号, 0);
    EXPECT_EQ(r.铜钱, 0);
    EXPECT_EQ(r.成婚年份, 0);
    EXPECT_EQ(r.出生年份, 0);
    EXPECT_EQ(r.出生月份, 0);
    EXPECT_EQ(r.逝世年份, 0);
    EXPECT_EQ(r.逝世月份, 0);
    EXPECT_EQ(r.处世能力, 0);
    EXPECT_EQ(r.政治能力, 0);
    EXPECT_EQ(r.农业能力, 0);
    EXPECT_EQ(r.商业能力, 0);
    EXPECT_EQ(r.能力值, 0);
    EXPECT_FALSE(r.可否培养状态);
    EXPECT_FALSE(r.成婚状态);
    EXPECT_FALSE(r.状态);
    // Money is 64-bit everywhere; a narrower type would silently truncate large fortunes.
    static_assert(std::is_same_v<decltype(家族成员属性::铜钱), int64_t>);
}
