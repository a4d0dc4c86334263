// The family's screens: the member list and details, renaming, the family sheet and the lineage.

#include "family/JiaZuManager.h"

#include <array>
#include <optional>
#include <utility>

#include "chronicle/ZuPuManager.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "family/JiaZuManager_Shared.h"
#include "family/QinShu.h"
#include "ui/Headings.h"

using jiazu::可培养;
using jiazu::女;
using jiazu::子;
using jiazu::成年岁数;

namespace {
constexpr std::array<std::string_view, 5> 家族表头 = {"姓名", "年龄", "健康", "关系", "状态"};
}  // namespace

void JiaZuManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制家族界面显示", "家族", [this] { 控制家族界面显示(); });

    家族界面 = &root.screen("家族界面", "我的家族");
    家族界面_空列表提示 = &家族界面->label("家族界面_空列表提示", "家中已没有其他家人。");
    ui::headingRow(*家族界面, "家族列表父物体", 家族表头);
    家族列表父物体 = &家族界面->list("家族列表父物体");
    家族信息条预制体 = &家族界面->templ("家族信息条预制体", ui::Role::Row);
    auto& 条 = 家族信息条预制体->button("控制家族成员详情界面显示", "");
    for (const char* name :
         {"家族信息条_姓名", "家族信息条_年龄", "家族信息条_健康", "家族信息条_关系", "家族信息条_状态"}) {
        条.label(name);
    }
    家族界面->button("控制家族详情界面显示", "家族详情", [this] { 控制家族详情界面显示(); });
    家族界面->button("控制家族世系界面显示", "家族世系", [this] { 控制家族世系界面显示(); });
    家族界面->button("控制族谱界面显示", "族谱", [this] { g.zuPuManager.控制族谱界面显示(); });
    家族界面->button("控制家族界面显示", "关闭", [this] { 控制家族界面显示(); });

    登记家族操作();
    // One details screen per kind of relative; a wife's carries the pass-on.
    auto 详情 = [&](std::string_view name, std::string_view title, ui::Node*& label, bool 传承) -> ui::Node* {
        ui::Node& screen = root.screen(name, title);
        label = &screen.label(text::连接(name, "内容显示"));
        if (传承) screen.button("家族详情_传承", "传承", [this] { 家族详情_传承(); });
        screen.button("控制家族成员更名界面显示", "更名", [this] { 控制家族成员更名界面显示(); });
        screen.button("关闭家族成员详情界面显示", "返回", [this] { 关闭家族成员详情界面显示(); });
        return &screen;
    };
    家族成员父母界面 = 详情("家族成员父母界面", "父母", 家族成员父母界面内容显示, false);
    家族成员妻子界面 = 详情("家族成员妻子界面", "妻子", 家族成员妻子界面内容显示, true);
    家族成员子女界面 = 详情("家族成员子女界面", "子女", 家族成员子女界面内容显示, false);
    家族成员同辈界面 = 详情("家族成员同辈界面", "同辈", 家族成员同辈界面内容显示, false);

    家族成员更名界面 = &root.screen("家族成员更名界面", "更名");
    家族成员更名界面->label("家族成员更名界面_说明", "为家人改一个新名字，需花费白银1两。");
    家族成员更名输入框 = &家族成员更名界面->input("家族成员更名输入框", ui::Text, "新的名字");
    家族成员更名输入框->setMaxLength(6);
    家族成员更名界面->button("家族成员更名_更名", "更名", [this] { 家族成员更名_更名(); });
    家族成员更名界面->button("控制家族成员更名界面显示", "返回", [this] { 控制家族成员更名界面显示(); });

    家族详情界面 = &root.screen("家族详情界面", "家族详情");
    家族详情_存世年份显示 = &家族详情界面->label("家族详情_存世年份显示");
    家族详情_家族等级显示 = &家族详情界面->label("家族详情_家族等级显示");
    家族详情_粮食消耗显示 = &家族详情界面->label("家族详情_粮食消耗显示");
    家族详情_剩余粮食显示 = &家族详情界面->label("家族详情_剩余粮食显示");
    家族详情_房产容纳显示 = &家族详情界面->label("家族详情_房产容纳显示");
    家族详情_自动培养显示 = &家族详情界面->label("家族详情_自动培养显示");
    家族详情界面->button("家族详情界面_提升等级", "提升家族级别", [this] { 家族详情界面_提升等级(); });
    家族详情界面->button("家族详情界面_一键医治", "一键医治", [this] { 家族详情界面_一键医治(); });
    家族详情界面->button("家族详情界面_一键培养", "一键培养", [this] { 家族详情界面_一键培养(); });
    家族详情界面->button("开启关闭自动培养", "自动培养", [this] { 开启关闭自动培养(); });
    家族详情界面->button("控制家族详情界面显示", "返回", [this] { 控制家族详情界面显示(); });

    家族世系界面 = &root.screen("家族世系界面", "家族世系");
    家族世系界面_空列表提示 = &家族世系界面->label("家族世系界面_空列表提示", "先人事迹将载入世系。");
    家族世系列表父物体 = &家族世系界面->list("家族世系列表父物体");
    家族世系信息条预制体 = &家族世系界面->templ("家族世系信息条预制体", ui::Role::Row);
    auto& 世系条 = 家族世系信息条预制体->button("控制家族世系详情界面显示", "");
    世系条.label("家族世系信息条_代数");
    世系条.label("家族世系信息条_姓名");
    世系条.label("家族世系信息条_终年");
    家族世系界面->button("控制家族世系界面显示", "返回", [this] { 控制家族世系界面显示(); });

    家族世系详情界面 = &root.screen("家族世系详情界面", "先人");
    家族世系详情界面内容显示 = &家族世系详情界面->label("家族世系详情界面内容显示");
    家族世系详情界面->button("家族世系详情_查看生平", "查看生平", [this] { 家族世系详情_查看生平(); });
    家族世系详情界面->button("控制家族世系详情界面显示", "返回", [this] { 控制家族世系详情界面显示(); });
}

void JiaZuManager::控制家族界面显示() {
    if (家族界面->visible()) {
        家族界面->hide();
        销毁家族成员列表();
        return;
    }
    生成家族成员列表();
    家族界面->show();
}

void JiaZuManager::生成家族成员列表() {
    销毁家族成员列表();
    for (const auto& m : g.jiaZuData.家族成员列表) {
        auto& row = g.tree.instantiate(*家族信息条预制体, *家族列表父物体);
        auto& button = NoItem::挂接(row, m.序号, g.gameUIManager.统一序号);
        button.child(0).setText(text::连接(m.姓氏, m.名称));
        button.child(1).setText(text::连接(m.年龄));
        button.child(2).setText(text::连接(m.健康值));
        button.child(3).setText(JiaZuData::返回家族成员关系名称(m.关系序号));
        button.child(4).setText(JiaZuData::返回家族成员状态名称(m.生命值, m.健康值));
        ui::labelCells(button, 家族表头);
        button.addAction([this] { 控制家族成员详情界面显示(); });
    }
    家族界面_空列表提示->setVisible(g.jiaZuData.家族成员列表.empty());
}

void JiaZuManager::销毁家族成员列表() { g.tree.destroyChildren(*家族列表父物体); }

ui::Node* JiaZuManager::详情界面(int32_t 关系序号) const {
    switch (关系序号) {
        case 1:
        case 2:
            return 家族成员父母界面;
        case 3:
            return 家族成员妻子界面;
        case 4:
        case 5:
            return 家族成员子女界面;
        case 6:
        case 7:
        case 8:
        case 9:
            return 家族成员同辈界面;
        default:
            return nullptr;
    }
}

ui::Node* JiaZuManager::写成员详情() {
    const auto& d = g.jiaZuData;
    const int32_t id = 预操作家族成员号;
    const int32_t 关系 = d.获取家族成员关系序号(id);
    ui::Node* screen = 详情界面(关系);
    if (!screen) return nullptr;
    std::string t = text::连接("姓名：<color=blue>", d.获取家族成员姓名(id), "</color>\r\n年龄：<color=blue>",
                               d.获取家族成员年龄(id), "</color>岁\r\n关系：<color=blue>",
                               JiaZuData::返回家族成员关系名称(关系), "</color>\r\n健康值：<color=blue>",
                               d.获取家族成员健康值(id));
    if (关系 == 亲属::妻) text::追加(t, "</color>\r\n魅力值：<color=blue>", d.获取家族成员魅力值(id));
    if (关系 == 子 || 关系 == 女) {
        text::追加(t, "</color>\r\n能力值：<color=blue>", d.获取家族成员能力值(id),
                   "</color>\r\n处世能力：<color=blue>", d.获取家族成员处世能力(id),
                   "</color>\r\n政治能力：<color=blue>", d.获取家族成员政治能力(id),
                   "</color>\r\n农业能力：<color=blue>", d.获取家族成员农业能力(id),
                   "</color>\r\n商业能力：<color=blue>", d.获取家族成员商业能力(id),
                   "</color>\r\n成婚年数：<color=blue>", d.返回家族成员成婚年份名称(id));
    }
    text::追加(t, "</color>\r\n生日：<color=blue>", d.获取家族成员出生年份(id), "</color>年<color=blue>",
               d.获取家族成员出生月份(id), "</color>月");
    screen->find(text::连接(screen->name(), "内容显示"))->setText(t);
    return screen;
}

void JiaZuManager::控制家族成员详情界面显示() {
    预操作家族成员号 = g.gameUIManager.统一序号;
    if (!g.jiaZuData.获取家族成员状态(预操作家族成员号)) return g.gameUIManager.弹出提示("对方已逝世！");
    if (ui::Node* screen = 写成员详情()) screen->show();
}

void JiaZuManager::刷新家族成员详情界面显示() { 写成员详情(); }

void JiaZuManager::关闭家族成员详情界面显示() {
    if (ui::Node* screen = 详情界面(g.jiaZuData.获取家族成员关系序号(预操作家族成员号))) screen->hide();
    生成家族成员列表();
}

void JiaZuManager::控制家族成员更名界面显示() {
    if (!家族成员更名界面->visible()) return 家族成员更名界面->show();
    家族成员更名界面->hide();
    刷新家族成员详情界面显示();
}

// The name is read once, at the press, and the prompt holds it with the member it is for.
void JiaZuManager::家族成员更名_更名() {
    g.tiShiManager.询问("您确定要更改其名称吗？这将花费白银*1两！",
                        操作{"家族成员更名_更名",
                             {预操作家族成员号},
                             std::string(GameUIManager::整理名字输入(*家族成员更名输入框))});
}

void JiaZuManager::家族成员更名_更名逻辑(int32_t 成员号, const std::string& 名称) {
    auto& p = g.playerData;
    if (p.获取玩家白银() <= 0) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(1);
    g.jiaZuData.设置家族成员名称(成员号, 名称);
    g.gameUIManager.弹出提示("更名完成！");
}

int32_t JiaZuManager::主要房产容纳上限() const {
    const auto& f = g.fangChanData;
    return f.获取房产容纳上限(f.获取房产等级(g.jiaZuData.获取家族主要房产序号()));
}

void JiaZuManager::控制家族详情界面显示() {
    if (家族详情界面->visible()) {
        家族详情界面->hide();
        生成家族成员列表();
        return;
    }
    刷新家族详情界面UI显示();
    家族详情界面->show();
}

void JiaZuManager::刷新家族详情界面UI显示() {
    const auto& d = g.jiaZuData;
    家族详情_存世年份显示->setText(
        text::连接("家族存世\r\n<color=blue>", d.获取家族存世年份(), "</color>年"));
    家族详情_家族等级显示->setText(
        text::连接("家族级别：<color=blue>", JiaZuData::返回家族等级名称(d.获取家族等级()), "</color>"));
    家族详情_粮食消耗显示->setText(
        text::连接("预计粮食消耗\r\n<color=blue>", d.获取家族每月耗粮斤数(), "</color>斤/月"));
    家族详情_剩余粮食显示->setText(
        text::连接("剩余粮食\r\n<color=blue>", g.playerData.获取玩家粮食(), "</color>斤"));
    家族详情_房产容纳显示->setText(text::连接("主要房产容纳\r\n<color=blue>", d.获取家族需容纳成员人数(),
                                              "</color>/<color=blue>", 主要房产容纳上限(), "</color>"));
    家族详情_自动培养显示->setText(
        text::连接("当前可否培养\r\n<color=blue>", JiaZuData::返回家族可否培养状态名称(d.获取可否培养状态()),
                   "</color>\r\n自动培养状态\r\n<color=blue>",
                   JiaZuData::返回自动培养状态名称(d.获取自动培养状态()), "</color>"));
}

void JiaZuManager::控制家族世系界面显示() {
    if (家族世系界面->visible()) {
        家族世系界面->hide();
        销毁家族世系列表();
        return;
    }
    生成家族世系列表();
    家族世系界面->show();
}

void JiaZuManager::生成家族世系列表() {
    销毁家族世系列表();
    for (const auto& e : g.jiaZuData.家族世系列表) {
        auto& row = g.tree.instantiate(*家族世系信息条预制体, *家族世系列表父物体);
        auto& button = NoItem::挂接(row, e.世系, g.gameUIManager.统一序号);
        button.child(0).setText(text::连接("第<color=blue>", e.世系, "</color>代"));
        button.child(1).setText(e.姓名);
        button.child(2).setText(text::连接(text::蓝开, e.终年, "</color>岁"));
        button.addAction([this] { 控制家族世系详情界面显示(); });
    }
    家族世系界面_空列表提示->setVisible(g.jiaZuData.家族世系列表.empty());
}

void JiaZuManager::销毁家族世系列表() { g.tree.destroyChildren(*家族世系列表父物体); }

void JiaZuManager::控制家族世系详情界面显示() {
    预操作家族世系号 = g.gameUIManager.统一序号;
    if (家族世系详情界面->visible()) return 家族世系详情界面->hide();
    刷新家族世系详情界面UI显示();
    家族世系详情界面->show();
}

void JiaZuManager::刷新家族世系详情界面UI显示() {
    const auto& d = g.jiaZuData;
    const int32_t 世系 = 预操作家族世系号;
    家族世系详情界面内容显示->setText(text::连接(
        "世系：第<color=blue>", d.获取家族世系代数(世系), "</color>代\r\n姓名：<color=blue>",
        d.获取家族世系姓名(世系), "</color>\r\n出生年月：<color=blue>", d.获取家族世系出生年份(世系),
        "</color>年<color=blue>", d.获取家族世系出生月份(世系), "</color>月\r\n逝世年月：<color=blue>",
        d.获取家族世系逝世年份(世系), "</color>年<color=blue>", d.获取家族世系逝世月份(世系),
        "</color>月\r\n终年：<color=blue>", d.获取家族世系终年(世系), "</color>岁"));
}

void JiaZuManager::家族世系详情_查看生平() {
    g.gameUIManager.系统提示("生平", g.jiaZuData.获取家族世系生平介绍(预操作家族世系号));
}
