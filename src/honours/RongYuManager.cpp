#include "honours/RongYuManager.h"

#include <algorithm>
#include <array>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/PlayerManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "ui/Headings.h"

namespace {
constexpr std::array<std::string_view, 3> 荣誉表头 = {"荣誉", "授予年月", "价值"};
}  // namespace

void RongYuManager::构建界面(ui::Node& root) {
    荣誉界面 = &root.screen("荣誉界面", "我的荣誉");
    荣誉界面_空列表提示 =
        &荣誉界面->label("荣誉界面_空列表提示", "尚未获得荣誉。通过科举考试，可获秀才、举人、进士等荣誉。");
    ui::headingRow(*荣誉界面, "荣誉列表父物体", 荣誉表头);
    荣誉列表父物体 = &荣誉界面->list("荣誉列表父物体");
    荣誉信息条预制体 = &荣誉界面->templ("荣誉信息条预制体", ui::Role::Row);
    auto& 条 = 荣誉信息条预制体->button("控制荣誉详情界面显示", "");
    条.label("荣誉信息条_名称");
    条.label("荣誉信息条_年月");
    条.label("荣誉信息条_价值");
    荣誉界面->button("控制荣誉界面显示", "关闭", [this] { 控制荣誉界面显示(); });

    荣誉详情界面 = &root.screen("荣誉详情界面", "荣誉详情");
    荣誉详情界面_内容显示 = &荣誉详情界面->label("荣誉详情界面_内容显示");
    // Both carry the honour shown when the button was pressed.
    auto& 台 = g.caoZuoTai;
    台.登记(
        "荣誉详情界面_佩戴荣誉", [this](const 操作& op) { 荣誉详情界面_佩戴荣誉逻辑(op.序号()); },
        [this](const 操作& op) {
            return g.rongYuData.获取本代获得状态(op.序号()) ||
                   (g.gameUIManager.弹出提示("仅可佩戴本人所获荣誉！"), false);
        });
    台.登记("荣誉详情界面_出售荣誉", [this](const 操作& op) { 荣誉详情界面_出售荣誉逻辑(op.序号()); });
    荣誉详情界面->button("荣誉详情界面_佩戴荣誉", "佩戴", [this] { 荣誉详情界面_佩戴荣誉(); });
    荣誉详情界面->button("荣誉详情界面_出售荣誉", "出售", [this] { 荣誉详情界面_出售荣誉(); });
    荣誉详情界面->button("控制荣誉详情界面显示", "返回", [this] { 控制荣誉详情界面显示(); });
}

void RongYuManager::荣誉价值上涨逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& random = g.services.random;
    for (auto& r : g.rongYuData.荣誉列表) {
        if (r.价值 <= 0) continue;  // priceless stays priceless
        int32_t 涨幅 = 0;
        switch (r.荣誉等级) {
            case 3:
                涨幅 = random.range32(50, 71);
                break;
            case 2:
                涨幅 = random.range32(20, 30);
                break;
            case 1:
                涨幅 = random.range32(5, 10);
                break;
            default:
                break;
        }
        r.价值 = num::饱和加(r.价值, 涨幅);
    }
}

void RongYuManager::荣誉到期销毁逻辑() {
    auto& 列表 = g.rongYuData.荣誉列表;
    for (auto& r : 列表) {
        if (!r.永久传承状态) r.传承代数 = num::饱和减(r.传承代数, int32_t{1});
    }
    列表.erase(std::remove_if(列表.begin(), 列表.end(),
                              [](const 荣誉属性& r) { return !r.永久传承状态 && r.传承代数 <= 0; }),
               列表.end());
}

void RongYuManager::荣誉本代获得状态重置逻辑() {
    for (auto& r : g.rongYuData.荣誉列表) r.本代获得状态 = false;
}

void RongYuManager::控制荣誉界面显示() {
    if (荣誉界面->visible()) {
        荣誉界面->hide();
        销毁荣誉列表();
        g.playerManager.刷新角色界面UI显示();
        return;
    }
    生成荣誉列表();
    荣誉界面->show();
}

void RongYuManager::生成荣誉列表() {
    销毁荣誉列表();
    for (const auto& r : g.rongYuData.荣誉列表) {
        auto& row = g.tree.instantiate(*荣誉信息条预制体, *荣誉列表父物体);
        auto& button = NoItem::挂接(row, r.序号, g.gameUIManager.统一序号);
        button.child(0).setText(r.名称);
        button.child(1).setText(
            text::连接(text::蓝开, r.授予年份, "</color>年<color=blue>", r.授予月份, "</color>月"));
        button.child(2).setText(r.价值 == 0 ? std::string("<color=blue>无价</color>")
                                            : text::连接(text::蓝开, r.价值, "</color>文"));
        ui::labelCells(button, 荣誉表头);
        button.addAction([this] { 控制荣誉详情界面显示(); });
    }
    荣誉界面_空列表提示->setVisible(g.rongYuData.荣誉列表.empty());
}

void RongYuManager::销毁荣誉列表() { g.tree.destroyChildren(*荣誉列表父物体); }

void RongYuManager::控制荣誉详情界面显示() {
    预操作荣誉号 = g.gameUIManager.统一序号;
    if (荣誉详情界面->visible()) {
        荣誉详情界面->hide();
        生成荣誉列表();
        return;
    }
    刷新荣誉详情界面显示();
    荣誉详情界面->show();
}

void RongYuManager::刷新荣誉详情界面显示() {
    const auto& d = g.rongYuData;
    const int32_t id = 预操作荣誉号;
    const int32_t 价值 = d.获取荣誉价值(id);
    const std::string 价值文本 = 价值 <= 0 ? std::string("无价") : text::连接(价值, "文");
    const std::string 传承 =
        d.获取荣誉永久传承状态(id) ? std::string("永久传承") : text::连接(d.获取荣誉传承代数(id), "世");
    荣誉详情界面_内容显示->setText(
        text::连接("荣誉称号：<color=blue>", d.获取荣誉名称(id), "</color>\r\n荣誉来源：<color=blue>",
                   RongYuData::返回荣誉等级名称(d.获取荣誉等级(id)), "</color>\r\n荣誉价值：<color=blue>",
                   价值文本, "</color>\r\n荣誉介绍：<color=blue>", d.获取荣誉介绍(id),
                   "</color>\r\n剩余传承：<color=blue>", 传承, "</color>\r\n授予年月：<color=blue>",
                   d.获取荣誉年份(id), "</color>年<color=blue>", d.获取荣誉月份(id), "</color>月"));
}

void RongYuManager::荣誉详情界面_佩戴荣誉() {
    g.tiShiManager.询问("您确定要佩戴此荣誉吗？", 操作{"荣誉详情界面_佩戴荣誉", {预操作荣誉号}});
}

void RongYuManager::荣誉详情界面_佩戴荣誉逻辑(int32_t 荣誉号) {
    g.playerData.设置玩家荣誉序号(荣誉号);
    g.gameUIManager.弹出提示("佩戴完成！");
}

void RongYuManager::荣誉详情界面_出售荣誉() {
    g.tiShiManager.询问("您确定要出售此荣誉吗？", 操作{"荣誉详情界面_出售荣誉", {预操作荣誉号}});
}

void RongYuManager::荣誉详情界面_出售荣誉逻辑(int32_t 荣誉号) {
    auto& 列表 = g.rongYuData.荣誉列表;
    auto it =
        std::find_if(列表.begin(), 列表.end(), [荣誉号](const 荣誉属性& r) { return r.序号 == 荣誉号; });
    if (it == 列表.end()) return;
    auto& p = g.playerData;
    if (p.获取玩家荣誉序号() == it->序号) p.设置玩家荣誉序号(0);
    p.增加玩家铜钱(it->价值);
    列表.erase(it);
    // Back to the list without the honour sold (a replay, which shows no details, has none to close).
    if (荣誉详情界面->visible()) 控制荣誉详情界面显示();
    g.gameUIManager.弹出提示("出售完成！");
}
