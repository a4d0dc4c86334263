#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MinganciManager.h"

namespace {
std::vector<std::string_view> 全部词() {
    std::vector<std::string_view> 词们;
    MinganciManager::逐个词([&](std::string_view w) { 词们.push_back(w); });
    return 词们;
}
}  // namespace

TEST(MinganciManager, HoldsTheFullListWithTheKnownWords) {
    const MinganciManager m;
    const auto 词们 = 全部词();
    EXPECT_EQ(词们.size(), 463u);
    EXPECT_EQ(词们.front(), "毛泽东");
    for (std::string_view w : 词们) EXPECT_FALSE(w.empty());
    for (std::string_view w : {"赌博", "走私", "老虎机", "筹码", "鸦片"}) EXPECT_TRUE(m.是否为敏感词(w)) << w;
}

// Only a whole-name match is refused; the last entry proves the scan reaches the end of the list.
TEST(MinganciManager, RejectsOnlyExactMatches) {
    const MinganciManager m;
    const std::string 末词(全部词().back());
    EXPECT_EQ(末词, "鸦片膏");
    struct Case {
        std::string txt;
        bool 敏感;
    };
    const Case cases[] = {
        {"赌博", true}, {末词, true},   {"王赌博", false}, {"赌博王", false}, {"赌", false},
        {"", false},    {"k粉", false}, {"K粉", true},     {" 赌博", false},  {"赌博 ", false},
    };
    for (const Case& c : cases) EXPECT_EQ(m.是否为敏感词(c.txt), c.敏感) << "[" << c.txt << "]";
}
