#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "family/JiaZuNames.h"

namespace {

// Names drawn from the pools go straight into labels and the lineage, so each must be one whole
// character: a CJK character is three bytes in UTF-8.
constexpr std::size_t 单字字节数 = 3;

std::vector<std::string> 重复项(const core::词列& pool) {
    std::map<std::string_view, int> 次数;
    for (std::string_view n : pool) ++次数[n];
    std::vector<std::string> out;
    for (const auto& [n, c] : 次数) {
        if (c > 1) out.push_back(std::string(n) + "×" + std::to_string(c));
    }
    return out;
}

std::vector<std::string_view> 片段(const core::词列& pool, std::size_t from, std::size_t n) {
    std::vector<std::string_view> part;
    for (std::size_t i = from; i < from + n; ++i) part.push_back(pool[i]);
    return part;
}

using Names = std::vector<std::string_view>;

}  // namespace

TEST(JiaZuNames, SurnamePool) {
    const core::词列& p = 姓氏库内容;
    EXPECT_EQ(片段(p, 0, 8), (Names{"赵", "钱", "孙", "李", "周", "吴", "郑", "王"}));
    EXPECT_EQ(片段(p, 76, 10),
              (Names{"慕容", "宇文", "夏侯", "司马", "上官", "皇甫", "公孙", "欧阳", "尉迟", "诸葛"}));
    EXPECT_EQ(片段(p, 86, 5), (Names{"孟", "马", "林", "叶", "佟"}));
    int 单姓 = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const bool 复姓位置 = i >= 76 && i < 86;
        EXPECT_EQ(p[i].size(), (复姓位置 ? 2 : 1) * 单字字节数) << "entry " << i + 1 << " " << p[i];
        if (p[i].size() == 单字字节数) ++单姓;
    }
    EXPECT_EQ(单姓, 81);
    EXPECT_EQ(重复项(p), std::vector<std::string>{"马×2"});
}

TEST(JiaZuNames, GivenNamePools) {
    const core::词列& 男 = 男名库内容;
    EXPECT_EQ(片段(男, 0, 6), (Names{"承", "权", "礼", "恭", "威", "远"}));
    EXPECT_EQ(片段(男, 69, 4), (Names{"朗", "嵩", "据", "恩"}));
    EXPECT_EQ(重复项(男), (std::vector<std::string>{"彻×2", "承×2"}));

    const core::词列& 女 = 女名库内容;
    EXPECT_EQ(片段(女, 0, 5), (Names{"静", "琳", "涵", "琦", "月"}));
    EXPECT_EQ(片段(女, 40, 3), (Names{"瑾", "锦", "棠"}));
    EXPECT_EQ(重复项(女), std::vector<std::string>{"瑶×2"});

    for (auto pool : {男, 女}) {
        for (std::string_view n : pool) EXPECT_EQ(n.size(), 单字字节数) << n;
    }
}
