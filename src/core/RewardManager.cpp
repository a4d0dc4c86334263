#include "core/RewardManager.h"

#include "core/Game.h"
#include "core/Text.h"

void RewardManager::SetID(int32_t number) {
    奖励ID = number;
    播放广告();
}

void RewardManager::播放广告() {
    g.services.ads.showRewarded([this] { SendReward(); });
}

void RewardManager::播放广告(操作 奖励) {
    g.services.ads.showRewarded([this, 奖励 = std::move(奖励)] { g.caoZuoTai.提交(奖励); });
}

void RewardManager::SendReward() {
    const auto 记账 = g.zhangBenData.来源(账目来源::礼包奖励);
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    switch (奖励ID) {
        case 1:
            p.设置玩家健康值(100);
            ui.弹出提示("免费恢复健康值完成！");
            break;
        case 2:
            p.设置玩家快速到达权限状态(true);
            ui.弹出提示("获取快速到达权限完成！");
            break;
        case 3:
            g.jiuYeData.设置自动工作权限(true);
            g.jiuYeData.设置自动工作状态(true);
            g.jiuYeManager.刷新就业详情界面UI显示();
            ui.弹出提示("获取自动工作权限完成！");
            break;
        case 4:
            p.设置玩家心情值(100);
            ui.弹出提示("免费恢复心情值完成！");
            break;
        case 5: {
            const int64_t 数额 = g.services.random.range(6000, 9500);
            p.增加玩家铜钱(数额);
            ui.弹出提示(text::连接("领取完成！铜钱+", 数额));
            break;
        }
        case 6:
            // Revival restores health and mood only: the lifespan and any disease stay as they were.
            p.设置玩家健康值(80);
            p.设置玩家心情值(80);
            p.设置玩家状态(true);
            g.playerManager.逝世界面->hide();
            g.events.发生(事件类型::玩家复活);
            g.cunDangManager.游戏中存档();
            break;
        case 7:
            g.xingDongManager.预测剩余寿命();
            ui.弹出提示("预测完成！请返回查看日志消息！");
            break;
        case 8:
            g.xingDongManager.预测待产子女();
            ui.弹出提示("预测完成！请返回查看日志消息！");
            break;
        case 9:
            p.设置自动学习权限(true);
            p.设置自动学习状态(true);
            p.设置玩家自动学习科目序号(0);
            ui.弹出提示("获取权限完成！");
            g.xueYeManager.刷新学业界面UI显示();
            break;
        case 10:
            p.设置自动补料权限(true);
            p.设置自动补料状态(true);
            g.shangYeManager.刷新商号事务界面UI显示();
            ui.弹出提示("获取权限完成！");
            break;
        case 11: {
            // The office screen closes first: the appointment below makes its no-office page stale.
            auto& office = g.guanZhiManager;
            if (office.官职界面->visible()) office.控制官职界面显示();
            p.初始化官职数据(1);
            ui.弹出提示("您跳过了考试！");
            g.events.发生(事件类型::授予官职, 1);
            break;
        }
        case 12:
            g.jiaZuData.设置自动培养权限(true);
            g.jiaZuData.设置自动培养状态(true);
            g.jiaZuManager.刷新家族详情界面UI显示();
            ui.弹出提示("获取权限完成！");
            break;
        case 13:
            p.设置自动处理权限(true);
            p.设置自动处理状态(true);
            ui.弹出提示("获取权限完成！");
            g.guanZhiManager.刷新有官职界面UI显示();
            break;
        case 14:
            p.设置自动种田权限(true);
            p.设置自动种田状态(true);
            p.设置玩家自动种植序号(3);
            g.nongYeManager.刷新自动种植界面UI显示();
            ui.弹出提示("获取权限完成！");
            break;
        // The other automation permissions join as their screens arrive.
        default:
            break;
    }
}
