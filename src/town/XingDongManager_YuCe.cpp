// The fortune teller: the months left to live and the sex of a child on the way.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/Text.h"

void XingDongManager::构建预测界面(ui::Node& root) {
    预测界面 = &root.screen("预测界面", "预测");
    预测界面->label("预测界面_说明",
                    "预测命数白银五十两，可知剩余寿命；预测子女白银十两，可知待产子女性别。");
    预测界面->button("预测界面_预测命数", "预测命数", [this] { 预测界面_预测命数(); });
    预测界面->button("预测界面_免费预测命数", "免费预测命数", [this] { 预测界面_免费预测命数(); });
    预测界面->button("预测界面_预测子女", "预测子女", [this] { 预测界面_预测子女(); });
    预测界面->button("预测界面_免费预测子女", "免费预测子女", [this] { 预测界面_免费预测子女(); });
    预测界面->button("控制预测界面显示", "关闭", [this] { 控制预测界面显示(); });
}

// --- fortune teller ----------------------------------------------------------------------------------

void XingDongManager::控制预测界面显示() { GameUIManager::切换(*预测界面); }

void XingDongManager::预测界面_预测命数() {
    g.tiShiManager.打开提示("您确定要花费白银50两预测命数吗？您将能获知您的剩余寿命。",
                            [this] { 预测界面_预测命数逻辑(); });
}

void XingDongManager::预测界面_预测命数逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 50) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(50);
    预测剩余寿命();
    g.gameUIManager.弹出提示("预测完成！请返回查看日志消息！");
}

void XingDongManager::预测界面_免费预测命数() {
    g.tiShiManager.打开提示("您确定要通过观看广告预测命数吗？您将能获知您的剩余寿命。",
                            [this] { 预测界面_免费预测命数逻辑(); });
}

void XingDongManager::预测界面_免费预测命数逻辑() { g.rewardManager.SetID(7); }

void XingDongManager::预测界面_预测子女() {
    if (g.jiaZuData.怀孕列表.empty()) return g.gameUIManager.弹出提示("您的妻子没有怀孕！");
    g.tiShiManager.打开提示("您确定要花费白银10两预测子女吗？您将能获知您的下一个待产子女性别。",
                            [this] { 预测界面_预测子女逻辑(); });
}

void XingDongManager::预测界面_预测子女逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 10) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(10);
    预测待产子女();
    g.gameUIManager.弹出提示("预测完成！请返回查看日志消息！");
}

void XingDongManager::预测界面_免费预测子女() {
    if (g.jiaZuData.怀孕列表.empty()) return g.gameUIManager.弹出提示("您的妻子没有怀孕！");
    g.tiShiManager.打开提示("您确定要通过观看广告免费预测子女吗？您将能获知您的下一个待产子女性别。",
                            [this] { 预测界面_免费预测子女逻辑(); });
}

void XingDongManager::预测界面_免费预测子女逻辑() { g.rewardManager.SetID(8); }

void XingDongManager::预测剩余寿命() {
    g.gameUIManager.新增日志(text::连接("预测通知：您的寿命剩余", g.playerData.获取玩家生命值(), "个月。"));
}

void XingDongManager::预测待产子女() {
    // Only the first pregnancy on record is told, however many there are.
    const auto& 怀孕 = g.jiaZuData.怀孕列表;
    if (怀孕.empty()) return;
    if (怀孕[0].怀孕者性别序号 == 1) g.gameUIManager.新增日志("预测通知：您的待产子女性别为男。");
    if (怀孕[0].怀孕者性别序号 == 2) g.gameUIManager.新增日志("预测通知：您的待产子女性别为女。");
}
