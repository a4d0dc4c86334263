#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "office/CountyFixture.h"

class InspectionTest : public CountyTest {
  protected:
    void SetUp() override {
        CountyTest::SetUp();
        p().设置玩家官职序号(15);
        county().设置官职府库储银(50000);
        s.random.strict();
    }

    ui::Node& screen() { return *gz().地方巡视界面; }
    std::string label() { return gz().地方巡视界面_信息显示->text(); }
    std::string overview() { return gz().有官职_内容显示->text(); }
    size_t surnames() { return g.jiaZuData.姓氏库.size(); }

    // The office page's inspection button and its prompt confirmed, with the official it draws.
    void start(int64_t surname = 0, int64_t post = 1) {
        s.random.expect(0, static_cast<int64_t>(surnames()), surname);
        s.random.expect(1, 19, post);
        pressOffice("官职界面_地方巡视");
        confirm();
        ASSERT_TRUE(screen().visible());
    }
    // One look at a place with the draw it makes.
    void look(std::string_view place, int64_t draw) {
        s.random.expect(0, 11, draw);
        screen().find(place)->press();
    }
    void settle(std::string_view button) {
        screen().find(button)->press();
        confirm();
    }

    ui::Node* dialog() {
        ui::Node* newest = nullptr;
        for (auto* d : g.gameUIManager.系统画布->findAll("随机事件模板")) {
            if (d->kind() != ui::Kind::Template) newest = d;
        }
        return newest;
    }
    std::string dialogTitle() { return dialog() ? dialog()->find("随机事件_标题")->text() : std::string(); }
    std::string dialogText() { return dialog() ? dialog()->find("随机事件_内容")->text() : std::string(); }
    void choose(int n) {
        ASSERT_TRUE(dialog());
        dialog()->find("随机事件_选项" + std::to_string(n))->press();
    }
    std::string systemPromptText() {
        auto* sp = prompt("系统提示框");
        return sp ? sp->find("系统提示_内容")->text() : std::string();
    }
};

TEST_F(InspectionTest, StartingPaysTheTreasuryAndNamesAnOfficialWithFourPoints) {
    start(3, 15);
    EXPECT_EQ(promptText(), "");
    EXPECT_EQ(lastNotice(), "开始巡视！");
    EXPECT_EQ(county().获取官职府库储银(), 40000);
    EXPECT_FALSE(county().获取官职可否巡视状态());
    EXPECT_EQ(label(), "地方官员：<color=blue>" + std::string(g.jiaZuData.姓氏库[3]) +
                           "</color>大人\r\n官员品级：<color=blue>从二品</color>\r\n巡视合格率：<color=blue>"
                           "100</color>%\r\n巡视行动点：<color=blue>4</color>点");
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(InspectionTest, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        bool open;
        int32_t post;
        int64_t silver;
        bool prompts;
        const char* notice;
    };
    const Case cases[] = {
        {false, 15, 50000, false, "每年仅可巡视一次！"},
        {false, 14, 50000, false, "每年仅可巡视一次！"},  // the year's chance is asked first
        {true, 14, 50000, false, "您的官职没有达到从二品！"},
        {true, 15, 9999, true, "官库白银不足！"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.notice);
        county().设置官职可否巡视状态(k.open);
        county().设置官职府库储银(k.silver);
        p().设置玩家官职序号(k.post);
        pressOffice("官职界面_地方巡视");
        if (k.prompts) {
            EXPECT_EQ(promptText(), "您确定要进行地方巡视吗？巡视需花费官库白银*10000两，每年仅可巡视一次！");
            confirm();
        }
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(lastNotice(), k.notice);
        EXPECT_EQ(county().获取官职府库储银(), k.silver);
        EXPECT_EQ(county().获取官职可否巡视状态(), k.open);
        EXPECT_FALSE(screen().visible());
    }

    // Cancelling the prompt costs nothing either.
    county().设置官职府库储银(50000);
    p().设置玩家官职序号(15);
    pressOffice("官职界面_地方巡视");
    cancel();
    EXPECT_EQ(county().获取官职府库储银(), 50000);
    EXPECT_TRUE(county().获取官职可否巡视状态());
}

TEST_F(InspectionTest, EachPlaceOpensItsOwnEventAndTheFifthLookIsRefused) {
    start();
    struct Case {
        const char* place;
        int64_t draw;
        const char* event;  // empty: nothing found
        int rate;
    };
    const Case cases[] = {
        {"官职巡视_巡视官府", 9, "查处", 80},
        {"官职巡视_巡视街市", 8, "", 80},
        {"官职巡视_巡视村庄", 10, "修缮", 60},
        {"官职巡视_巡视农田", 9, "放粮", 40},
    };
    int points = 4;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.place);
        look(k.place, k.draw);
        --points;
        EXPECT_EQ(dialogTitle(), k.event);
        if (*k.event == '\0') {
            EXPECT_EQ(lastNotice(), "巡视结果一切正常！");
        }
        EXPECT_NE(label().find("巡视合格率：<color=blue>" + std::to_string(k.rate) + "</color>%"),
                  std::string::npos);
        EXPECT_NE(label().find("巡视行动点：<color=blue>" + std::to_string(points) + "</color>点"),
                  std::string::npos);
        // The inspection waits under the event until it is answered.
        if (dialog()) choose(2);
        EXPECT_EQ(dialog(), nullptr);
        EXPECT_TRUE(screen().visible());
    }
    // The market again, with no point left: refused without a draw.
    screen().find("官职巡视_巡视街市")->press();
    EXPECT_EQ(lastNotice(), "巡视点数不足！");
    EXPECT_NE(label().find("巡视行动点：<color=blue>0</color>点"), std::string::npos);
    EXPECT_EQ(s.random.remaining(), 0u);

    // The same place may be looked at again on the next inspection; the street market finds too.
    county().设置官职可否巡视状态(true);
    start();
    look("官职巡视_巡视街市", 10);
    EXPECT_EQ(dialogTitle(), "检举");
    choose(2);
    look("官职巡视_巡视街市", 9);
    EXPECT_EQ(dialogTitle(), "检举");
    choose(2);
    EXPECT_NE(label().find("巡视合格率：<color=blue>60</color>%"), std::string::npos);
}

TEST_F(InspectionTest, ThePassRateDecidesWhatAnArrestOrTheEndBrings) {
    struct Case {
        const char* button;
        int finds;
        const char* title;  // the event opened; empty: performance points instead
        const char* text;
        int gain;
    };
    const Case cases[] = {
        {"官职巡视_捉拿官员", 0, "朝廷问责", "经朝廷调查，你冤枉廉洁官员，政绩值-20%！", 0},
        {"官职巡视_捉拿官员", 2, "朝廷问责", "经朝廷调查，你冤枉廉洁官员，政绩值-20%！", 0},  // 60
        {"官职巡视_捉拿官员", 3, "通融", "当地官员塞给您一袋白银意欲通融！", 0},              // 40
        {"官职巡视_捉拿官员", 4, "", "", 37},                                                 // 20
        {"地方巡视_结束", 0, "", "", 10},
        {"地方巡视_结束", 2, "", "", 10},                                                 // 60
        {"地方巡视_结束", 3, "朝廷问责", "经朝廷调查，你漏捉贪腐官员，政绩值-20%！", 0},  // 40
        {"地方巡视_结束", 4, "朝廷问责", "经朝廷调查，你漏捉贪腐官员，政绩值-20%！", 0},  // 20
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.button) + " " + std::to_string(k.finds));
        county().设置官职可否巡视状态(true);
        county().设置官职府库储银(50000);
        p().设置玩家政绩值(100);
        start();
        for (int i = 0; i < k.finds; ++i) {
            look("官职巡视_巡视官府", 9);
            choose(2);
        }
        const bool arrest = std::string_view(k.button) == "官职巡视_捉拿官员";
        if (arrest && k.gain) s.random.expect(30, 51, k.gain);
        screen().find(k.button)->press();
        EXPECT_EQ(promptText(), arrest ? "您确定要捉拿此官员吗？" : "您确定要结束巡视吗？");
        confirm();
        EXPECT_FALSE(screen().visible());
        EXPECT_EQ(dialogTitle(), k.title);
        EXPECT_EQ(dialogText(), k.text);
        EXPECT_EQ(p().获取玩家政绩值(), 100 + k.gain);
        // The overview the inspector returns to is up to date.
        EXPECT_NE(overview().find("政绩值：<color=blue>" + std::to_string(100 + k.gain) + "</color>"),
                  std::string::npos);
        if (k.gain && arrest) {
            EXPECT_EQ(systemPromptText(), "捉拿完成，已押送至刑部！政绩值+37");
        }
        if (k.gain && !arrest) {
            EXPECT_EQ(lastNotice(), "结束巡视！政绩值+10");
        }
        // The events' own choices are tested with the events.
        if (dialog()) g.tree.destroy(*dialog());
        EXPECT_EQ(s.random.remaining(), 0u);
    }
}

TEST_F(InspectionTest, AnInspectionIsPaidForAndSettledOnlyOnce) {
    // Two prompts left open, both confirmed: one payment, one inspection.
    s.random.expect(0, static_cast<int64_t>(surnames()), 0);
    s.random.expect(1, 19, 1);
    pressOffice("官职界面_地方巡视");
    pressOffice("官职界面_地方巡视");
    confirm();
    confirm();
    EXPECT_EQ(lastNotice(), "每年仅可巡视一次！");
    EXPECT_EQ(county().获取官职府库储银(), 40000);

    // Ended at once: ten points, and the year's chance is gone.
    p().设置玩家政绩值(0);
    screen().find("地方巡视_结束")->press();
    screen().find("地方巡视_结束")->press();
    confirm();
    confirm();
    EXPECT_EQ(p().获取玩家政绩值(), 10);
    pressOffice("官职界面_地方巡视");
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(lastNotice(), "每年仅可巡视一次！");
    EXPECT_EQ(s.random.remaining(), 0u);
}
