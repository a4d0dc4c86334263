// The family screens: the member list and details, renaming, passing on, the family details and
// their actions, and the lineage.

#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "family/JiaZuManager.h"
#include "support/GameFixture.h"

namespace {

class JiaZuScreensTest : public GameTest {
  protected:
    void SetUp() override {
        newGame("赵", "远", 1, 1);
        press("控制存档界面显示");
    }
    JiaZuData& d() { return g.jiaZuData; }
    JiaZuManager& m() { return g.jiaZuManager; }
    int32_t add(int32_t 关系, int32_t 年龄 = 20, std::string_view 名 = "甲", int32_t 魅力 = 0) {
        d().新增家族成员(关系 == 3 ? "钱" : "赵", 名, 年龄, 500, 魅力, 0, 0, 0, 0, 100, 关系, 1642, 3);
        return d().家族成员列表.back().序号;
    }
    void pressRow(ui::Node& list, std::string_view button, int32_t id) {
        for (auto* b : list.findAll(button)) {
            if (b->parent()->rowId() == id) return b->press();
        }
        FAIL() << "no row " << id;
    }
    // Opens the list afresh, so members added since are on it, and presses the member's row.
    void openMember(int32_t id) {
        if (m().家族界面->visible()) press("控制家族界面显示");
        press("控制家族界面显示");
        pressRow(*m().家族列表父物体, "控制家族成员详情界面显示", id);
    }
    void openFamilyDetails() {
        if (!m().家族界面->visible()) press("控制家族界面显示");
        press("控制家族详情界面显示");
    }
};

TEST_F(JiaZuScreensTest, TheListShowsEveryMemberAndTheDeadOnlyAsDeceased) {
    const int32_t 兄 = add(6, 30, "乙");
    d().查找成员(兄)->状态 = false;
    d().查找成员(兄)->生命值 = 0;
    press("控制家族界面显示");
    auto rows = m().家族列表父物体->findAll("控制家族成员详情界面显示");
    ASSERT_EQ(rows.size(), 3u);
    const auto& 父 = d().家族成员列表[0];
    EXPECT_EQ(cell(rows[0], "家族信息条_姓名"), 父.姓氏 + 父.名称);
    EXPECT_EQ(cell(rows[0], "家族信息条_年龄"), std::to_string(父.年龄));
    EXPECT_EQ(cell(rows[0], "家族信息条_健康"), "100");
    EXPECT_EQ(cell(rows[0], "家族信息条_关系"), "父");
    EXPECT_EQ(cell(rows[0], "家族信息条_状态"), "良好");
    EXPECT_EQ(cell(rows[2], "家族信息条_状态"), "已逝");
    rows[2]->press();
    EXPECT_EQ(lastNotice(), "对方已逝世！");
    EXPECT_FALSE(m().家族成员同辈界面->visible());
}

TEST_F(JiaZuScreensTest, EachRelativeHasItsOwnDetails) {
    const auto& 父 = d().家族成员列表[0];
    openMember(父.序号);
    ASSERT_TRUE(m().家族成员父母界面->visible());
    EXPECT_EQ(m().家族成员父母界面内容显示->text(),
              "姓名：<color=blue>" + 父.姓氏 + 父.名称 + "</color>\r\n年龄：<color=blue>" +
                  std::to_string(父.年龄) +
                  "</color>岁\r\n关系：<color=blue>父</color>\r\n健康值：<color=blue>100</"
                  "color>\r\n生日：<color=blue>" +
                  std::to_string(父.出生年份) + "</color>年<color=blue>" + std::to_string(父.出生月份) +
                  "</color>月");
    press("关闭家族成员详情界面显示");
    EXPECT_FALSE(m().家族成员父母界面->visible());

    const int32_t 妻 = add(3, 20, "静", 77);
    openMember(妻);
    EXPECT_NE(
        m().家族成员妻子界面内容显示->text().find("</color>\r\n魅力值：<color=blue>77</color>\r\n生日："),
        std::string::npos);
    press("关闭家族成员详情界面显示");

    const int32_t 子 = add(4, 5, "承");
    openMember(子);
    const std::string& t = m().家族成员子女界面内容显示->text();
    EXPECT_NE(t.find("能力值：<color=blue>0</color>\r\n处世能力："), std::string::npos);
    EXPECT_NE(t.find("成婚年数：<color=blue>未成婚</color>\r\n生日：<color=blue>1642</color>年<color=blue>3</"
                     "color>月"),
              std::string::npos);
}

TEST_F(JiaZuScreensTest, RenamingCostsOneTaelAndAChildsNewNameGoesIntoTheLifeStory) {
    const int32_t 子 = add(4, 5, "承");
    openMember(子);
    press("控制家族成员更名界面显示");
    press("家族成员更名_更名");
    EXPECT_EQ(lastNotice(), "请输入名称！");
    m().家族成员更名输入框->type("远");
    press("家族成员更名_更名");
    EXPECT_EQ(prompt()->find("提示_内容")->text(), "您确定要更改其名称吗？这将花费白银*1两！");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    g.playerData.设置玩家白银(1);
    press("家族成员更名_更名");
    confirm();
    EXPECT_EQ(lastNotice(), "更名完成！");
    EXPECT_EQ(g.playerData.获取玩家白银(), 0);
    EXPECT_EQ(d().获取家族成员姓名(子), "赵远");
    EXPECT_NE(g.playerData.获取玩家生平内容().find("你的儿子赵承更名为赵远！"), std::string::npos);
    press("控制家族成员更名界面显示");  // back: the details show the new name
    EXPECT_NE(m().家族成员子女界面内容显示->text().find("赵远"), std::string::npos);
}

TEST_F(JiaZuScreensTest, PassingOnNeedsHealthAFreeWombAndRoom) {
    const int32_t 妻 = add(3, 20, "静", 77);
    openMember(妻);
    g.playerData.设置玩家健康值(29);
    press("家族详情_传承");
    EXPECT_EQ(lastNotice(), "您的健康值不可低于30！");
    g.playerData.设置玩家健康值(30);
    press("家族详情_传承");
    ASSERT_TRUE(prompt());
    s.random.strict();
    s.random.expect(0, 6, 0);
    s.random.expect(1, 3, 2);
    s.random.expect(2, 4, 3);
    confirm();
    EXPECT_EQ(lastNotice(), "传承完成！");
    EXPECT_EQ(g.playerData.获取玩家健康值(), 27);
    ASSERT_EQ(d().怀孕列表.size(), 1u);
    EXPECT_EQ(d().怀孕列表[0].怀孕者序号, 妻);
    EXPECT_EQ(d().怀孕列表[0].怀孕者性别序号, 2);
    EXPECT_EQ(d().怀孕列表[0].怀孕剩余期限, 10);

    g.playerData.设置玩家健康值(100);
    press("家族详情_传承");
    EXPECT_EQ(lastNotice(), "对方已有身孕！");

    // No pregnancy and no room: the main house is full.
    d().怀孕列表.clear();
    while (d().获取家族需容纳成员人数() + 1 <=
           g.fangChanData.获取房产容纳上限(g.fangChanData.获取房产等级(1)))
        add(5, 3);
    press("家族详情_传承");
    EXPECT_EQ(lastNotice(), "您的房产无法容纳这么多人！");
}

TEST_F(JiaZuScreensTest, TheFamilyDetailsAndRaisingTheLevel) {
    openFamilyDetails();
    EXPECT_EQ(m().家族详情_存世年份显示->text(), "家族存世\r\n<color=blue>1</color>年");
    EXPECT_EQ(m().家族详情_家族等级显示->text(), "家族级别：<color=blue>无名小族</color>");
    EXPECT_EQ(m().家族详情_粮食消耗显示->text(), "预计粮食消耗\r\n<color=blue>90</color>斤/月");
    EXPECT_EQ(m().家族详情_剩余粮食显示->text(), "剩余粮食\r\n<color=blue>1200</color>斤");
    EXPECT_EQ(m().家族详情_房产容纳显示->text(), "主要房产容纳\r\n<color=blue>3</color>/<color=blue>" +
                                                     std::to_string(g.fangChanData.获取房产容纳上限(1)) +
                                                     "</color>");
    EXPECT_EQ(m().家族详情_自动培养显示->text(),
              "当前可否培养\r\n<color=blue>可培养</color>\r\n自动培养状态\r\n<color=blue>未开启</color>");

    d().设置家族等级(3);
    press("家族详情界面_提升等级");
    EXPECT_NE(prompt()->find("提示_内容")->text().find("<color=blue>1000</color>两"), std::string::npos);
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    g.playerData.设置玩家白银(1000);
    press("家族详情界面_提升等级");
    confirm();
    EXPECT_EQ(lastNotice(), "升级完成！");
    EXPECT_EQ(g.playerData.获取玩家白银(), 0);
    EXPECT_EQ(m().家族详情_家族等级显示->text(), "家族级别：<color=blue>名门望族</color>");
    press("家族详情界面_提升等级");
    EXPECT_EQ(lastNotice(), "家族已达到最高级别！");
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(JiaZuScreensTest, HealingTheHouseholdCostsTenCopperAPoint) {
    openFamilyDetails();
    press("家族详情界面_一键医治");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "您确定要花费铜钱<color=blue>0</color>文一键医治家族成员健康值吗？(不含玩家)");
    confirm();
    EXPECT_EQ(lastNotice(), "一键医治完成！");

    d().家族成员列表[0].健康值 = 40;
    const int32_t 兄 = add(6, 30);
    d().查找成员(兄)->健康值 = 10;  // siblings are not of the household
    g.playerData.设置玩家健康值(50);
    const int64_t 铜钱 = g.playerData.获取玩家铜钱();
    press("家族详情界面_一键医治");
    confirm();
    EXPECT_EQ(g.playerData.获取玩家铜钱(), 铜钱 - 600);
    EXPECT_EQ(d().家族成员列表[0].健康值, 100);
    EXPECT_EQ(d().获取家族成员健康值(兄), 10);
    EXPECT_EQ(g.playerData.获取玩家健康值(), 50);
}

TEST_F(JiaZuScreensTest, OneClickTrainingOncePerYearAndAtOnceIntoSkills) {
    openFamilyDetails();
    press("家族详情界面_一键培养");
    EXPECT_EQ(lastNotice(), "没有符合条件的子嗣可培养！");

    const int32_t 十八 = add(4, 18, "承");
    const int32_t 十九 = add(4, 19, "权");
    press("家族详情界面_一键培养");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "你确定要花费铜钱<color=blue>50</color>文培养<color=blue>1</color>名子嗣吗？");
    s.random.strict();
    s.random.expect(4, 6, 5);
    confirm();
    EXPECT_EQ(lastNotice(), "培养完成！");
    EXPECT_EQ(d().获取家族成员能力值(十八), 0);
    EXPECT_EQ(d().获取家族成员政治能力(十八), 1);  // 5 points: one of each skill at once
    EXPECT_EQ(d().获取家族成员政治能力(十九), 0);
    press("家族详情界面_一键培养");
    EXPECT_EQ(lastNotice(), "每年仅可培养一次！");
}

TEST_F(JiaZuScreensTest, AutomaticTrainingIsUnlockedByAVideoThenToggles) {
    openFamilyDetails();
    s.ads.watchToEnd = false;
    press("开启关闭自动培养");
    EXPECT_EQ(prompt()->find("提示_内容")->text(),
              "您确定要通过观看广告获取自动培养权限吗？自动培养可免除培养费用！");
    confirm();
    EXPECT_FALSE(d().获取自动培养权限());
    s.ads.watchToEnd = true;
    press("开启关闭自动培养");
    confirm();
    EXPECT_TRUE(d().获取自动培养权限());
    EXPECT_TRUE(d().获取自动培养状态());
    EXPECT_EQ(lastNotice(), "获取权限完成！");
    EXPECT_NE(m().家族详情_自动培养显示->text().find("已开启"), std::string::npos);
    press("开启关闭自动培养");
    EXPECT_EQ(lastNotice(), "自动培养已关闭！");
    EXPECT_FALSE(d().获取自动培养状态());
    press("开启关闭自动培养");
    EXPECT_EQ(lastNotice(), "自动培养已开启！");
}

TEST_F(JiaZuScreensTest, TheLineageListsEarlierGenerationsWithTheirLives) {
    press("控制家族界面显示");
    press("控制家族世系界面显示");
    EXPECT_TRUE(m().家族世系界面_空列表提示->visible());
    press("控制家族世系界面显示");
    d().新增家族世系("赵远", 61, 1643, 2, 1704, 9, "你开始探索人生！");
    press("控制家族世系界面显示");
    EXPECT_FALSE(m().家族世系界面_空列表提示->visible());
    auto rows = m().家族世系列表父物体->findAll("控制家族世系详情界面显示");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(cell(rows[0], "家族世系信息条_代数"), "第<color=blue>1</color>代");
    EXPECT_EQ(cell(rows[0], "家族世系信息条_终年"), "<color=blue>61</color>岁");
    rows[0]->press();
    EXPECT_EQ(m().家族世系详情界面内容显示->text(),
              "世系：第<color=blue>1</color>代\r\n姓名：<color=blue>赵远</"
              "color>\r\n出生年月：<color=blue>1643</color>年"
              "<color=blue>2</color>月\r\n逝世年月：<color=blue>1704</color>年<color=blue>9</"
              "color>月\r\n终年：<color="
              "blue>61</color>岁");
    press("家族世系详情_查看生平");
    auto all = g.gameUIManager.系统画布->findAll("系统提示框");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back()->find("系统提示_标题")->text(), "生平");
    EXPECT_EQ(all.back()->find("系统提示_内容")->text(), "你开始探索人生！");
}

}  // namespace
