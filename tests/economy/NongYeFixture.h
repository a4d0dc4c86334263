#pragma once
// A new game with a few steps of the farming screens, taken the way a player taps them.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/GameUIManager.h"
#include "economy/NongYeManager.h"
#include "support/GameFixture.h"

class NongYeTest : public GameTest {
  protected:
    void SetUp() override { newGame(); }

    NongYeData& nd() { return g.nongYeData; }
    NongYeManager& nm() { return g.nongYeManager; }
    PlayerData& p() { return g.playerData; }
    const std::string& log() { return g.gameUIManager.游戏界面_日志内容显示->text(); }
    bool logHas(std::string_view s) { return log().find(s) != std::string::npos; }
    std::string promptText() { return prompt() ? prompt()->find("提示_内容")->text() : std::string(); }

    void 设置农业值(int32_t 地方, int32_t 值) { g.diFangData.查找(地方)->农业值 = 值; }
    土地属性& 加地(int32_t 地方, int32_t 亩数, int32_t 当前 = 0, int32_t 上次 = 0) {
        nd().新增土地(地方, 亩数);
        auto* t = nd().查找土地(地方);
        t->当前农作物序号 = 当前;
        t->上一次农作物序号 = 上次;
        return *t;
    }

    void openFarm() {
        if (!nm().农业界面->visible()) g.gameUIManager.游戏界面_功能区->find("控制农业界面显示")->press();
    }
    std::vector<ui::Node*> plotRows() { return nm().农业列表父物体->findAll("农业信息条预制体"); }
    std::vector<ui::Node*> offerRows() { return nm().买地列表父物体->findAll("买地信息条预制体"); }
    // Opens the farming screen and taps the row of the plot in this place.
    void openPlot(int32_t 地方) {
        openFarm();
        for (auto* row : plotRows()) {
            if (row->rowId() == 地方) return row->find("控制农业详情界面显示")->press();
        }
        FAIL() << "no row for the plot in place " << 地方;
    }
    void openOffers() {
        openFarm();
        nm().农业界面->find("控制买地界面显示")->press();
    }
    void tapOffer(int32_t 序号) {
        for (auto* row : offerRows()) {
            if (row->rowId() == 序号) return row->find("买地界面_买地")->press();
        }
        FAIL() << "no row for offer " << 序号;
    }
    // Every screen the way the player reaches it: the sheets sit on the farming screen.
    void openOneClick() {
        openFarm();
        nm().农业界面->find("控制一键种植界面显示")->press();
    }
    void openAuto() {
        openFarm();
        nm().农业界面->find("控制自动种植界面显示")->press();
    }
};
