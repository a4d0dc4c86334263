// The clinic, the theatre and the fortune teller: paid services, and the free ones a sponsor's video
// pays for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

namespace {

class YiGuanXiYuanTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    XingDongManager& xd() { return g.xingDongManager; }
    PlayerData& p() { return g.playerData; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // From the main screen's function row, as a player taps it.
    void openTown(std::string_view entry) {
        g.gameUIManager.游戏界面_功能区->find("控制行动界面显示")->press();
        xd().行动界面->find(entry)->press();
    }
    void openCureList() {
        openTown("控制医馆界面显示");
        xd().医馆界面->find("控制医馆医治疾病界面显示")->press();
    }
    std::vector<ui::Node*> rows() { return xd().医馆医治疾病列表父物体->findAll("医馆医治疾病信息条预制体"); }
    void cureRow(size_t i) { rows().at(i)->find("医馆医治疾病_医治")->press(); }
    void catchCold() { g.yiGuanData.新增疾病(1, 8, 12); }
};

constexpr std::string_view 医治提示 = "您确定要花费铜钱500文医治此疾病吗？【80%几率医治成功】";

TEST_F(YiGuanXiYuanTest, EveryServiceOpensFromTownActionsAndClosesAgain) {
    struct Case {
        const char* entry;
        ui::Node* XingDongManager::*screen;
    };
    const Case cases[] = {
        {"控制粮铺界面显示", &XingDongManager::粮铺界面}, {"控制官府界面显示", &XingDongManager::官府界面},
        {"控制医馆界面显示", &XingDongManager::医馆界面}, {"控制戏院界面显示", &XingDongManager::戏院界面},
        {"控制预测界面显示", &XingDongManager::预测界面},
    };
    press("控制行动界面显示");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        ui::Node& screen = *(xd().*c.screen);
        EXPECT_FALSE(screen.visible());
        xd().行动界面->find(c.entry)->press();
        EXPECT_TRUE(screen.visible());
        screen.find(c.entry)->press();  // the screen's own close button
        EXPECT_FALSE(screen.visible());
    }
}

TEST_F(YiGuanXiYuanTest, TheCureListShowsEachDiseaseAndIsEmptiedOnClosing) {
    openCureList();
    ASSERT_TRUE(xd().医馆医治疾病界面->visible());
    EXPECT_TRUE(rows().empty());  // healthy: an empty list
    press("控制医馆医治疾病界面显示");

    catchCold();
    catchCold();
    press("控制医馆医治疾病界面显示");
    ASSERT_EQ(rows().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rows()[i]->rowId(), g.yiGuanData.疾病列表[i].序号);
        EXPECT_EQ(rows()[i]->find("医馆医治疾病信息条_名称")->text(), "风寒");
    }
    press("控制医馆医治疾病界面显示");
    EXPECT_FALSE(xd().医馆医治疾病界面->visible());
    EXPECT_TRUE(rows().empty());
}

TEST_F(YiGuanXiYuanTest, ACureCostsFiveHundredAndSucceedsOnADrawOfEightyOrLess) {
    catchCold();
    catchCold();
    const int32_t first = g.yiGuanData.疾病列表[0].序号;
    const int32_t second = g.yiGuanData.疾病列表[1].序号;
    openCureList();
    s.random.strict();

    cureRow(1);
    EXPECT_EQ(xd().预操作疾病号, second);
    EXPECT_EQ(promptText(), 医治提示);
    s.random.expect(0, 101, 81);
    confirm();
    EXPECT_EQ(lastNotice(), "医治失败！");
    EXPECT_EQ(p().获取玩家铜钱(), 1500);  // the fee is kept
    EXPECT_EQ(g.yiGuanData.疾病列表.size(), 2u);
    EXPECT_EQ(rows().size(), 2u);

    cureRow(1);
    s.random.expect(0, 101, 80);
    confirm();
    EXPECT_EQ(lastNotice(), "医治成功！");
    EXPECT_EQ(p().获取玩家铜钱(), 1000);
    ASSERT_EQ(g.yiGuanData.疾病列表.size(), 1u);
    EXPECT_EQ(g.yiGuanData.疾病列表[0].序号, first);  // the picked one is cured, the other stays
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->rowId(), first);

    // Short of the fee: no draw, nothing changes.
    p().设置玩家铜钱(499);
    cureRow(0);
    confirm();
    EXPECT_EQ(lastNotice(), "您的铜钱不足！");
    EXPECT_EQ(p().获取玩家铜钱(), 499);
    EXPECT_EQ(g.yiGuanData.疾病列表.size(), 1u);
    EXPECT_EQ(s.random.remaining(), 0u);
}

TEST_F(YiGuanXiYuanTest, HealthAndMoodBoughtForAHundredStopAtAHundred) {
    struct Case {
        const char* entry;
        const char* button;
        const char* prompt;
        const char* notice;
        void (PlayerData::*set)(int32_t);
        int32_t (PlayerData::*get)() const;
        int32_t before;
        int64_t copper;
        int32_t after;
        int64_t copperAfter;
    };
    const char* 健康提示 = "您确定要花费铜钱<color=blue>100</color>文恢复健康值*20吗？";
    const char* 心情提示 = "您确定要花费铜钱<color=blue>100</color>文看戏吗？您的心情值将增加20点！";
    const Case cases[] = {
        {"控制医馆界面显示", "医馆界面_恢复健康", 健康提示, "恢复完成！", &PlayerData::设置玩家健康值,
         &PlayerData::获取玩家健康值, 50, 2000, 70, 1900},
        {"控制医馆界面显示", "医馆界面_恢复健康", 健康提示, "恢复完成！", &PlayerData::设置玩家健康值,
         &PlayerData::获取玩家健康值, 95, 100, 100, 0},
        {"控制医馆界面显示", "医馆界面_恢复健康", 健康提示, "恢复完成！", &PlayerData::设置玩家健康值,
         &PlayerData::获取玩家健康值, 100, 2000, 100, 1900},  // paid even at full health
        {"控制医馆界面显示", "医馆界面_恢复健康", 健康提示, "您的铜钱不足！", &PlayerData::设置玩家健康值,
         &PlayerData::获取玩家健康值, 50, 99, 50, 99},
        {"控制戏院界面显示", "戏院界面_恢复心情", 心情提示, "看戏完成！心情+20", &PlayerData::设置玩家心情值,
         &PlayerData::获取玩家心情值, 40, 2000, 60, 1900},
        {"控制戏院界面显示", "戏院界面_恢复心情", 心情提示, "看戏完成！心情+20", &PlayerData::设置玩家心情值,
         &PlayerData::获取玩家心情值, 95, 100, 100, 0},
        {"控制戏院界面显示", "戏院界面_恢复心情", 心情提示, "您的铜钱不足！", &PlayerData::设置玩家心情值,
         &PlayerData::获取玩家心情值, 40, 99, 40, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.button << " " << c.before << " " << c.copper);
        (p().*c.set)(c.before);
        p().设置玩家铜钱(c.copper);
        openTown(c.entry);
        press(c.button);
        EXPECT_EQ(promptText(), c.prompt);
        confirm();
        EXPECT_EQ(lastNotice(), c.notice);
        EXPECT_EQ((p().*c.get)(), c.after);
        EXPECT_EQ(p().获取玩家铜钱(), c.copperAfter);
        press(c.entry);  // close the screen
        press("控制行动界面显示");
    }
}

TEST_F(YiGuanXiYuanTest, FreeServicesAskForTheirVideoAndGrantOnlyWhenItIsWatched) {
    g.jiaZuData.新增怀孕(2, 1, 6);
    struct Case {
        const char* entry;
        const char* button;
        const char* prompt;
        int32_t reward;
        const char* notice;
        const char* logLine;  // or null
    };
    const Case cases[] = {
        {"控制医馆界面显示", "医馆界面_免费恢复", "您确定要通过观看广告恢复健康值*100吗？", 1,
         "免费恢复健康值完成！", nullptr},
        {"控制戏院界面显示", "戏院界面_免费恢复", "您确定要通过观看广告恢复心情值*100吗？", 4,
         "免费恢复心情值完成！", nullptr},
        {"控制预测界面显示", "预测界面_免费预测命数",
         "您确定要通过观看广告预测命数吗？您将能获知您的剩余寿命。", 7, "预测完成！请返回查看日志消息！",
         "预测通知：您的寿命剩余800个月。"},
        {"控制预测界面显示", "预测界面_免费预测子女",
         "您确定要通过观看广告免费预测子女吗？您将能获知您的下一个待产子女性别。", 8,
         "预测完成！请返回查看日志消息！", "预测通知：您的待产子女性别为男。"},
    };
    for (bool watched : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.button << (watched ? " watched" : " closed early"));
            s.ads.watchToEnd = watched;
            p().设置玩家健康值(30);
            p().设置玩家心情值(30);
            p().设置玩家生命值(800);
            g.gameUIManager.重置日志内容();
            const int requests = s.ads.rewardedRequests;
            const size_t noticesBefore = notices().size();
            openTown(c.entry);
            press(c.button);
            EXPECT_EQ(promptText(), c.prompt);
            EXPECT_EQ(s.ads.rewardedRequests, requests);  // only once the player confirms
            confirm();
            EXPECT_EQ(s.ads.rewardedRequests, requests + 1);
            EXPECT_EQ(p().获取玩家铜钱(), 2000);
            EXPECT_EQ(p().获取玩家白银(), 0);
            if (watched) {
                EXPECT_EQ(lastNotice(), c.notice);
                EXPECT_EQ(p().获取玩家健康值(), c.reward == 1 ? 100 : 30);
                EXPECT_EQ(p().获取玩家心情值(), c.reward == 4 ? 100 : 30);
                if (c.logLine) {
                    EXPECT_TRUE(log().ends_with(c.logLine)) << log();
                }
            } else {
                EXPECT_EQ(notices().size(), noticesBefore);
                EXPECT_EQ(p().获取玩家健康值(), 30);
                EXPECT_EQ(p().获取玩家心情值(), 30);
                EXPECT_EQ(log(), g.gameUIManager.主界面日志默认内容);
            }
            press(c.entry);
            press("控制行动界面显示");
        }
    }
}

TEST_F(YiGuanXiYuanTest, TheLifespanIsToldForFiftyTaelsOfSilver) {
    openTown("控制预测界面显示");
    p().设置玩家生命值(523);
    p().设置玩家白银(49);
    press("预测界面_预测命数");
    EXPECT_EQ(promptText(), "您确定要花费白银50两预测命数吗？您将能获知您的剩余寿命。");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(p().获取玩家白银(), 49);
    EXPECT_EQ(log(), g.gameUIManager.主界面日志默认内容);

    p().设置玩家白银(50);
    press("预测界面_预测命数");
    confirm();
    EXPECT_EQ(lastNotice(), "预测完成！请返回查看日志消息！");
    EXPECT_EQ(p().获取玩家白银(), 0);
    EXPECT_TRUE(log().ends_with("\r\n预测通知：您的寿命剩余523个月。")) << log();
}

TEST_F(YiGuanXiYuanTest, TheChildsSexIsToldOnlyWhileTheWifeIsPregnant) {
    openTown("控制预测界面显示");
    p().设置玩家白银(30);
    const int requests = s.ads.rewardedRequests;
    for (const char* button : {"预测界面_预测子女", "预测界面_免费预测子女"}) {
        SCOPED_TRACE(button);
        press(button);
        EXPECT_EQ(prompt(), nullptr);
        EXPECT_EQ(lastNotice(), "您的妻子没有怀孕！");
    }
    EXPECT_EQ(s.ads.rewardedRequests, requests);
    EXPECT_EQ(p().获取玩家白银(), 30);

    // Two pregnancies: only the first record's child is told.
    g.jiaZuData.新增怀孕(3, 2, 5);
    g.jiaZuData.新增怀孕(4, 1, 2);
    press("预测界面_预测子女");
    EXPECT_EQ(promptText(), "您确定要花费白银10两预测子女吗？您将能获知您的下一个待产子女性别。");
    confirm();
    EXPECT_EQ(lastNotice(), "预测完成！请返回查看日志消息！");
    EXPECT_EQ(p().获取玩家白银(), 20);
    EXPECT_TRUE(log().ends_with("\r\n预测通知：您的待产子女性别为女。")) << log();
    EXPECT_EQ(log().find("男"), std::string::npos);

    p().设置玩家白银(9);
    const std::string before = log();
    press("预测界面_预测子女");
    confirm();
    EXPECT_EQ(lastNotice(), "您的白银不足！");
    EXPECT_EQ(p().获取玩家白银(), 9);
    EXPECT_EQ(log(), before);
}

}  // namespace
