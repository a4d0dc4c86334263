#pragma once
// A new game whose player holds a post over a county with round, known values, and the steps a
// player takes on the office screen.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/GameUIManager.h"
#include "office/GuanZhiManager.h"
#include "support/GameFixture.h"
#include "support/TurnRules.h"

class CountyTest : public GameTest {
  protected:
    void SetUp() override {
        newGame();
        p().初始化官职数据(1);
        auto& c = county();
        c.设置官职人口(3000);
        c.设置官职农业值(90);
        c.设置官职商业值(100);
        c.设置官职民心值(80);
        c.设置官职农田亩数(3000);
    }

    GuanZhiManager& gz() { return g.guanZhiManager; }
    GuanZhiData& county() { return g.guanZhiData; }
    PlayerData& p() { return g.playerData; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    bool logHas(std::string_view s) { return log().find(s) != std::string::npos; }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    // The office button of the main screen's function row, then a button of the in-office page.
    void openOffice() {
        if (!gz().官职界面->visible()) g.gameUIManager.游戏界面_功能区->find("控制官职界面显示")->press();
        ASSERT_TRUE(gz().有官职界面->visible());
    }
    void pressOffice(std::string_view name) {
        openOffice();
        gz().有官职界面->find(name)->press();
    }

    // The county's part of the month, from its population growth to the corruption check, in the
    // month given; the noble rank's stipend and the automatic planting among them run too, as in a turn.
    void runCountyRules(int month = 1) {
        g.timeData.设置月(month);
        执行规则区间(g, "GuanZhiManager.官职地方人口增长逻辑", "GuanZhiManager.官职贪腐值判断逻辑");
    }
};
