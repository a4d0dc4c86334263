// The family sheet's actions: the pass-on, raising the family's rank, healing and training in one go.

#include "family/JiaZuManager.h"

#include <array>
#include <optional>
#include <utility>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "family/JiaZuManager_Shared.h"
#include "ui/Headings.h"

using jiazu::可培养;
using jiazu::女;
using jiazu::子;
using jiazu::成年岁数;

void JiaZuManager::登记家族操作() {
    auto& door = g.caoZuoTai;
    door.登记(
        "家族详情_传承", [this](const 操作& op) { 家族详情_传承逻辑(op.序号()); },
        [this](const 操作& op) { return 家族详情_传承检查(op); });
    door.登记(
        "家族成员更名_更名", [this](const 操作& op) { 家族成员更名_更名逻辑(op.序号(), op.文); },
        [this](const 操作& op) {
            // A name that would be read as mark-up is no name to give.
            if (text::可作名字(op.文)) return true;
            g.gameUIManager.弹出提示("请输入名称！");
            return false;
        });
    door.登记(
        "家族详情界面_提升等级", [this](const 操作&) { 家族详情界面_提示等级逻辑(); },
        [this](const 操作&) {
            if (g.jiaZuData.获取家族等级() < 4) return true;
            g.gameUIManager.弹出提示("家族已达到最高级别！");
            return false;
        });
    door.登记("家族详情界面_一键医治", [this](const 操作&) { 家族详情界面_一键医治逻辑(); });
    door.登记(
        "家族详情界面_一键培养", [this](const 操作&) { 家族详情界面_一键培养逻辑(); },
        [this](const 操作&) {
            auto& ui = g.gameUIManager;
            if (!g.jiaZuData.获取可否培养状态()) return ui.弹出提示("每年仅可培养一次！"), false;
            if (可培养子嗣数() <= 0) return ui.弹出提示("没有符合条件的子嗣可培养！"), false;
            return true;
        });
    // Switching is only for a family that holds the permission; without it the button asks for the
    // sponsor's video instead, and the video's end grants it.
    door.登记(
        "开启关闭自动培养", [this](const 操作&) { 开启关闭自动培养逻辑(); },
        [this](const 操作&) { return g.jiaZuData.获取自动培养权限(); });
    door.登记("开启关闭自动培养奖励", [this](const 操作&) { 获取自动培养权限逻辑(); });
}

void JiaZuManager::家族详情_传承() {
    g.tiShiManager.询问("您确定要传承吗？传承有几率使对方怀有身孕，每次传承将降低健康值2-3点！",
                        操作{"家族详情_传承", {预操作家族成员号}});
}

bool JiaZuManager::家族详情_传承检查(const 操作& op) const {
    auto& ui = g.gameUIManager;
    const auto& d = g.jiaZuData;
    if (g.playerData.获取玩家健康值() < 30) return ui.弹出提示("您的健康值不可低于30！"), false;
    if (d.获取怀孕者序号存在状态(op.序号())) return ui.弹出提示("对方已有身孕！"), false;
    if (主要房产容纳上限() < num::饱和加(d.获取家族需容纳成员人数(), 1))
        return ui.弹出提示("您的房产无法容纳这么多人！"), false;
    return true;
}

void JiaZuManager::家族详情_传承逻辑(int32_t 成员号) {
    auto& random = g.services.random;
    if (random.range32(0, 6) == 0) g.jiaZuData.新增怀孕(成员号, random.range32(1, 3), 10);
    g.playerData.扣除玩家健康值(random.range32(2, 4));
    g.gameUIManager.弹出提示("传承完成！");
}

void JiaZuManager::家族详情界面_提升等级() {
    // The fee is only asked about below the top level; at the top the check refuses first.
    const int32_t 等级 = g.jiaZuData.获取家族等级();
    g.tiShiManager.询问(text::连接("您确定要花费白银<color=blue>", JiaZuData::获取家族等级升级费用(等级),
                                   "</color>两提升家族级别吗？家族级别越高，培养子嗣获得的能力值越多。"),
                        操作{"家族详情界面_提升等级"});
}

void JiaZuManager::家族详情界面_提示等级逻辑() {
    auto& d = g.jiaZuData;
    auto& p = g.playerData;
    const int64_t 费用 = JiaZuData::获取家族等级升级费用(d.获取家族等级());
    if (p.获取玩家白银() < 费用) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(费用);
    d.设置家族等级(num::饱和加(d.获取家族等级(), 1));
    刷新家族详情界面UI显示();
    g.gameUIManager.弹出提示("升级完成！");
    g.events.发生(事件类型::家族升级, d.获取家族等级());
}

int64_t JiaZuManager::一键医治费用() const {
    int64_t 缺 = 0;
    for (const auto& m : g.jiaZuData.家族成员列表) {
        if (JiaZuData::属于户内(m)) 缺 += 100 - static_cast<int64_t>(m.健康值);
    }
    return num::饱和乘(缺, int64_t{10});
}

void JiaZuManager::家族详情界面_一键医治() {
    g.tiShiManager.询问(text::连接("您确定要花费铜钱<color=blue>", 一键医治费用(),
                                   "</color>文一键医治家族成员健康值吗？(不含玩家)"),
                        操作{"家族详情界面_一键医治"});
}

void JiaZuManager::家族详情界面_一键医治逻辑() {
    auto& p = g.playerData;
    const int64_t 费用 = 一键医治费用();
    if (p.获取玩家铜钱() < 费用) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(费用);
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (JiaZuData::属于户内(m)) m.健康值 = 100;
    }
    g.gameUIManager.弹出提示("一键医治完成！");
    刷新家族详情界面UI显示();
}

int32_t JiaZuManager::可培养子嗣数() const {
    int32_t n = 0;
    for (const auto& m : g.jiaZuData.家族成员列表) n += 可培养(m) ? 1 : 0;
    return n;
}

void JiaZuManager::家族详情界面_一键培养() {
    const int32_t 人数 = 可培养子嗣数();
    g.tiShiManager.询问(text::连接("你确定要花费铜钱<color=blue>", int64_t{人数} * 50,
                                   "</color>文培养<color=blue>", 人数, "</color>名子嗣吗？"),
                        操作{"家族详情界面_一键培养"});
}

void JiaZuManager::家族详情界面_一键培养逻辑() {
    auto& p = g.playerData;
    const int64_t 费用 = int64_t{可培养子嗣数()} * 50;
    if (p.获取玩家铜钱() < 费用) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(费用);
    培养子嗣();
    g.jiaZuData.设置可否培养状态(false);
    g.gameUIManager.弹出提示("培养完成！");
    刷新家族详情界面UI显示();
    // An eighteen-year-old's new points become skills at once.
    家族成年子嗣能力值转化逻辑();
}

void JiaZuManager::开启关闭自动培养() {
    if (g.jiaZuData.获取自动培养权限()) return g.caoZuoTai.提交(操作{"开启关闭自动培养"});
    // Asking changes nothing: only the video watched to its end grants the permission.
    g.tiShiManager.打开提示("您确定要通过观看广告获取自动培养权限吗？自动培养可免除培养费用！",
                            [this] { g.rewardManager.播放广告(操作{"开启关闭自动培养奖励"}); });
}

void JiaZuManager::开启关闭自动培养逻辑() {
    auto& d = g.jiaZuData;
    const bool 开 = !d.获取自动培养状态();
    d.设置自动培养状态(开);
    g.gameUIManager.弹出提示(开 ? "自动培养已开启！" : "自动培养已关闭！");
    刷新家族详情界面UI显示();
}

void JiaZuManager::获取自动培养权限逻辑() {
    auto& d = g.jiaZuData;
    d.设置自动培养权限(true);
    d.设置自动培养状态(true);
    刷新家族详情界面UI显示();
    g.gameUIManager.弹出提示("获取权限完成！");
}
