#include <gtest/gtest.h>

#include <string>

#include "core/MinganciManager.h"

TEST(MinganciManager, HoldsTheFullListWithTheKnownWords) {
    const MinganciManager m;
    EXPECT_EQ(m.词库.size(), 463u);
    for (std::string_view w : m.词库) EXPECT_FALSE(w.empty());
    for (std::string_view w : {"赌博", "走私", "老虎机", "筹码", "鸦片"}) EXPECT_TRUE(m.是否为敏感词(w)) << w;
}

// Only a whole-name match is refused; the last entry proves the scan reaches the end of the list.
TEST(MinganciManager, RejectsOnlyExactMatches) {
    const MinganciManager m;
    const std::string 末词(m.词库.back());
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
