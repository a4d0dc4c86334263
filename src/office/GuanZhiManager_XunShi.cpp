// The yearly inspection of the county: a look at four places, then an arrest or the end.

#include "office/GuanZhiManager.h"

#include <cstdint>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "office/SuiJiShiJianManager.h"

// --- the yearly inspection -----------------------------------------------------------------------

namespace {

constexpr int32_t 巡视最低官职 = 15;
constexpr int64_t 巡视花费 = 10000;
constexpr int32_t 巡视行动点 = 4;
// A find lowers the official's pass rate by this much; two draws of eleven are finds.
constexpr int32_t 发现扣减 = 20;
constexpr int32_t 发现下限 = 9;

}  // namespace

void GuanZhiManager::构建地方巡视界面(ui::Node& root) {
    // No way out but an arrest or the end: the silver is spent once the inspection begins.
    地方巡视界面 = &root.screen("地方巡视界面", "地方巡视");
    地方巡视界面_信息显示 = &地方巡视界面->label("地方巡视界面_信息显示");
    地方巡视界面->label("地方巡视界面_说明",
                        "每巡视一处花费一点行动点。查出不法之事，官员合格率降二十。"
                        "捉拿贪官可得政绩，冤枉清官或放过贪官都会受朝廷问责。");
    auto& 去处 = 地方巡视界面->panel("地方巡视_去处区", ui::Role::Bar);
    auto& 台 = g.caoZuoTai;
    // Each look is an operation of its own place: it spends a point and draws whether it finds.
    struct 去处项 {
        const char* 名称;
        const char* 文字;
        void (SuiJiShiJianManager::*事件)();
    };
    static constexpr 去处项 去处表[] = {
        {"官职巡视_巡视官府", "巡视官府", &SuiJiShiJianManager::事件5_官府查处},
        {"官职巡视_巡视街市", "巡视街市", &SuiJiShiJianManager::事件6_街市检举},
        {"官职巡视_巡视村庄", "巡视村庄", &SuiJiShiJianManager::事件7_修缮村庄},
        {"官职巡视_巡视农田", "巡视农田", &SuiJiShiJianManager::事件8_开仓放粮},
    };
    for (const auto& 项 : 去处表) {
        台.登记(
            项.名称, [this, &项](const 操作&) { 巡视(项.事件); },
            [this](const 操作&) {
                if (!巡视中) return false;
                return 临时变量_巡视点数 > 0 || (g.gameUIManager.弹出提示("巡视点数不足！"), false);
            });
        去处.button(项.名称, 项.文字, [this, &项] { g.caoZuoTai.提交(操作{项.名称}); });
    }
    台.登记("官职巡视_捉拿官员", [this](const 操作&) { 官职巡视_捉拿官员逻辑(); });
    台.登记("地方巡视_结束", [this](const 操作&) { 地方巡视_结束逻辑(); });
    auto& 了结 = 地方巡视界面->panel("地方巡视_了结区", ui::Role::Bar);
    了结.button("官职巡视_捉拿官员", "捉拿官员", [this] { 官职巡视_捉拿官员(); });
    了结.button("地方巡视_结束", "结束巡视", [this] { 地方巡视_结束(); });
    地方巡视界面->hide();
}

bool GuanZhiManager::地方巡视检查() const {
    auto& ui = g.gameUIManager;
    if (!g.guanZhiData.获取官职可否巡视状态()) return ui.弹出提示("每年仅可巡视一次！"), false;
    if (g.playerData.获取玩家官职序号() < 巡视最低官职) return ui.弹出提示("您的官职没有达到从二品！"), false;
    return true;
}

void GuanZhiManager::官职界面_地方巡视() {
    g.tiShiManager.询问("您确定要进行地方巡视吗？巡视需花费官库白银*10000两，每年仅可巡视一次！",
                        操作{"官职界面_地方巡视"});
}

void GuanZhiManager::官职界面_地方巡视逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    // A second prompt confirmed after the first must not pay twice for the year's one inspection.
    if (!c.获取官职可否巡视状态()) return ui.弹出提示("每年仅可巡视一次！");
    if (c.获取官职府库储银() < 巡视花费) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 巡视花费);
    c.设置官职可否巡视状态(false);
    初始化巡视数据();
    巡视中 = true;
    地方巡视界面->show();
    刷新地方巡视界面UI显示();
    ui.弹出提示("开始巡视！");
}

void GuanZhiManager::初始化巡视数据() {
    临时变量_官员姓氏 = g.jiaZuData.返回随机姓氏();
    临时变量_官员品级 = g.services.random.range32(1, 19);
    临时变量_巡视合格率 = 100;
    临时变量_巡视点数 = 巡视行动点;
}

void GuanZhiManager::刷新地方巡视界面UI显示() {
    地方巡视界面_信息显示->setText(text::连接(
        "地方官员：<color=blue>", 临时变量_官员姓氏, "</color>大人\r\n官员品级：<color=blue>",
        PlayerData::返回官职名称(临时变量_官员品级), "</color>\r\n巡视合格率：<color=blue>",
        临时变量_巡视合格率, "</color>%\r\n巡视行动点：<color=blue>", 临时变量_巡视点数, "</color>点"));
}

void GuanZhiManager::巡视(void (SuiJiShiJianManager::*事件)()) {
    临时变量_巡视点数 -= 1;
    if (g.services.random.range32(0, 11) < 发现下限) {
        g.gameUIManager.弹出提示("巡视结果一切正常！");
    } else {
        临时变量_巡视合格率 -= 发现扣减;
        (g.suiJiShiJianManager.*事件)();
    }
    刷新地方巡视界面UI显示();
}

void GuanZhiManager::官职巡视_捉拿官员() {
    g.tiShiManager.询问("您确定要捉拿此官员吗？", 操作{"官职巡视_捉拿官员"});
}

void GuanZhiManager::官职巡视_捉拿官员逻辑() {
    // Only the inspection under way can be settled, and only once.
    if (!巡视中) return;
    巡视中 = false;
    auto& p = g.playerData;
    if (临时变量_巡视合格率 >= 60) {
        g.suiJiShiJianManager.事件2_问责冤案();
    } else if (临时变量_巡视合格率 >= 30) {
        g.suiJiShiJianManager.事件4_巡视通融();
    } else {
        const int32_t 增加 = g.services.random.range32(30, 51);
        p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 增加));
        g.gameUIManager.系统提示(text::连接("捉拿完成，已押送至刑部！政绩值+", 增加));
    }
    地方巡视界面->hide();
    刷新有官职界面UI显示();
    g.events.发生(事件类型::巡视结束, 临时变量_巡视合格率 < 30 ? 巡视结果::捉拿 : 巡视结果::问责);
}

void GuanZhiManager::地方巡视_结束() { g.tiShiManager.询问("您确定要结束巡视吗？", 操作{"地方巡视_结束"}); }

void GuanZhiManager::地方巡视_结束逻辑() {
    if (!巡视中) return;
    巡视中 = false;
    auto& p = g.playerData;
    if (临时变量_巡视合格率 <= 40) {
        g.suiJiShiJianManager.事件3_问责漏查();
    } else {
        p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 10));
        g.gameUIManager.弹出提示("结束巡视！政绩值+10");
    }
    地方巡视界面->hide();
    刷新有官职界面UI显示();
    g.events.发生(事件类型::巡视结束, 临时变量_巡视合格率 <= 40 ? 巡视结果::问责 : 巡视结果::圆满);
}
