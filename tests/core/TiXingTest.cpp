#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameUIManager.h"
#include "core/Text.h"
#include "family/JiaZuManager.h"
#include "office/GuanZhiManager.h"
#include "support/GameFixture.h"
#include "town/XingDongManager.h"

class TiXingTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        press("控制存档界面显示");  // play without choosing a slot
        g.playerData.设置玩家铜钱(100000);
    }
    // The strip's items after a frame, in their order; empty when the strip is hidden.
    std::vector<std::string> strip() {
        g.每帧更新();
        std::vector<std::string> out;
        auto& 区 = *g.gameUIManager.提醒区;
        if (!区.visible()) return out;
        for (auto& c : 区.children()) out.push_back(c->name());
        return out;
    }
    int32_t 母亲() {
        for (auto& m : g.jiaZuData.家族成员列表)
            if (m.关系序号 == 2) return m.序号;
        return 0;
    }
    void 上任() {
        g.playerData.初始化官职数据(1);
        g.playerData.设置玩家政绩值(100);
        g.guanZhiData.设置官职民心值(80);
        g.guanZhiData.设置官职贪腐值(0);
    }
};

// Each reminder comes up with the state its rule reads and goes once the player has dealt with it.
TEST_F(TiXingTest, EachReminderIsRaisedAndClearedByItsOwnRule) {
    struct Case {
        const char* item;
        std::function<void()> raise, clear;
        ui::Node* screen;
    };
    auto& xd = g.xingDongManager;
    auto& gz = g.guanZhiManager;
    const Case cases[] = {
        {"控制粮铺界面显示", [&] { g.playerData.设置玩家粮食(g.jiaZuData.获取家族每月耗粮斤数() - 1); },
         [&] {
             xd.粮铺界面_粮食输入框->type("300");
             press("粮铺界面_购买粮食");
             confirm();
         },
         xd.粮铺界面},
        {"控制医馆界面显示", [&] { g.playerData.设置玩家健康值(39); },
         [&] {
             press("医馆界面_恢复健康");
             confirm();
         },
         xd.医馆界面},
        {"控制医馆医治疾病界面显示", [&] { g.yiGuanData.新增疾病(1, 8, 12); },
         [&] {
             press("控制医馆医治疾病界面显示");
             s.random.expect(0, 101, 10);
             xd.医馆医治疾病列表父物体->find("医馆医治疾病_医治")->press();
             confirm();
         },
         xd.医馆医治疾病界面},
        {"控制戏院界面显示", [&] { g.playerData.设置玩家心情值(39); },
         [&] {
             press("戏院界面_恢复心情");
             confirm();
         },
         xd.戏院界面},
        {"控制官府界面显示",
         [&] {
             g.guanFuData.设置未缴纳赋税(300);
             g.timeData.设置月(7);
         },
         [&] { press("官府界面_缴纳赋税"); }, xd.官府界面},
        {"控制官职界面显示",
         [&] {
             上任();
             g.guanZhiData.设置官职贪腐值(60);
         },
         [&] {
             g.guanZhiData.设置官职府库储银(10000);
             g.guanZhiData.设置官职府库储粮(200000);
             s.random.expect(13, 21, 15);
             gz.官职界面_打击贪腐();
             confirm();
         },
         gz.官职界面},
        {"控制赋税调整界面显示",
         [&] {
             上任();
             g.guanZhiData.设置官职民心值(40);
         },
         [&] {
             // A year without tax wins back support.
             g.guanZhiData.设置官职赋税等级序号(1);
             gz.官职地方赋税征收逻辑();
         },
         gz.赋税调整界面},
        {"控制地方捐献界面显示",
         [&] {
             上任();
             g.playerData.设置玩家政绩值(30);
         },
         [&] {
             g.playerData.设置玩家白银(10);
             gz.地方捐献输入框->type("10");
             press("地方捐献_捐献");
             confirm();
         },
         gz.地方捐献界面},
        {"控制家族界面显示", [&] { g.jiaZuData.新增怀孕(母亲(), 1, 1); },
         [&] {
             g.jiaZuManager.家族成员孕产逻辑();  // the child is born
         },
         g.jiaZuManager.家族界面},
        {"控制朝廷任务界面显示",
         [&] {
             上任();
             g.guanZhiData.设置官职待上缴白银(500);
             g.guanZhiData.设置官职待上缴粮食(0);
         },
         [&] {
             g.guanZhiData.设置官职府库储银(1000);
             gz.朝廷任务_一键上缴();
         },
         gz.朝廷任务界面},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        EXPECT_EQ(strip(), std::vector<std::string>{});
        k.raise();
        EXPECT_EQ(strip(), std::vector<std::string>{k.item});
        // Tapping the item opens the screen that deals with it.
        g.gameUIManager.提醒区->find(k.item)->press();
        EXPECT_TRUE(k.screen->visible());
        k.screen->hide();
        k.clear();
        EXPECT_EQ(strip(), std::vector<std::string>{}) << k.item;
        g.playerData.初始化官职数据(0);
        g.timeData.设置月(1);
    }
}

TEST_F(TiXingTest, TheBoundariesStayQuiet) {
    // Grain for exactly one more month, health and mood 40, a tax unpaid in month 6, corruption 59,
    // support 41, performance 31, a pregnancy two months off and an official who owes nothing: no
    // reminder at all.
    g.playerData.设置玩家粮食(g.jiaZuData.获取家族每月耗粮斤数());
    g.playerData.设置玩家健康值(40);
    g.playerData.设置玩家心情值(40);
    g.guanFuData.设置未缴纳赋税(300);
    g.timeData.设置月(6);
    g.playerData.初始化官职数据(1);
    g.guanZhiData.设置官职贪腐值(59);
    g.guanZhiData.设置官职民心值(41);
    g.playerData.设置玩家政绩值(31);
    g.guanZhiData.设置官职待上缴白银(0);
    g.guanZhiData.设置官职待上缴粮食(0);
    g.jiaZuData.新增怀孕(母亲(), 2, 2);
    EXPECT_EQ(strip(), std::vector<std::string>{});
    // Out of office the county's values and the performance remind of nothing.
    g.guanZhiData.设置官职贪腐值(90);
    g.playerData.设置玩家政绩值(0);
    g.guanZhiData.设置官职待上缴粮食(5);
    g.playerData.初始化官职数据(0);
    EXPECT_EQ(strip(), std::vector<std::string>{});
}

TEST_F(TiXingTest, SeveralRemindersInTheirOrderAndAnIdleFrameTouchesNothing) {
    g.yiGuanData.新增疾病(1, 8, 12);
    g.playerData.设置玩家粮食(0);
    g.playerData.设置玩家健康值(29);
    // What can end the life first, the low health before the hunger that drains it.
    EXPECT_EQ(strip(),
              (std::vector<std::string>{"控制医馆界面显示", "控制粮铺界面显示", "控制医馆医治疾病界面显示"}));
    EXPECT_EQ(g.gameUIManager.提醒区->child(0).text(), "健康堪忧");
    EXPECT_EQ(g.gameUIManager.提醒区->child(1).text(), "粮食将尽");
    EXPECT_FALSE(g.gameUIManager.提醒区->child(0).accessibleName().empty());
    s.clock.advance(3000);
    std::vector<uint32_t> destroyed;
    std::vector<ui::Tree::Change> changed;
    g.ui().takeChanges(destroyed, changed);
    g.每帧更新();
    EXPECT_FALSE(g.ui().hasChanges());
}

TEST_F(TiXingTest, TheHeaderShowsTheGrainAndHowLongItLasts) {
    const int64_t 每月 = g.jiaZuData.获取家族每月耗粮斤数();
    g.playerData.设置玩家粮食(每月 * 3 + 1);
    g.每帧更新();
    EXPECT_EQ(node("游戏界面_粮食显示").text(),
              "粮食:<color=blue>" + std::to_string(每月 * 3 + 1) + "</color>斤(约3月)");
    g.playerData.设置玩家粮食(每月);
    g.每帧更新();
    EXPECT_EQ(node("游戏界面_粮食显示").text(),
              "粮食:<color=blue>" + std::to_string(每月) + "</color>斤(约1月)");
    g.playerData.设置玩家粮食(每月 - 1);
    g.每帧更新();
    EXPECT_EQ(node("游戏界面_粮食显示").text(),
              "粮食:<color=red>" + std::to_string(每月 - 1) + "</color>斤<color=red>(不足一月)</color>");
    // The month's meals really are short: the household goes hungry at the next turn.
    const int32_t 健康 = g.playerData.获取玩家健康值();
    g.jiaZuManager.家族成员耗粮逻辑();
    EXPECT_LT(g.playerData.获取玩家健康值(), 健康);
}

// Health and mood turn red below their warning line and only there; 29, the case, is red.
TEST_F(TiXingTest, TheHeaderShowsHealthAndMoodInRedBelowTheirWarningLine) {
    struct Case {
        int32_t 值;
        const char* 色;
    };
    for (const Case c :
         {Case{100, "blue"}, Case{40, "blue"}, Case{39, "red"}, Case{29, "red"}, Case{0, "red"}}) {
        SCOPED_TRACE(c.值);
        g.playerData.设置玩家健康值(c.值);
        g.playerData.设置玩家心情值(100);
        g.每帧更新();
        EXPECT_EQ(node("游戏界面_健康显示").text(),
                  text::连接("健康值:<color=", c.色, ">", c.值, "</color>"));
        EXPECT_EQ(node("游戏界面_心情显示").text(), "心情值:<color=blue>100</color>");
        g.playerData.设置玩家健康值(100);
        g.playerData.设置玩家心情值(c.值);
        g.每帧更新();
        EXPECT_EQ(node("游戏界面_健康显示").text(), "健康值:<color=blue>100</color>");
        EXPECT_EQ(node("游戏界面_心情显示").text(),
                  text::连接("心情值:<color=", c.色, ">", c.值, "</color>"));
    }
}
