#include <gtest/gtest.h>

#include "core/GameUIManager.h"
#include "office/CountyFixture.h"
#include "office/SuiJiShiJianManager.h"

class RandomEventsTest : public CountyTest {
  protected:
    SuiJiShiJianManager& ev() { return g.suiJiShiJianManager; }
    std::vector<ui::Node*> dialogs() { return g.gameUIManager.系统画布->findAll("随机事件模板"); }
    // The open dialogs, not the template they are copied from.
    std::vector<ui::Node*> openDialogs() {
        std::vector<ui::Node*> out;
        for (auto* d : dialogs()) {
            if (d->kind() != ui::Kind::Template) out.push_back(d);
        }
        return out;
    }
    ui::Node* dialog() {
        auto all = openDialogs();
        return all.empty() ? nullptr : all.back();
    }
    void choose(int n) {
        ASSERT_TRUE(dialog());
        dialog()->find("随机事件_选项" + std::to_string(n))->press();
    }
    std::string systemPromptText() {
        auto* sp = prompt("系统提示框");
        return sp ? sp->find("系统提示_内容")->text() : std::string();
    }
    // Captions of the offered choices, in order.
    std::vector<std::string> offered() {
        std::vector<std::string> out;
        for (int i = 1; i <= 4; ++i) {
            const std::string 选项 = "随机事件_选项" + std::to_string(i);
            auto* b = dialog()->find(选项);
            if (b->visible()) out.push_back(cell(b, 选项 + "_内容"));
        }
        return out;
    }
};

TEST_F(RandomEventsTest, EachEventShowsItsTitleTextAndOnlyTheChoicesItOffers) {
    struct Case {
        void (SuiJiShiJianManager::*open)();
        std::string_view title, text;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {&SuiJiShiJianManager::事件2_问责冤案,
         "朝廷问责",
         "经朝廷调查，你冤枉廉洁官员，政绩值-20%！",
         {"臣知罪！"}},
        {&SuiJiShiJianManager::事件3_问责漏查,
         "朝廷问责",
         "经朝廷调查，你漏捉贪腐官员，政绩值-20%！",
         {"臣知罪！"}},
        {&SuiJiShiJianManager::事件4_巡视通融,
         "通融",
         "当地官员塞给您一袋白银意欲通融！",
         {"秉公执法", "下不为例"}},
        {&SuiJiShiJianManager::事件5_官府查处,
         "查处",
         "你发现此地官员有贪腐现象！",
         {"严查处理", "不作处理"}},
        {&SuiJiShiJianManager::事件6_街市检举,
         "检举",
         "有百姓向你揭发此地官员加收杂税！",
         {"严查处理", "不作处理"}},
        {&SuiJiShiJianManager::事件7_修缮村庄,
         "修缮",
         "有百姓向你请求拨款修缮村庄，此次拨款需花费官库白银3万两！",
         {"同意请求", "拒绝请求"}},
        {&SuiJiShiJianManager::事件8_开仓放粮,
         "放粮",
         "有百姓向你请求为受灾地方开仓放粮，此次放粮需调拨粮仓粮食5万斤！",
         {"同意请求", "拒绝请求"}},
        {&SuiJiShiJianManager::事件9_指责皇帝,
         "朝会",
         "皇帝在朝会所颁布的圣旨内容存在一些错误。",
         {"直言纠正", "还是算了"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        (ev().*c.open)();
        ASSERT_EQ(openDialogs().size(), 1u);
        EXPECT_EQ(dialog()->role(), ui::Role::Dialog);
        EXPECT_EQ(dialog()->find("随机事件_标题")->text(), c.title);
        EXPECT_EQ(dialog()->find("随机事件_内容")->text(), c.text);
        EXPECT_EQ(offered(), c.choices);
        // A choice not offered carries no action either.
        EXPECT_EQ(dialog()->find("随机事件_选项3")->actionCount(), 0u);
        g.tree.destroy(*dialog());
    }
}

TEST_F(RandomEventsTest, AReprimandTakesAFifthOfThePerformancePointsTruncated) {
    struct Case {
        void (SuiJiShiJianManager::*open)();
        int32_t before, after;
    };
    const Case cases[] = {
        {&SuiJiShiJianManager::事件2_问责冤案, 105, 84},
        {&SuiJiShiJianManager::事件3_问责漏查, 105, 84},
        {&SuiJiShiJianManager::事件2_问责冤案, 4, 4},
        {&SuiJiShiJianManager::事件3_问责漏查, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        p().设置玩家政绩值(c.before);
        (ev().*c.open)();
        choose(1);
        EXPECT_EQ(p().获取玩家政绩值(), c.after);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(lastNotice(), "事件结束！");
    }
    // The overview the player returns to already shows the loss.
    EXPECT_NE(gz().有官职_内容显示->text().find("政绩值：<color=blue>0</color>"), std::string::npos);
}

TEST_F(RandomEventsTest, TheCountyChoicesMoveMoneyStoresAndSupport) {
    struct Case {
        void (SuiJiShiJianManager::*open)();
        int choice;
        int64_t silver, grain, copper;
        int32_t support;
        std::string_view prompt;
    };
    const Case cases[] = {
        {&SuiJiShiJianManager::事件5_官府查处, 1, 3000, 0, 0, 1, "你选择了严查处理！官库白银+3000 民心+1"},
        {&SuiJiShiJianManager::事件5_官府查处, 2, 0, 0, 5000, -3, "你选择了不作处理！铜钱+5000 民心-3"},
        {&SuiJiShiJianManager::事件6_街市检举, 1, 1000, 0, 0, 1, "你选择了严查处理！官库白银+1000 民心+1"},
        {&SuiJiShiJianManager::事件6_街市检举, 2, 0, 0, 1000, -3, "你选择了不作处理！铜钱+1000 民心-3"},
        {&SuiJiShiJianManager::事件7_修缮村庄, 1, -30000, 0, 0, 3, "你选择了同意请求！官库白银-30000 民心+3"},
        {&SuiJiShiJianManager::事件7_修缮村庄, 2, 0, 0, 0, -1, "你选择了拒绝请求！民心-1"},
        {&SuiJiShiJianManager::事件8_开仓放粮, 1, 0, -50000, 0, 3, "你选择了同意请求！粮仓粮食-50000 民心+3"},
        {&SuiJiShiJianManager::事件8_开仓放粮, 2, 0, 0, 0, -1, "你选择了拒绝请求！民心-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        county().设置官职民心值(100);  // support is left above 100 here; the monthly rules cap it
        const int64_t 银 = county().获取官职府库储银(), 粮 = county().获取官职府库储粮(),
                      钱 = p().获取玩家铜钱();
        (ev().*c.open)();
        choose(c.choice);
        EXPECT_EQ(county().获取官职府库储银(), 银 + c.silver);
        EXPECT_EQ(county().获取官职府库储粮(), 粮 + c.grain);
        EXPECT_EQ(p().获取玩家铜钱(), 钱 + c.copper);
        EXPECT_EQ(county().获取官职民心值(), 100 + c.support);
        EXPECT_EQ(systemPromptText(), c.prompt);
        EXPECT_EQ(lastNotice(), "事件结束！");
        EXPECT_EQ(dialog(), nullptr);
    }
}

TEST_F(RandomEventsTest, AnEmptyTreasuryOrGranaryKeepsTheDialogOpenForARefusal) {
    struct Case {
        void (SuiJiShiJianManager::*open)();
        std::string_view notice;
    };
    const Case cases[] = {
        {&SuiJiShiJianManager::事件7_修缮村庄, "官库白银不足！"},
        {&SuiJiShiJianManager::事件8_开仓放粮, "粮仓粮食不足！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        county().设置官职府库储银(29999);
        county().设置官职府库储粮(49999);
        county().设置官职民心值(80);
        (ev().*c.open)();
        choose(1);
        EXPECT_EQ(lastNotice(), c.notice);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(county().获取官职府库储银(), 29999);
        EXPECT_EQ(county().获取官职府库储粮(), 49999);
        EXPECT_EQ(county().获取官职民心值(), 80);
        choose(2);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_EQ(county().获取官职民心值(), 79);
    }
}

TEST_F(RandomEventsTest, ABribeIsRefusedForMeritOrTakenForSilver) {
    s.random.strict();
    s.random.expect(30, 51, 42);
    p().设置玩家政绩值(10);
    ev().事件4_巡视通融();
    choose(1);
    EXPECT_EQ(p().获取玩家政绩值(), 52);
    EXPECT_EQ(systemPromptText(), "捉拿完成，已押送至刑部！政绩值+42");
    EXPECT_EQ(lastNotice(), "事件结束！");

    s.random.expect(20, 41, 40);
    const int64_t 白银 = p().获取玩家白银();
    ev().事件4_巡视通融();
    choose(2);
    EXPECT_EQ(p().获取玩家白银(), 白银 + 40);
    EXPECT_EQ(p().获取玩家政绩值(), 52);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(RandomEventsTest, SpeakingUpAtCourtRaisesTheTrustToAtMost100) {
    for (int32_t before : {60, 98}) {
        g.guoJiaData.设置国家皇帝信任值(before);
        ev().事件9_指责皇帝();
        choose(1);
        EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), std::min(before + 5, 100));
        EXPECT_EQ(systemPromptText(), "皇帝龙颜大悦，夸奖你敢于直言！皇帝信任值+5");
    }
    ev().事件9_指责皇帝();
    choose(2);
    EXPECT_EQ(g.guoJiaData.获取国家皇帝信任值(), 100);
    EXPECT_EQ(lastNotice(), "事件结束！");
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(RandomEventsTest, TwoOpenDialogsCloseNewestFirst) {
    ev().事件5_官府查处();
    ev().事件9_指责皇帝();
    ASSERT_EQ(openDialogs().size(), 2u);
    ev().关闭随机事件();
    ASSERT_EQ(openDialogs().size(), 1u);
    EXPECT_EQ(dialog()->find("随机事件_标题")->text(), "查处");
    ev().关闭随机事件();
    EXPECT_TRUE(openDialogs().empty());
    ev().关闭随机事件();  // nothing left to close: harmless
    EXPECT_TRUE(openDialogs().empty());
}

TEST_F(RandomEventsTest, ACustomDialogWithOneChoiceShowsOneButton) {
    bool chosen = false;
    ev().触发随机事件("标题", "内容", "好", "", "", "", [&] { chosen = true; });
    EXPECT_EQ(offered(), std::vector<std::string>{"好"});
    choose(1);
    EXPECT_TRUE(chosen);
    ASSERT_NE(dialog(), nullptr);  // only an event's own choices close it
}
