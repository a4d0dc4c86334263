// What the player types: amounts read whole or refused, names kept free of mark-up and of the
// invisible marks that turn a line around.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "economy/ShangYeManager.h"
#include "family/JiaZuManager.h"
#include "support/GameFixture.h"

TEST(AmountInputTest, OnlyDigitsThatFitAndAreAboveZero) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    const Case cases[] = {{"", std::nullopt},
                          {"0", std::nullopt},
                          {"000", std::nullopt},
                          {"-5", std::nullopt},
                          {"-500", std::nullopt},
                          {"+", std::nullopt},
                          {"+7", std::nullopt},  // a sign is not a digit: refused, not dropped
                          {"abc", std::nullopt},
                          {"12a", std::nullopt},
                          {" 12", std::nullopt},
                          {"12 ", std::nullopt},
                          {"1.5", std::nullopt},
                          {"1,000", std::nullopt},
                          {"1e308", std::nullopt},
                          {"0x10", std::nullopt},
                          {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},  // full-width "１２"
                          {"12\n", std::nullopt},
                          {"9223372036854775808", std::nullopt},  // one past the top of 64 bits
                          {"99999999999999999999", std::nullopt},
                          {"1", 1},
                          {"007", 7},
                          {"9223372036854775807", INT64_MAX}};
    for (const auto& c : cases) EXPECT_EQ(num::读取数额(c.text), c.value) << c.text;
}

TEST(NameTextTest, MarkupCharactersAreFound) {
    struct Case {
        const char* text;
        bool markup;
    };
    const Case cases[] = {
        {"赵", false},       {"锦记商号", false}, {"", false},    {"A-1 (甲)", false},
        {"<color=x>", true}, {"</color>", true},  {"</co", true}, {"lor>", true},
        {"赵\r\n远", true},  {"赵\n", true},      {"\t赵", true}, {"赵\x7F", true},
        {"《锦记》", false},  // the book-title marks a Chinese sign-board may well carry
    };
    for (const auto& c : cases) EXPECT_EQ(text::含标记字符(c.text), c.markup) << c.text;
    EXPECT_FALSE(text::可作名字(""));
    EXPECT_FALSE(text::可作名字("<b>"));
    EXPECT_TRUE(text::可作名字("远"));
}

TEST(NameTextTest, DirectionMarksAreTakenOutAndNothingElse) {
    struct Case {
        const char* text;
        const char* kept;
    };
    const Case cases[] = {
        {"\xE2\x80\x8F赵", "赵"},                                          // U+200F right-to-left mark
        {"\xE2\x80\x8E赵\xE2\x80\x8E", "赵"},                              // U+200E
        {"\xE2\x80\xAE赵远\xE2\x80\xAC", "赵远"},                          // U+202E … U+202C
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAD", ""},                      // U+202A, U+202B, U+202D
        {"赵\xE2\x81\xA6远\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "赵远"},  // U+2066–U+2069
        {"\xD8\x9C赵", "赵"},                                              // U+061C
        // Neighbours of the marks stay: U+200D (joiner), U+2030 (‰), U+2065, U+061B (Arabic ;).
        {"\xE2\x80\x8D\xE2\x80\xB0\xE2\x81\xA5\xD8\x9B", "\xE2\x80\x8D\xE2\x80\xB0\xE2\x81\xA5\xD8\x9B"},
        {"赵远", "赵远"},
        {"\xE2\x80", "\xE2\x80"},  // a cut-off character is left as it is
    };
    for (const auto& c : cases) EXPECT_EQ(text::去除书写方向符(c.text), c.kept) << c.text;
}

using TypedNameTest = GameTest;

TEST_F(TypedNameTest, ACreationNameKeepsWhatShowsAndRefusesMarkup) {
    // The marks leave the fields themselves, so the page shows the name that is used.
    fillCreation("\xE2\x80\x8F赵", "\xE2\x80\xAE远", 1, 10);
    press("角色创建_完成");
    EXPECT_EQ(g.gameUIManager.角色创建_姓氏输入框->text(), "赵");
    EXPECT_EQ(g.gameUIManager.角色创建_名称输入框->text(), "远");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家姓氏(), "赵");
    EXPECT_EQ(g.playerData.获取玩家名称(), "远");
    for (const auto& m : g.jiaZuData.家族成员列表)
        EXPECT_EQ(m.姓氏.find('\xE2'), std::string::npos) << m.名称;

    // A surname of marks alone is no surname (mark-up in the names: NewGameTest's refusals).
    TestServices fresh;
    Game game(fresh.services());
    game.gameUIManager.控制角色创建界面显示();
    game.gameUIManager.角色创建_姓氏输入框->type("\xE2\x80\x8F");
    game.gameUIManager.角色创建_名称输入框->type("远");
    game.gameUIManager.角色创建_家境选择框->choose(1);
    game.gameUIManager.角色创建_出生地选择框->choose(1);
    game.ui().get("角色创建_完成").press();
    EXPECT_TRUE(game.gameUIManager.角色创建界面->visible());
    EXPECT_EQ(noticesOf(game), std::vector<std::string>{"请输入姓氏！"});
}

TEST_F(TypedNameTest, RenamesRefuseMarkupAndDropDirectionMarks) {
    newGame();
    g.playerData.设置玩家白银(1000);
    const int32_t 父 = g.jiaZuData.家族成员列表.at(0).序号;
    auto& jz = g.jiaZuManager;
    jz.预操作家族成员号 = 父;
    const std::string 原名 = g.jiaZuData.获取家族成员姓名(父);

    jz.家族成员更名输入框->type("<color=x>");
    jz.家族成员更名_更名();
    EXPECT_EQ(lastNotice(), "请输入名称！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(g.jiaZuData.获取家族成员姓名(父), 原名);
    EXPECT_EQ(g.playerData.获取玩家白银(), 1000);
    // The prompt holds the name typed at the press: mark-up typed behind it is never given.
    jz.家族成员更名输入框->type("承");
    jz.家族成员更名_更名();
    jz.家族成员更名输入框->type("</color>");
    confirm();
    EXPECT_EQ(lastNotice(), "更名完成！");
    EXPECT_EQ(g.jiaZuData.家族成员列表.at(0).名称, "承");
    EXPECT_EQ(g.playerData.获取玩家白银(), 999);

    jz.家族成员更名输入框->type("\xE2\x80\x8F远");
    jz.家族成员更名_更名();
    confirm();
    EXPECT_EQ(lastNotice(), "更名完成！");
    EXPECT_EQ(g.jiaZuData.家族成员列表.at(0).名称, "远");
    EXPECT_EQ(jz.家族成员更名输入框->text(), "远");

    auto& sy = g.shangYeManager;
    for (ui::Node* 框 : {sy.商号开办名称输入框, sy.商号更名名称输入框}) {
        框->type("<color=red>");
    }
    sy.无商业界面_开办商号();
    EXPECT_EQ(lastNotice(), "请输入商号名称！");
    EXPECT_EQ(g.shangYeData.获取商业等级(), 0);
    sy.商号开办名称输入框->type("\xE2\x81\xA7锦记");
    sy.无商业界面_开办商号();
    confirm();
    EXPECT_EQ(g.shangYeData.获取商业名称(), "锦记");
    sy.商号界面_更名();
    EXPECT_EQ(lastNotice(), "请输入商号名称！");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(g.shangYeData.获取商业名称(), "锦记");
}
