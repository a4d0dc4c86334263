// The career: promotion, resignation and dismissal, and the noble ranks that outlast the post.

#include "office/GuanZhiManager.h"

#include <cstdint>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

constexpr int32_t 最高官职 = 18;
constexpr int32_t 开启朝廷官职 = 16;
constexpr int32_t 最高爵位 = 27;

}  // namespace

void GuanZhiManager::构建爵位界面(ui::Node& root) {
    爵位界面 = &root.screen("爵位界面", "爵位");
    爵位界面_内容显示 = &爵位界面->label("爵位界面_内容显示");
    爵位界面->label("爵位界面_说明",
                    "为官每年正月可得功勋。功勋达到所需即可晋爵，功勋并不消耗；爵位每月发放俸禄，"
                    "辞官后照常领取。辞爵将失去爵位并损失一半功勋。");
    auto& 台 = g.caoZuoTai;
    台.登记(
        "爵位详情界面_晋爵", [this](const 操作&) { 爵位详情界面_晋爵逻辑(); },
        [this](const 操作&) {
            const auto& p = g.playerData;
            auto& ui = g.gameUIManager;
            const int32_t 爵位 = p.获取玩家爵位序号();
            if (爵位 >= 最高爵位) return ui.弹出提示("爵位已达到最高级！"), false;
            if (p.获取玩家功勋值() < PlayerData::获取爵位升级所需功勋(爵位 + 1))
                return ui.弹出提示("您的功勋值不足！"), false;
            return true;
        });
    台.登记(
        "爵位详情界面_辞爵", [this](const 操作&) { 爵位详情界面_辞爵逻辑(); },
        [this](const 操作&) {
            return g.playerData.获取玩家爵位序号() > 0 || (g.gameUIManager.弹出提示("您没有爵位！"), false);
        });
    auto& 操作区 = 爵位界面->panel("爵位界面_操作区", ui::Role::Bar);
    操作区.button("爵位详情界面_晋爵", "晋爵", [this] { 爵位详情界面_晋爵(); });
    操作区.button("爵位详情界面_辞爵", "辞爵", [this] { 爵位详情界面_辞爵(); });
    爵位界面->button("控制爵位界面显示", "返回", [this] { 控制爵位界面显示(); });
    爵位界面->hide();
}

// --- promotion, resignation and dismissal --------------------------------------------------------

bool GuanZhiManager::晋升检查() const {
    const int32_t 官职 = g.playerData.获取玩家官职序号();
    if (官职 <= 0) return false;
    if (官职 >= 最高官职) return g.gameUIManager.弹出提示("您已官至顶级！"), false;
    return true;
}

void GuanZhiManager::官职界面_晋升() {
    const 操作 op{"官职界面_晋升"};
    // The prompt names the next post, so a player at the top is told so before it is built.
    if (!g.caoZuoTai.检查(op)) return;
    const int32_t 官职 = g.playerData.获取玩家官职序号();
    // The skills asked are those of the present post: four points a grade held.
    const int32_t 目标 = 官职 + 1;
    g.tiShiManager.询问(
        text::连接("您确定要晋升官职至<color=blue>", PlayerData::返回官职名称(目标),
                   "</color>吗？政绩值需达到<color=blue>", PlayerData::获取官职升级所需政绩(目标),
                   "</color>点、处世能力需达到<color=blue>", PlayerData::获取官职升级所需处世能力(官职),
                   "</color>点、政治能力需达到<color=blue>", PlayerData::获取官职升级所需政治能力(官职),
                   "</color>点、地方规模需达到<color=blue>",
                   GuanZhiData::返回官职地方等级名称(PlayerData::获取官职升级所需规模序号(目标)),
                   "</color>！"),
        op);
}

void GuanZhiManager::官职界面_晋升逻辑() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    const int32_t 官职 = p.获取玩家官职序号();
    // A second prompt confirmed after the first must not climb past the table.
    if (官职 <= 0) return;
    if (官职 >= 最高官职) return ui.弹出提示("您已官至顶级！");
    const int32_t 目标 = 官职 + 1;
    if (p.获取玩家政绩值() < PlayerData::获取官职升级所需政绩(目标)) return ui.弹出提示("您的政绩值不足！");
    if (g.guanZhiData.获取官职地方等级() < PlayerData::获取官职升级所需规模序号(目标))
        return ui.弹出提示("地方规模未满足条件！");
    if (p.获取玩家处世能力() < PlayerData::获取官职升级所需处世能力(官职))
        return ui.弹出提示("处世能力未满足条件！");
    if (p.获取玩家政治能力() < PlayerData::获取官职升级所需政治能力(官职))
        return ui.弹出提示("政治能力未满足条件！");
    // Performance points are a threshold, not a price; the county stays as it is.
    p.设置玩家官职序号(目标);
    ui.弹出提示("晋升完成！");
    刷新有官职界面UI显示();
    const std::string_view 名称 = PlayerData::返回官职名称(目标);
    ui.新增日志(text::连接("官职通知：您的官职晋升至<color=blue>", 名称, "</color>！"));
    p.新增生平(text::连接("您的官职晋升至<color=blue>", 名称, "</color>！"));
    g.events.发生(事件类型::官职晋升, 目标);
    if (目标 == 开启朝廷官职) {
        g.guoJiaData.设置国家皇帝信任值(60);
        ui.系统提示("您开启了朝廷系统！");
    }
}

void GuanZhiManager::官职界面_辞官() {
    g.tiShiManager.询问("您确定要辞官吗？此生将永不录用！", 操作{"官职界面_辞官"});
}

void GuanZhiManager::官职界面_辞官逻辑() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    // Performance, identity, the county and the court's values are left as they stand.
    官职界面->hide();
    p.设置玩家官职序号(0);
    p.设置可否当官状态(false);
    ui.弹出提示("辞官完成！");
    ui.新增日志("官职通知：您已辞官！");
    p.新增生平("主动辞官！");
    g.events.发生(事件类型::辞去官职);
}

void GuanZhiManager::官职撤职判断逻辑() {
    if (!在任()) return;
    auto& p = g.playerData;
    const auto& c = g.guanZhiData;
    if (p.获取玩家政绩值() > 0 && c.获取官职民心值() > 10 && c.获取官职贪腐值() < 80) return;
    const int32_t 原因 = p.获取玩家政绩值() <= 0    ? 罢免原因::政绩
                         : c.获取官职民心值() <= 10 ? 罢免原因::民心
                                                    : 罢免原因::贪腐;
    // Rank and merit are the player's own and survive the fall.
    p.设置玩家政绩值(0);
    p.设置玩家身份序号(0);
    p.设置玩家官职序号(0);
    g.guoJiaData.设置国家皇帝信任值(0);
    g.guoJiaData.设置国家待处理事务(0);
    p.设置可否当官状态(false);
    g.gameUIManager.新增日志("官职通知：您由于政绩不佳导致被罢免官职！");
    p.新增生平("你被罢免官职！");
    g.events.发生(事件类型::罢免官职, 原因);
}

void GuanZhiManager::罢免通知(int32_t 原因) {
    std::string_view 缘由;
    switch (原因) {
        case 罢免原因::政绩:
            缘由 = "您的政绩值已耗尽";
            break;
        case 罢免原因::民心:
            缘由 = "地方民心跌到了十点或以下";
            break;
        case 罢免原因::贪腐:
            缘由 = "地方贪腐值涨到了八十点或以上";
            break;
        case 罢免原因::朝廷:
            缘由 = "皇帝信任值低于二十，圣上认为您无法胜任";
            break;
        default:
            return;
    }
    g.gameUIManager.系统提示(
        text::连接("您被罢免官职了：", 缘由, "。\r\n此生不能再参加科举，也不能再做官；爵位与功勋照旧保留。"));
}

// --- noble ranks ---------------------------------------------------------------------------------

void GuanZhiManager::控制爵位界面显示() {
    if (爵位界面->visible()) {
        爵位界面->hide();
        return;
    }
    刷新爵位界面UI显示();
    爵位界面->show();
}

void GuanZhiManager::刷新爵位界面UI显示() {
    const auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    std::string 所需 =
        爵位 < 最高爵位 ? text::连接(PlayerData::获取爵位升级所需功勋(爵位 + 1)) : "已达到最高级";
    爵位界面_内容显示->setText(text::连接(
        "我的爵位：<color=blue>", PlayerData::返回爵位名称(爵位), "</color>\r\n爵位待遇：<color=blue>",
        PlayerData::获取爵位俸禄(爵位), "</color>文\r\n我的功勋：<color=blue>", p.获取玩家功勋值(),
        "</color>\r\n晋爵所需功勋：<color=blue>", 所需, "</color>"));
}

void GuanZhiManager::爵位详情界面_晋爵() {
    g.tiShiManager.询问("您确定要晋爵吗？", 操作{"爵位详情界面_晋爵"});
}

void GuanZhiManager::爵位详情界面_晋爵逻辑() {
    auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    // Merit only changes between turns, so it is not asked again; but a second prompt confirmed
    // after the first must not lift the rank past the table.
    if (爵位 >= 最高爵位) return g.gameUIManager.弹出提示("爵位已达到最高级！");
    p.设置玩家爵位序号(爵位 + 1);
    刷新爵位界面UI显示();
    g.gameUIManager.弹出提示("晋爵完成！");
    p.新增生平(text::连接("你晋爵至", PlayerData::返回爵位名称(爵位 + 1), "！"));
    g.events.发生(事件类型::晋升爵位, 爵位 + 1);
}

void GuanZhiManager::爵位详情界面_辞爵() {
    g.tiShiManager.询问("您确定要辞爵吗？您将失去爵位且功勋值将损失50%！", 操作{"爵位详情界面_辞爵"});
}

void GuanZhiManager::爵位详情界面_辞爵逻辑() {
    auto& p = g.playerData;
    // Two prompts can be open at once; the second one confirmed finds no rank and must not halve the
    // merit again.
    if (p.获取玩家爵位序号() <= 0) return g.gameUIManager.弹出提示("您没有爵位！");
    p.设置玩家爵位序号(0);
    const int32_t 功勋 = p.获取玩家功勋值();
    // Half is lost, rounded toward zero, so an odd remainder stays with the player.
    p.设置玩家功勋值(功勋 - static_cast<int32_t>(static_cast<float>(功勋) * 0.5f));
    g.gameUIManager.弹出提示("辞爵完成！");
    p.新增生平("你辞去了爵位！");
    g.events.发生(事件类型::辞去爵位);
    刷新爵位界面UI显示();
}

void GuanZhiManager::爵位俸禄发放逻辑() {
    auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    if (爵位 <= 0) return;
    p.增加玩家铜钱(PlayerData::获取爵位俸禄(爵位));
    g.gameUIManager.新增日志("爵位通知：您的爵位供给已发放！");
}
