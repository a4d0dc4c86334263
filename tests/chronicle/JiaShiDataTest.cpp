// The chronicle's file: bounded over centuries, read back whole, and refused when damaged.

#include <gtest/gtest.h>

#include <string>

#include "chronicle/JiaShiData.h"
#include "chronicle/ZuPuLayout.h"
#include "persistence/ContentHash.h"
#include "platform/Random.h"

namespace {

int32_t 月序(int32_t 年, int32_t 月) { return 年 * 12 + 月 - 1; }

// Three hundred years of a restless family: every value jumps about each month, ten heads in turn,
// a large clan and a full list of marks.
JiaShiData 三百年() {
    JiaShiData d;
    platform::PortableRandom r(7);
    for (int i = 0; i < 600; ++i) {
        族人属性& p = d.新增族人();
        p.姓氏 = "欧阳";
        p.名称 = "承";
        p.出生年份 = 1662 + i / 2;
        p.出生月份 = 1 + i % 12;
        p.父 = i > 2 ? static_cast<int32_t>(r.range(1, i)) : 0;
        p.年龄 = static_cast<int32_t>(r.range(0, 90));
    }
    d.当前家主 = 600;
    for (int32_t 年 = 1662; 年 < 1962; ++年) {
        for (int32_t 月 = 1; 月 <= 12; ++月) {
            月样属性 s;
            s.月序 = 月序(年, 月);
            s.铜钱 = r.range(0, 1'000'000'000'000);
            s.白银 = r.range(0, 10'000'000);
            s.粮食 = r.range(0, 100'000'000);
            s.土地 = r.range(0, 100'000);
            s.房产 = static_cast<int32_t>(r.range(1, 60));
            s.人口 = static_cast<int32_t>(r.range(1, 40));
            s.健康 = static_cast<int32_t>(r.range(0, 101));
            s.心情 = static_cast<int32_t>(r.range(0, 101));
            s.官职 = static_cast<int32_t>(r.range(0, 19));
            s.爵位 = static_cast<int32_t>(r.range(0, 28));
            s.民心 = static_cast<int32_t>(r.range(0, 101));
            s.代 = 1 + (年 - 1662) / 30;
            d.记录月样(s);
            for (int k = 0; k < 2; ++k) {
                d.记录事件({s.月序, 6, static_cast<int32_t>(r.range(0, 20)),
                            static_cast<int32_t>(r.range(0, 601)), s.代});
            }
        }
    }
    return d;
}

TEST(JiaShiDataTest, ThreeHundredYearsStayMonthlyForACenturyYearlyBeforeAndUnder200KB) {
    const JiaShiData d = 三百年();
    const auto 样 = d.月样();
    ASSERT_EQ(样.size(), 200u + 1200u);
    // The last hundred years month by month, up to the latest month.
    for (size_t i = 200; i < 样.size(); ++i)
        EXPECT_EQ(样[i].月序, 月序(1862, 1) + static_cast<int32_t>(i - 200));
    // Before them one sample a year, the year's last month.
    for (size_t i = 0; i < 200; ++i) EXPECT_EQ(样[i].月序, 月序(1662 + static_cast<int32_t>(i), 12));
    EXPECT_EQ(d.事记列表.size(), JiaShiData::事记上限);
    EXPECT_EQ(d.事记列表.back().月序, 月序(1961, 12));

    const std::string bytes = d.写出();
    EXPECT_LT(bytes.size(), 200u * 1024u);
    ::testing::Test::RecordProperty("bytes", static_cast<int>(bytes.size()));

    JiaShiData back;
    ASSERT_TRUE(back.读入(bytes));
    EXPECT_EQ(back.写出(), bytes);
    EXPECT_EQ(back.月样().back().铜钱, 样.back().铜钱);
    EXPECT_EQ(back.族人列表[599].父, d.族人列表[599].父);
}

TEST(JiaShiDataTest, ASampledMonthIsReplacedAndAnEarlierOneDropsWhatFollowed) {
    JiaShiData d;
    for (int32_t m = 1; m <= 5; ++m) d.记录月样({.月序 = 月序(1662, m), .铜钱 = m});
    d.记录月样({.月序 = 月序(1662, 5), .铜钱 = 50});
    ASSERT_EQ(d.月样数(), 5u);
    EXPECT_EQ(d.月样().back().铜钱, 50);
    d.记录月样({.月序 = 月序(1662, 3), .铜钱 = 30});
    ASSERT_EQ(d.月样数(), 3u);
    EXPECT_EQ(d.月样().back().铜钱, 30);
    // What is kept encoded between writes follows the samples through all of that.
    JiaShiData back;
    ASSERT_TRUE(back.读入(d.写出()));
    ASSERT_EQ(back.月样数(), 3u);
    EXPECT_EQ(back.月样()[1].铜钱, 2);
    EXPECT_EQ(back.月样().back().铜钱, 30);
}

// The same state in a holder that has never written: nothing of it is kept encoded from before.
std::string 全新编码(const JiaShiData& d) {
    JiaShiData f;
    f.族人列表 = d.族人列表;
    f.当前家主 = d.当前家主;
    for (const auto& s : d.月样()) f.记录月样(s);
    f.事记列表 = d.事记列表;
    f.待产列表 = d.待产列表;
    return f.写出();
}

// A holder written every month keeps its people and marks encoded between writes: through people
// changed one at a time and added, marks past the limit pushing out the oldest, a file read in and
// a fresh start, each write must be what a holder that never wrote before makes of the same state.
TEST(JiaShiDataTest, WrittenEveryMonthItWritesWhatAFreshHolderWrites) {
    JiaShiData d;
    platform::PortableRandom r(11);
    int32_t 月 = 月序(1662, 1);
    const auto 一月 = [&] {
        ++月;
        d.记录月样({.月序 = 月, .铜钱 = r.range(0, 100000), .代 = 1});
        if (r.range(0, 3) == 0) {
            族人属性& p = d.新增族人();
            p.姓氏 = "赵";
            p.名称 = std::string(static_cast<size_t>(r.range(1, 4)), 'a');
        }
        if (!d.族人列表.empty() && r.range(0, 2) == 0) {
            // One person changes, and his bytes may grow or shrink.
            族人属性& p =
                *d.查找族人(static_cast<int32_t>(r.range(1, static_cast<int64_t>(d.族人列表.size()) + 1)));
            p.年龄 = static_cast<int32_t>(r.range(0, 100000));
            p.名称 += "b";
        }
        for (int64_t k = r.range(0, 30); k > 0; --k)
            d.记录事件({月, 6, static_cast<int32_t>(r.range(0, 300)), 0, 1});
        d.已改();
        d.待产列表.assign(static_cast<size_t>(r.range(0, 3)), {1, 2});
    };
    const auto 月月比 = [&](int n, const char* 段) {
        for (int i = 0; i < n; ++i) {
            一月();
            ASSERT_EQ(d.写出(), 全新编码(d)) << 段 << " month " << i;
        }
    };
    月月比(300, "growing");  // the marks pass their limit here
    ASSERT_EQ(d.事记列表.size(), JiaShiData::事记上限);
    JiaShiData 另;
    for (int i = 0; i < 3; ++i) 另.新增族人().名称 = "钱";
    另.记录事件({月, 7, 1, 1, 1});
    ASSERT_TRUE(d.读入(另.写出()));
    月月比(20, "after a read");
    d.重置();
    月月比(20, "after a fresh start");
}

// Past a hundred years the oldest month leaves the monthly samples every month, and what is kept
// encoded of them is closed up only now and then: through many of those, and a month sampled again
// after, the file stays what a fresh holder writes.
TEST(JiaShiDataTest, MonthsLeavingForTheYearlySamplesKeepTheFileAFreshHoldersOwn) {
    JiaShiData d;
    platform::PortableRandom r(5);
    int32_t 月 = 月序(1662, 1);
    for (int i = 0; i < 1200 + 3000; ++i) {
        ++月;
        d.记录月样(
            {.月序 = 月, .铜钱 = r.range(0, 1'000'000'000), .人口 = static_cast<int32_t>(r.range(1, 9))});
        if (i % 97 == 0 || i > 4190) {
            ASSERT_EQ(d.写出(), 全新编码(d)) << "month " << i;
        }
    }
    ASSERT_GE(d.月样数(), 1200u + 249u);
    d.记录月样({.月序 = 月 - 30, .铜钱 = 1});
    EXPECT_EQ(d.写出(), 全新编码(d));
    JiaShiData back;
    ASSERT_TRUE(back.读入(d.写出()));
    EXPECT_EQ(back.月样(), d.月样());
}

TEST(JiaShiDataTest, DamagedFilesAreRefusedAndLeaveTheChronicleAsItWas) {
    JiaShiData small;
    族人属性& p = small.新增族人();
    p.名称 = "远";
    small.当前家主 = 1;
    small.记录月样({.月序 = 月序(1662, 2), .铜钱 = 2000});
    small.记录月样({.月序 = 月序(1662, 3), .铜钱 = 1500});
    small.记录事件({月序(1662, 3), 1, 0, 1, 1});
    small.待产列表.emplace_back(1, 3);
    const std::string good = small.写出();

    // Byte offsets in `good`: magic 0–3, version 4–5, current head 6, person count 7, then the person.
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string 未来版本 = good;
    未来版本[4] = 2;
    std::string 家主越界 = good;
    家主越界[6] = 4;  // zigzag 2: the second person, of one
    std::string 人数虚报 = good;
    人数虚报[7] = 0x7f;
    std::string 父越界 = good;
    // The first person's 父 comes after member id, relation, two names, sex, four dates, age, two
    // flags and the year left home: offsets 8, 9, 10–11, 12–15 ("远" is 3 bytes), …
    父越界[8 + 1 + 1 + 1 + 1 + 3 + 1 + 4 + 1 + 2 + 1] = 4;
    const Case cases[] = {
        {"empty", ""},
        {"another kind of file", "JNFF" + good.substr(4)},
        {"a later version", 未来版本},
        {"cut short", good.substr(0, good.size() - 3)},
        {"cut in the header", good.substr(0, 5)},
        {"bytes left over", good + "x"},
        {"current head out of range", 家主越界},
        {"a count larger than the file", 人数虚报},
        {"a parent out of range", 父越界},
    };
    for (const auto& c : cases) {
        JiaShiData d = small;
        EXPECT_FALSE(d.读入(c.bytes)) << c.what;
        EXPECT_EQ(d.写出(), good) << c.what;
    }
    JiaShiData d;
    EXPECT_TRUE(d.读入(good));
    EXPECT_EQ(d.写出(), good);
}

// The set file names the chronicle by a hash its holder keeps part by part. Through the months of a
// long life — the oldest months leaving for the yearly samples, people added and changed, marks past
// their limit, a head's succession, a month sampled again, a file read in and a new game — what the
// holder keeps must always be the hash a load computes from the bytes alone.
TEST(JiaShiDataTest, TheSetHashKeptPartByPartIsAlwaysTheHashOfTheBytes) {
    JiaShiData d;
    platform::PortableRandom r(23);
    int32_t 月 = 月序(1662, 1);
    uint64_t 上月 = 0;
    const auto 一月 = [&] {
        ++月;
        d.记录月样({.月序 = 月,
                    .铜钱 = r.range(0, 1'000'000),
                    .人口 = static_cast<int32_t>(r.range(1, 9)),
                    .代 = 1 + static_cast<int32_t>(d.当前家主 / 4)});
        if (r.range(0, 40) == 0) d.新增族人().名称 = std::string(static_cast<size_t>(r.range(1, 6)), 'a');
        if (!d.族人列表.empty() && r.range(0, 12) == 0) {
            d.查找族人(static_cast<int32_t>(r.range(1, static_cast<int64_t>(d.族人列表.size()) + 1)))->年龄 +=
                1;
        }
        if (!d.族人列表.empty() && r.range(0, 200) == 0) d.当前家主 = static_cast<int32_t>(d.族人列表.size());
        for (int64_t k = r.range(0, 5) == 0 ? r.range(1, 30) : 0; k > 0; --k) {
            d.记录事件({月, 6, static_cast<int32_t>(r.range(0, 300)), 0, 1});
        }
        if (r.range(0, 50) == 0) {
            d.待产列表.assign(static_cast<size_t>(r.range(0, 3)), {1, 2});
            d.已改();
        }
    };
    const auto 查 = [&](const char* 段, int i) {
        const std::string bytes = d.写出();
        const uint64_t 实 = JiaShiData().套哈希(bytes);
        ASSERT_EQ(d.写时套哈希(bytes, d.变更次数()), 实) << 段 << " month " << i;
        ASSERT_EQ(d.写时套哈希(bytes, d.变更次数()), 实) << 段 << " asked again, month " << i;
        ASSERT_NE(实, 上月) << 段 << " month " << i;
        上月 = 实;
    };
    const auto 月月查 = [&](int n, const char* 段) {
        for (int i = 0; i < n; ++i) {
            一月();
            // Now and then a save is skipped (the automatic save off): two months' parts move at once.
            if (r.range(0, 10) == 0) continue;
            查(段, i);
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
    月月查(JiaShiData::逐月月数 + 250, "a long life");
    ASSERT_GT(d.年样列表.size(), 20u);
    ASSERT_EQ(d.事记列表.size(), JiaShiData::事记上限);
    // A month sampled again drops what followed it, and the yearly sample of its year may change.
    月 -= 20;
    月月查(30, "sampled again");
    月 -= 15;
    d.记录月样({.月序 = 月 - 3, .铜钱 = 7});
    月 -= 3;
    查("an earlier month", 0);
    月月查(30, "after an earlier month");
    // A file of another slot read in, then a new game.
    JiaShiData 另;
    另.新增族人().名称 = "钱";
    for (int i = 1; i <= 5; ++i) 另.记录月样({.月序 = 月序(1700, i), .铜钱 = i});
    ASSERT_TRUE(d.读入(另.写出()));
    月 = 月序(1700, 5);
    查("read in", 0);
    月月查(30, "after a read");
    d.重置();
    月 = 月序(1662, 1);
    查("a new game", 0);
    月月查(30, "after a new game");
    // Bytes not of this very state are hashed as they are.
    const std::string 今 = d.写出();
    EXPECT_EQ(d.写时套哈希(今, d.变更次数() - 1), d.套哈希(今));
    EXPECT_EQ(d.写时套哈希(今, 0), d.套哈希(今));
}

// The hash a load checks a chronicle by tells every byte and every cut of it, and bytes that are not a
// chronicle are hashed whole.
TEST(JiaShiDataTest, TheSetHashTellsEveryByteAndEveryCut) {
    JiaShiData d;
    d.新增族人().名称 = "远";
    d.当前家主 = 1;
    for (int i = 0; i < 40; ++i) d.记录月样({.月序 = 月序(1662, 1) + i, .铜钱 = i % 7, .人口 = 3});
    d.记录事件({月序(1662, 3), 1, 0, 1, 1});
    d.待产列表.emplace_back(1, 3);
    const std::string good = d.写出();
    const uint64_t h = d.套哈希(good);
    for (size_t i = 0; i < good.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string b = good;
            b[i] = static_cast<char>(b[i] ^ (1 << bit));
            ASSERT_NE(d.套哈希(b), h) << "byte " << i << " bit " << bit;
        }
        ASSERT_NE(d.套哈希(good.substr(0, i)), h) << "cut to " << i;
    }
    for (const std::string& 非 :
         {std::string(), std::string("JNJS"), good.substr(0, good.size() - 1), good + "x"}) {
        EXPECT_EQ(d.套哈希(非), persistence::内容哈希(非)) << 非.size();
    }
    EXPECT_NE(h, persistence::内容哈希(good));
}

TEST(ZuPuLayoutTest, ALoopOfParentsFromADamagedFileIsCutNotFollowed) {
    std::vector<族人属性> 人(3);
    for (int32_t i = 0; i < 3; ++i) 人[static_cast<size_t>(i)].序号 = i + 1;
    人[0].父 = 2;
    人[1].父 = 1;
    人[2].父 = 3;  // his own father
    const 谱图 图 = 排布族谱(人);
    ASSERT_EQ(图.x.size(), 3u);
    EXPECT_GT(图.宽, 0);
    EXPECT_LE(图.世数, 3);
}

}  // namespace
