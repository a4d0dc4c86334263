#include "office/SuiJiShiJianManager.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "office/GuanZhiManager.h"
#include "office/GuoJiaManager.h"

namespace {

// The county's store a request draws on, with the notice when it holds too little.
struct 储备 {
    int64_t (GuanZhiData::*取)() const;
    void (GuanZhiData::*存)(int64_t);
    std::string_view 不足;
};
constexpr 储备 官库{&GuanZhiData::获取官职府库储银, &GuanZhiData::设置官职府库储银, "官库白银不足！"};
constexpr 储备 粮仓{&GuanZhiData::获取官职府库储粮, &GuanZhiData::设置官职府库储粮, "粮仓粮食不足！"};

bool 储备足够(Game& g, const 储备& s, int64_t 数额) {
    if ((g.guanZhiData.*s.取)() >= 数额) return true;
    g.gameUIManager.弹出提示(s.不足);
    return false;
}

void 支取(Game& g, const 储备& s, int64_t 数额) {
    auto& c = g.guanZhiData;
    (c.*s.存)((c.*s.取)() - 数额);
}

}  // namespace

// Each event by its number: its dialog and its choices. A choice is the operation 随机事件_选项
// {event, choice}; its check refuses what the county cannot pay, and the dialog then stays open.
struct SuiJiShiJianManager::选项项 {
    std::string_view 文字;
    bool (*检查)(const SuiJiShiJianManager&) = nullptr;
    void (*执行)(SuiJiShiJianManager&) = nullptr;
};

struct SuiJiShiJianManager::事件项 {
    int32_t 号;
    std::string_view 标题;
    std::string_view 内容;
    std::array<选项项, 2> 选项;
};

void SuiJiShiJianManager::构建模板(ui::Node& canvas) {
    系统画布 = &canvas;
    // A choice of an event's dialog: {event, choice 1 or 2}, from the dialog's buttons 随机事件_选项N.
    g.caoZuoTai.登记(
        "随机事件_选项",
        [this](const 操作& op) {
            const 选项项* o = 查找选项(op);
            g.zhangBenData.按来源(账目来源::随机事件, [this, o] { o->执行(*this); });
        },
        [this](const 操作& op) {
            const 选项项* o = 查找选项(op);
            return o && (!o->检查 || o->检查(*this));
        });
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

const SuiJiShiJianManager::事件项* SuiJiShiJianManager::查找事件(int32_t 号) {
    using M = SuiJiShiJianManager;
    static const std::array<事件项, 8> 表 = {{
        {2,
         "朝廷问责",
         "经朝廷调查，你冤枉廉洁官员，政绩值-20%！",
         {{{"臣知罪！", nullptr, [](M& m) { m.问责逻辑(); }}}}},
        {3,
         "朝廷问责",
         "经朝廷调查，你漏捉贪腐官员，政绩值-20%！",
         {{{"臣知罪！", nullptr, [](M& m) { m.问责逻辑(); }}}}},
        {4,
         "通融",
         "当地官员塞给您一袋白银意欲通融！",
         {{{"秉公执法", nullptr,
            [](M& m) {
                auto& p = m.g.playerData;
                int32_t 增加 = m.g.services.random.range32(30, 51);
                p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 增加));
                m.g.gameUIManager.系统提示(text::连接("捉拿完成，已押送至刑部！政绩值+", 增加));
                m.g.guanZhiManager.刷新有官职界面UI显示();
                m.结束事件();
            }},
           {"下不为例", nullptr,
            [](M& m) {
                m.g.playerData.增加玩家白银(m.g.services.random.range(20, 41));
                m.g.guanZhiManager.刷新有官职界面UI显示();
                m.结束事件();
            }}}}},
        {5,
         "查处",
         "你发现此地官员有贪腐现象！",
         {{{"严查处理", nullptr, [](M& m) { m.奖惩(3000, 0, 1, "你选择了严查处理！官库白银+3000 民心+1"); }},
           {"不作处理", nullptr, [](M& m) { m.奖惩(0, 5000, -3, "你选择了不作处理！铜钱+5000 民心-3"); }}}}},
        {6,
         "检举",
         "有百姓向你揭发此地官员加收杂税！",
         {{{"严查处理", nullptr, [](M& m) { m.奖惩(1000, 0, 1, "你选择了严查处理！官库白银+1000 民心+1"); }},
           {"不作处理", nullptr, [](M& m) { m.奖惩(0, 1000, -3, "你选择了不作处理！铜钱+1000 民心-3"); }}}}},
        {7,
         "修缮",
         "有百姓向你请求拨款修缮村庄，此次拨款需花费官库白银3万两！",
         {{{"同意请求", [](const M& m) { return 储备足够(m.g, 官库, 30000); },
            [](M& m) {
                支取(m.g, 官库, 30000);
                m.奖惩(0, 0, 3, "你选择了同意请求！官库白银-30000 民心+3");
            }},
           {"拒绝请求", nullptr, [](M& m) { m.奖惩(0, 0, -1, "你选择了拒绝请求！民心-1"); }}}}},
        {8,
         "放粮",
         "有百姓向你请求为受灾地方开仓放粮，此次放粮需调拨粮仓粮食5万斤！",
         {{{"同意请求", [](const M& m) { return 储备足够(m.g, 粮仓, 50000); },
            [](M& m) {
                支取(m.g, 粮仓, 50000);
                m.奖惩(0, 0, 3, "你选择了同意请求！粮仓粮食-50000 民心+3");
            }},
           {"拒绝请求", nullptr, [](M& m) { m.奖惩(0, 0, -1, "你选择了拒绝请求！民心-1"); }}}}},
        {9,
         "朝会",
         "皇帝在朝会所颁布的圣旨内容存在一些错误。",
         {{{"直言纠正", nullptr,
            [](M& m) {
                auto& c = m.g.guoJiaData;
                c.设置国家皇帝信任值(num::饱和加(c.获取国家皇帝信任值(), 5));  // the setter stops it at 100
                m.结束事件();
                m.g.gameUIManager.系统提示("皇帝龙颜大悦，夸奖你敢于直言！皇帝信任值+5");
            }},
           {"还是算了", nullptr, [](M& m) { m.结束事件(); }}}}},
    }};
    for (const auto& e : 表) {
        if (e.号 == 号) return &e;
    }
    return nullptr;
}

const SuiJiShiJianManager::选项项* SuiJiShiJianManager::查找选项(const 操作& op) {
    const 事件项* e = 查找事件(op.序号(0));
    const int64_t i = op.参数(1) - 1;
    if (!e || i < 0 || i >= static_cast<int64_t>(e->选项.size())) return nullptr;
    const 选项项& o = e->选项[static_cast<size_t>(i)];
    return o.执行 ? &o : nullptr;
}

void SuiJiShiJianManager::打开事件(int32_t 号) {
    const 事件项* e = 查找事件(号);
    if (!e) return;
    const auto 选择 = [this, 号](int32_t 选项号) -> ui::Action {
        return [this, 号, 选项号] { g.caoZuoTai.提交(操作{"随机事件_选项", {号, 选项号}}); };
    };
    触发随机事件(e->标题, e->内容, e->选项[0].文字, e->选项[1].文字, "", "", 选择(1),
                 e->选项[1].执行 ? 选择(2) : ui::Action{});
}

void SuiJiShiJianManager::事件2_问责冤案() { 打开事件(2); }
void SuiJiShiJianManager::事件3_问责漏查() { 打开事件(3); }
void SuiJiShiJianManager::事件4_巡视通融() { 打开事件(4); }
void SuiJiShiJianManager::事件5_官府查处() { 打开事件(5); }
void SuiJiShiJianManager::事件6_街市检举() { 打开事件(6); }
void SuiJiShiJianManager::事件7_修缮村庄() { 打开事件(7); }
void SuiJiShiJianManager::事件8_开仓放粮() { 打开事件(8); }
void SuiJiShiJianManager::事件9_指责皇帝() { 打开事件(9); }

// --- their choices ---------------------------------------------------------------------------------

void SuiJiShiJianManager::问责逻辑() {
    auto& p = g.playerData;
    int32_t 政绩 = p.获取玩家政绩值();
    p.设置玩家政绩值(num::饱和减(政绩, static_cast<int32_t>(static_cast<float>(政绩) * 0.2f)));
    g.guanZhiManager.刷新有官职界面UI显示();
    结束事件();
}

void SuiJiShiJianManager::奖惩(int64_t 官银, int64_t 铜钱, int32_t 民心, std::string_view 提示) {
    if (官银) {
        auto& c = g.guanZhiData;
        c.设置官职府库储银(num::饱和加<int64_t>(c.获取官职府库储银(), 官银));
    }
    if (铜钱) g.playerData.增加玩家铜钱(铜钱);
    增加民心(民心);
    结束事件();
    g.gameUIManager.系统提示(提示);
}
