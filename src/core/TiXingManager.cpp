#include "core/TiXingManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "family/JiaZuManager.h"
#include "office/GuanZhiManager.h"
#include "town/XingDongManager.h"

namespace {

bool 在任(const Game& g) { return g.playerData.获取玩家官职序号() > 0; }

bool 临盆在即(const Game& g) {
    for (const auto& h : g.jiaZuData.怀孕列表) {
        // The next month's pregnancy rule brings the child; one whose mother died is dropped instead.
        if (h.怀孕剩余期限 <= 1 && g.jiaZuData.获取家族成员状态(h.怀孕者序号)) return true;
    }
    return false;
}

}  // namespace

// Most pressing first: what can end the life, then what can end the career, then the rest.
const std::array<TiXingManager::提醒项, 10>& TiXingManager::提醒表() {
    static const std::array<提醒项, 10> 表 = {{
        {"控制医馆界面显示", "健康堪忧", "健康堪忧：健康值已低于四十，打开医馆恢复健康",
         [](const Game& g) { return 健康堪忧(g); }, [](Game& g) { g.xingDongManager.控制医馆界面显示(); }},
        {"控制粮铺界面显示", "粮食将尽", "粮食将尽：粮食不够下月吃，全家将挨饿，打开粮铺",
         [](const Game& g) { return 粮食不足下月(g); },
         [](Game& g) { g.xingDongManager.控制粮铺界面显示(); }},
        // Straight to the list of illnesses, where the cure is; the low-health item has the clinic.
        {"控制医馆医治疾病界面显示", "风寒未治", "风寒未治：身染风寒尚未医治，打开医治疾病",
         [](const Game& g) { return !g.yiGuanData.疾病列表.empty(); },
         [](Game& g) { g.xingDongManager.控制医馆医治疾病界面显示(); }},
        {"控制戏院界面显示", "心情郁结", "心情郁结：心情值已低于四十，打开戏院看戏",
         [](const Game& g) { return 心情郁结(g); }, [](Game& g) { g.xingDongManager.控制戏院界面显示(); }},
        {"控制官府界面显示", "赋税未缴", "赋税未缴：今年赋税尚未缴纳，打开官府",
         [](const Game& g) { return g.guanFuData.获取未缴纳赋税() > 0 && g.timeData.获取月() > 6; },
         [](Game& g) { g.xingDongManager.控制官府界面显示(); }},
        {"控制官职界面显示", "贪腐过高",
         "贪腐过高：地方贪腐值已到六十，钱粮正在流失，到八十将被罢免，打开官职",
         [](const Game& g) { return 在任(g) && g.guanZhiData.获取官职贪腐值() >= 贪腐过高线; },
         [](Game& g) { g.guanZhiManager.控制官职界面显示(); }},
        {"控制赋税调整界面显示", "民心低落", "民心低落：地方民心低落，到十将被罢免，打开赋税调整",
         [](const Game& g) { return 在任(g) && g.guanZhiData.获取官职民心值() <= 民心低落线; },
         [](Game& g) { g.guanZhiManager.控制赋税调整界面显示(); }},
        {"控制地方捐献界面显示", "政绩微薄",
         "政绩微薄：政绩值不足三十，朝廷税粮未缴清便会被罢免，打开地方捐献",
         [](const Game& g) { return 在任(g) && g.playerData.获取玩家政绩值() <= 政绩微薄线; },
         [](Game& g) { g.guanZhiManager.控制地方捐献界面显示(); }},
        {"控制家族界面显示", "临盆在即", "临盆在即：家中有人下月临盆，打开家族",
         [](const Game& g) { return 临盆在即(g); }, [](Game& g) { g.jiaZuManager.控制家族界面显示(); }},
        {"控制朝廷任务界面显示", "税粮未缴", "税粮未缴：朝廷税粮任务尚未缴清，打开朝廷任务",
         [](const Game& g) {
             return 在任(g) &&
                    (g.guanZhiData.获取官职待上缴白银() > 0 || g.guanZhiData.获取官职待上缴粮食() > 0);
         },
         [](Game& g) { g.guanZhiManager.控制朝廷任务界面显示(); }},
    }};
    return 表;
}

bool TiXingManager::健康堪忧(const Game& g) { return g.playerData.获取玩家健康值() < 健康警戒线; }
bool TiXingManager::心情郁结(const Game& g) { return g.playerData.获取玩家心情值() < 心情警戒线; }

int64_t TiXingManager::粮食可用月数(const Game& g) {
    const int64_t 每月 = g.jiaZuData.获取家族每月耗粮斤数();
    const int64_t 粮食 = g.playerData.获取玩家粮食();
    if (每月 <= 0 || 粮食 <= 0) return 0;
    return 粮食 / 每月;
}

bool TiXingManager::粮食不足下月(const Game& g) {
    return g.playerData.获取玩家粮食() < g.jiaZuData.获取家族每月耗粮斤数();
}

uint32_t TiXingManager::当前提醒() const {
    uint32_t bits = 0;
    const auto& 表 = 提醒表();
    for (size_t i = 0; i < 表.size(); ++i) {
        if (表[i].条件(g)) bits |= 1u << i;
    }
    return bits;
}

void TiXingManager::刷新提醒区() {
    const uint32_t bits = 当前提醒();
    ui::Node& 区 = *g.gameUIManager.提醒区;
    if (bits == 已显示) return;
    已显示 = bits;
    g.tree.destroyChildren(区);
    const auto& 表 = 提醒表();
    for (size_t i = 0; i < 表.size(); ++i) {
        if (!(bits & (1u << i))) continue;
        auto 打开 = 表[i].打开;
        区.button(表[i].按钮名, 表[i].文字, [this, 打开] { 打开(g); }).setAccessibleName(表[i].说明);
    }
    区.setVisible(bits != 0);
}
