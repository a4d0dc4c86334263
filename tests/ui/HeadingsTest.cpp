#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "economy/FangChanManager.h"
#include "economy/JiuYeManager.h"
#include "economy/NongYeManager.h"
#include "economy/ShangYeManager.h"
#include "family/JiaZuManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"
#include "ui/Headings.h"

TEST(HeadingsTest, PlainTextDropsTheMarkUpAndKeepsWhatIsSaid) {
    EXPECT_EQ(ui::plainText("<color=blue>750</color>文/月"), "750文/月");
    EXPECT_EQ(ui::plainText("甲\r\n<color=red>乙</color>"), "甲 乙");
    EXPECT_EQ(ui::plainText("<color=blue"), "<color=blue");  // unfinished mark-up is text
}

class ListHeadingsTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("控制存档界面显示");
    }
    // The heading texts of a list, read from the row built just above it.
    std::vector<std::string> headings(ui::Node& list) {
        std::vector<std::string> out;
        auto& siblings = list.parent()->children();
        for (size_t i = 1; i < siblings.size(); ++i) {
            if (siblings[i].get() != &list) continue;
            auto& row = *siblings[i - 1];
            EXPECT_EQ(row.name(), list.name() + "_表头");
            EXPECT_EQ(row.role(), ui::Role::Row);
            for (auto& c : row.children()) out.push_back(c->text());
        }
        return out;
    }
    std::vector<std::string> said(ui::Node& row) {
        std::vector<std::string> out;
        auto& button = row.child(0);
        for (auto& c : button.children()) out.push_back(c->accessibleName());
        return out;
    }
};

TEST_F(ListHeadingsTest, FamilyRowsAreReadAsTheirLabelledValues) {
    g.gameUIManager.游戏界面_功能区->find("控制家族界面显示")->press();
    auto& list = *g.jiaZuManager.家族列表父物体;
    EXPECT_EQ(headings(list), (std::vector<std::string>{"姓名", "年龄", "健康", "关系", "状态"}));
    const auto& m = g.jiaZuData.家族成员列表.at(0);
    auto cells = said(list.child(0));
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0], "姓名 " + m.姓氏 + m.名称);
    EXPECT_EQ(cells[1], "年龄 " + std::to_string(m.年龄));
    EXPECT_EQ(cells[3], "关系 " + std::string(JiaZuData::返回家族成员关系名称(m.关系序号)));
    EXPECT_FALSE(g.jiaZuManager.家族界面_空列表提示->visible());
}

TEST_F(ListHeadingsTest, JobsSayWhatTheyPayANewcomerBeforeOneIsTaken) {
    g.jiuYeData.设置就业工龄(20);  // years of an old job do not raise a new one's wage
    g.gameUIManager.游戏界面_功能区->find("控制就业界面显示")->press();
    auto& list = *g.jiuYeManager.就业列表父物体;
    EXPECT_EQ(headings(list), (std::vector<std::string>{"职业", "最低年龄", "最高年龄", "起薪"}));
    std::vector<std::string> pay;
    for (auto& row : list.children()) pay.push_back(row->child(0).child(3).text());
    EXPECT_EQ(pay, (std::vector<std::string>{"<color=blue>400</color>文/月", "<color=blue>750</color>文/月",
                                             "<color=blue>500</color>文/月", "<color=blue>500</color>文/月",
                                             "<color=blue>400</color>文/月"}));
    EXPECT_EQ(said(list.child(1))[3], "起薪 750文/月");
}

TEST_F(ListHeadingsTest, ShippingSortsByPriceOnRequestAndBack) {
    auto& places = g.shangYeData.商业地方列表;
    ASSERT_GE(places.size(), 3u);
    for (size_t i = 0; i < places.size(); ++i) places[i].地方单价 = static_cast<int32_t>(10 + (i * 7) % 5);
    auto& m = g.shangYeManager;
    m.控制商号出货界面显示();
    auto& list = *m.商号出货列表父物体;
    EXPECT_EQ(headings(list), (std::vector<std::string>{"地方", "关系", "报价"}));
    auto order = [&] {
        std::vector<int32_t> ids;
        for (auto& row : list.children()) ids.push_back(row->rowId());
        return ids;
    };
    std::vector<int32_t> own;
    for (auto& p : places) own.push_back(p.序号);
    EXPECT_EQ(order(), own);
    m.商号出货界面_排序->press();
    EXPECT_EQ(m.商号出货界面_排序->text(), "按地方排序");
    auto sorted = order();
    ASSERT_EQ(sorted.size(), own.size());
    for (size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_GE(g.shangYeData.获取商业地方报价(sorted[i - 1]), g.shangYeData.获取商业地方报价(sorted[i]));
    }
    EXPECT_EQ(said(list.child(0))[2], "报价 14文");
    m.商号出货界面_排序->press();
    EXPECT_EQ(order(), own);
}

TEST_F(ListHeadingsTest, EmptyListsSayTheyAreEmpty) {
    // No illness to cure, then one.
    g.xingDongManager.控制医馆医治疾病界面显示();
    EXPECT_TRUE(g.xingDongManager.医馆医治疾病界面_空列表提示->visible());
    g.xingDongManager.控制医馆医治疾病界面显示();
    g.yiGuanData.新增疾病(1, 8, 12);
    g.xingDongManager.控制医馆医治疾病界面显示();
    EXPECT_FALSE(g.xingDongManager.医馆医治疾病界面_空列表提示->visible());

    // No land of one's own, and no land on offer.
    g.nongYeData.土地列表.clear();
    g.nongYeManager.控制农业界面显示();
    EXPECT_TRUE(g.nongYeManager.农业界面_空列表提示->visible());
    g.nongYeData.买地列表.clear();
    g.nongYeManager.控制买地界面显示();
    EXPECT_TRUE(g.nongYeManager.买地界面_空列表提示->visible());

    // No house in the place picked.
    g.fangChanManager.控制房产界面显示();
    EXPECT_FALSE(g.fangChanManager.房产界面_空列表提示->visible());
    const int32_t 别处 = g.fangChanData.房产列表.at(0).所在地序号 == 1 ? 2 : 1;
    g.fangChanManager.房产列表地方选择框->choose(别处);
    EXPECT_TRUE(g.fangChanManager.房产界面_空列表提示->visible());
}
