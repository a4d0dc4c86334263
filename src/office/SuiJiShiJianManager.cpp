#include "office/SuiJiShiJianManager.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"

void SuiJiShiJianManager::构建模板(ui::Node& canvas) {
    系统画布 = &canvas;
    随机事件模板 = &canvas.templ("随机事件模板", ui::Role::Dialog);
    随机事件模板->label("随机事件_标题");
    随机事件模板->label("随机事件_内容");
    for (const char* name : {"随机事件_选项1", "随机事件_选项2", "随机事件_选项3", "随机事件_选项4"}) {
        随机事件模板->button(name, "").label(std::string(name) + "_内容");
    }
}

void SuiJiShiJianManager::触发随机事件(std::string_view 标题, std::string_view 内容,
                                       std::string_view 选项1内容, std::string_view 选项2内容,
                                       std::string_view 选项3内容, std::string_view 选项4内容,
                                       ui::Action 选项1方法, ui::Action 选项2方法, ui::Action 选项3方法,
                                       ui::Action 选项4方法) {
    auto& dialog = g.tree.instantiate(*随机事件模板, *系统画布);
    dialog.setName("随机事件模板");
    std::array<ui::Node*, 4> 选项;
    for (size_t i = 0; i < 选项.size(); ++i) {
        选项[i] = &dialog.child(2 + i);
        选项[i]->hide();
        选项[i]->clearActions();
    }
    dialog.child(0).setText(标题);
    dialog.child(1).setText(内容);
    const std::array<std::string_view, 4> 内容表 = {选项1内容, 选项2内容, 选项3内容, 选项4内容};
    std::array<ui::Action, 4> 方法表 = {std::move(选项1方法), std::move(选项2方法), std::move(选项3方法),
                                        std::move(选项4方法)};
    for (size_t i = 0; i < 选项.size(); ++i) {
        if (内容表[i].empty()) continue;
        选项[i]->show();
        选项[i]->child(0).setText(内容表[i]);
        if (方法表[i])
            选项[i]->addAction(
                [this, f = std::move(方法表[i])] { g.zhangBenData.按来源(账目来源::随机事件, f); });
    }
}

void SuiJiShiJianManager::关闭随机事件() {
    // The newest dialog is the one on top, the only one the player can reach.
    ui::Node* newest = nullptr;
    for (auto& c : 系统画布->children()) {
        if (c->kind() != ui::Kind::Template && c->name() == "随机事件模板") newest = c.get();
    }
    if (newest) g.tree.destroy(newest->id());
    g.guanZhiManager.刷新有官职界面UI显示();
    g.guoJiaManager.刷新朝廷界面UI显示();
}

void SuiJiShiJianManager::结束事件() {
    关闭随机事件();
    g.gameUIManager.弹出提示("事件结束！");
}

void SuiJiShiJianManager::增加民心(int32_t 数值) {
    // Left unclamped here: the county's monthly rules bound the support.
    auto& c = g.guanZhiData;
    c.设置官职民心值(num::饱和加(c.获取官职民心值(), 数值));
}

// --- the events ------------------------------------------------------------------------------------

void SuiJiShiJianManager::事件2_问责冤案() {
    触发随机事件("朝廷问责", "经朝廷调查，你冤枉廉洁官员，政绩值-20%！", "臣知罪！", "", "", "",
                 [this] { 事件2_选项1逻辑(); });
}

void SuiJiShiJianManager::事件3_问责漏查() {
    触发随机事件("朝廷问责", "经朝廷调查，你漏捉贪腐官员，政绩值-20%！", "臣知罪！", "", "", "",
                 [this] { 事件3_选项1逻辑(); });
}

void SuiJiShiJianManager::事件4_巡视通融() {
    触发随机事件(
        "通融", "当地官员塞给您一袋白银意欲通融！", "秉公执法", "下不为例", "", "",
        [this] { 事件4_选项1逻辑(); }, [this] { 事件4_选项2逻辑(); });
}

void SuiJiShiJianManager::事件5_官府查处() {
    触发随机事件(
        "查处", "你发现此地官员有贪腐现象！", "严查处理", "不作处理", "", "", [this] { 事件5_选项1逻辑(); },
        [this] { 事件5_选项2逻辑(); });
}

void SuiJiShiJianManager::事件6_街市检举() {
    触发随机事件(
        "检举", "有百姓向你揭发此地官员加收杂税！", "严查处理", "不作处理", "", "",
        [this] { 事件6_选项1逻辑(); }, [this] { 事件6_选项2逻辑(); });
}

void SuiJiShiJianManager::事件7_修缮村庄() {
    触发随机事件(
        "修缮", "有百姓向你请求拨款修缮村庄，此次拨款需花费官库白银3万两！", "同意请求", "拒绝请求", "", "",
        [this] { 事件7_选项1逻辑(); }, [this] { 事件7_选项2逻辑(); });
}

void SuiJiShiJianManager::事件8_开仓放粮() {
    触发随机事件(
        "放粮", "有百姓向你请求为受灾地方开仓放粮，此次放粮需调拨粮仓粮食5万斤！", "同意请求", "拒绝请求", "",
        "", [this] { 事件8_选项1逻辑(); }, [this] { 事件8_选项2逻辑(); });
}

void SuiJiShiJianManager::事件9_指责皇帝() {
    触发随机事件(
        "朝会", "皇帝在朝会所颁布的圣旨内容存在一些错误。", "直言纠正", "还是算了", "", "",
        [this] { 事件9_选项1逻辑(); }, [this] { 事件9_选项2逻辑(); });
}

// --- their choices ---------------------------------------------------------------------------------

void SuiJiShiJianManager::问责逻辑() {
    auto& p = g.playerData;
    int32_t 政绩 = p.获取玩家政绩值();
    p.设置玩家政绩值(num::饱和减(政绩, static_cast<int32_t>(static_cast<float>(政绩) * 0.2f)));
    g.guanZhiManager.刷新有官职界面UI显示();
    结束事件();
}

void SuiJiShiJianManager::事件2_选项1逻辑() { 问责逻辑(); }
void SuiJiShiJianManager::事件3_选项1逻辑() { 问责逻辑(); }

void SuiJiShiJianManager::事件4_选项1逻辑() {
    auto& p = g.playerData;
    int32_t 增加 = g.services.random.range32(30, 51);
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 增加));
    g.gameUIManager.系统提示(text::连接("捉拿完成，已押送至刑部！政绩值+", 增加));
    g.guanZhiManager.刷新有官职界面UI显示();
    结束事件();
}

void SuiJiShiJianManager::事件4_选项2逻辑() {
    g.playerData.增加玩家白银(g.services.random.range(20, 41));
    g.guanZhiManager.刷新有官职界面UI显示();
    结束事件();
}

void SuiJiShiJianManager::事件5_选项1逻辑() {
    auto& c = g.guanZhiData;
    c.设置官职府库储银(num::饱和加<int64_t>(c.获取官职府库储银(), 3000));
    增加民心(1);
    结束事件();
    g.gameUIManager.系统提示("你选择了严查处理！官库白银+3000 民心+1");
}

void SuiJiShiJianManager::事件5_选项2逻辑() {
    g.playerData.增加玩家铜钱(5000);
    增加民心(-3);
    结束事件();
    g.gameUIManager.系统提示("你选择了不作处理！铜钱+5000 民心-3");
}

void SuiJiShiJianManager::事件6_选项1逻辑() {
    auto& c = g.guanZhiData;
    c.设置官职府库储银(num::饱和加<int64_t>(c.获取官职府库储银(), 1000));
    增加民心(1);
    结束事件();
    g.gameUIManager.系统提示("你选择了严查处理！官库白银+1000 民心+1");
}

void SuiJiShiJianManager::事件6_选项2逻辑() {
    g.playerData.增加玩家铜钱(1000);
    增加民心(-3);
    结束事件();
    g.gameUIManager.系统提示("你选择了不作处理！铜钱+1000 民心-3");
}

void SuiJiShiJianManager::事件7_选项1逻辑() {
    auto& c = g.guanZhiData;
    // The dialog stays open, so the player can still refuse.
    if (c.获取官职府库储银() < 30000) return g.gameUIManager.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 30000);
    增加民心(3);
    结束事件();
    g.gameUIManager.系统提示("你选择了同意请求！官库白银-30000 民心+3");
}

void SuiJiShiJianManager::事件7_选项2逻辑() {
    增加民心(-1);
    结束事件();
    g.gameUIManager.系统提示("你选择了拒绝请求！民心-1");
}

void SuiJiShiJianManager::事件8_选项1逻辑() {
    auto& c = g.guanZhiData;
    if (c.获取官职府库储粮() < 50000) return g.gameUIManager.弹出提示("粮仓粮食不足！");
    c.设置官职府库储粮(c.获取官职府库储粮() - 50000);
    增加民心(3);
    结束事件();
    g.gameUIManager.系统提示("你选择了同意请求！粮仓粮食-50000 民心+3");
}

void SuiJiShiJianManager::事件8_选项2逻辑() {
    增加民心(-1);
    结束事件();
    g.gameUIManager.系统提示("你选择了拒绝请求！民心-1");
}

void SuiJiShiJianManager::事件9_选项1逻辑() {
    auto& c = g.guoJiaData;
    c.设置国家皇帝信任值(num::饱和加(c.获取国家皇帝信任值(), 5));  // the setter stops it at 100
    结束事件();
    g.gameUIManager.系统提示("皇帝龙颜大悦，夸奖你敢于直言！皇帝信任值+5");
}

void SuiJiShiJianManager::事件9_选项2逻辑() { 结束事件(); }
