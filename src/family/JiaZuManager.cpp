#include "family/JiaZuManager.h"

#include <array>
#include <optional>
#include <utility>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "ui/Headings.h"

namespace {

constexpr int32_t 子 = 4;
constexpr int32_t 女 = 5;
constexpr int32_t 成年岁数 = 18;

// A son who may still be trained: alive, not yet of age past eighteen, not married a full year.
bool 可培养(const 家族成员属性& m) {
    return m.状态 && m.关系序号 == 子 && m.年龄 <= 成年岁数 && m.成婚年份 <= 0;
}

}  // namespace

std::optional<std::pair<int32_t, int32_t>> JiaZuManager::培养点数范围(int32_t 家族等级) {
    switch (家族等级) {
        case 1:
            return std::pair{4, 6};
        case 2:
            return std::pair{8, 11};
        case 3:
            return std::pair{13, 16};
        case 4:
            return std::pair{18, 21};
        default:
            return std::nullopt;
    }
}

bool JiaZuManager::正月() const { return g.timeData.获取月() == 1; }

void JiaZuManager::家族成员孕产逻辑() {
    auto& d = g.jiaZuData;
    // A mother who has died (or is gone from the list) carries no child to term.
    std::erase_if(d.怀孕列表, [&d](const 怀孕数据属性& h) { return !d.获取家族成员状态(h.怀孕者序号); });

    for (size_t i = 0; i < d.怀孕列表.size();) {
        auto& h = d.怀孕列表[i];
        h.怀孕剩余期限 = num::饱和减(h.怀孕剩余期限, 1);
        if (h.怀孕剩余期限 > 0) {
            ++i;
            continue;
        }
        const int32_t 性别 = h.怀孕者性别序号;
        d.怀孕列表.erase(d.怀孕列表.begin() + static_cast<std::ptrdiff_t>(i));
        if (性别 == 1) {
            诞生子嗣(子);
        } else if (性别 == 2) {
            诞生子嗣(女);
        }
    }
}

void JiaZuManager::诞生子嗣(int32_t 关系序号) {
    auto& d = g.jiaZuData;
    auto& r = g.services.random;
    const bool 儿子 = 关系序号 == 子;
    const auto 名 = 儿子 ? d.返回随机男名() : d.返回随机女名();
    const int32_t 生命值 = r.range32(900, 1080);
    d.新增家族成员(g.playerData.获取玩家姓氏(), 名, 0, 生命值, 0, 0, 0, 0, 0, 100, 关系序号,
                   g.timeData.获取年(), g.timeData.获取月());
    g.gameUIManager.新增日志(儿子 ? "家族通知：您的子嗣诞生了。" : "家族通知：您的女儿诞生了。");
    g.playerData.新增生平(儿子 ? "你的儿子诞生了！" : "你的女儿诞生了！");
    g.events.发生(事件类型::子嗣诞生, 关系序号, d.家族成员列表.back().序号);
}

void JiaZuManager::家族成员成婚年份增长逻辑() {
    if (!正月()) return;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态 && m.成婚状态) m.成婚年份 = num::饱和加(m.成婚年份, 1);
    }
}

void JiaZuManager::家族存世年份增长逻辑() {
    if (!正月()) return;
    auto& d = g.jiaZuData;
    d.设置家族存世年份(num::饱和加(d.获取家族存世年份(), 1));
}

void JiaZuManager::家族可培养状态恢复逻辑() {
    if (!正月()) return;
    g.jiaZuData.设置可否培养状态(true);
}

void JiaZuManager::培养子嗣() {
    auto& d = g.jiaZuData;
    const auto 范围 = 培养点数范围(d.获取家族等级());
    if (!范围) return;
    for (auto& m : d.家族成员列表) {
        if (可培养(m)) m.能力值 = num::饱和加(m.能力值, g.services.random.range32(范围->first, 范围->second));
    }
}

void JiaZuManager::家族自动培养子嗣逻辑() {
    auto& d = g.jiaZuData;
    if (!d.获取自动培养状态() || !d.获取可否培养状态()) return;
    培养子嗣();
    // One run a year, whether or not there was a son to train.
    d.设置可否培养状态(false);
}

void JiaZuManager::家族成年子嗣能力值转化逻辑() {
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (!m.状态 || m.关系序号 != 子 || m.年龄 < 成年岁数 || m.能力值 < 1) continue;
        // Every four points make one point of each skill; the remainder is lost.
        const int32_t q = m.能力值 / 4;
        m.政治能力 = num::饱和加(m.政治能力, q);
        m.商业能力 = num::饱和加(m.商业能力, q);
        m.处世能力 = num::饱和加(m.处世能力, q);
        m.农业能力 = num::饱和加(m.农业能力, q);
        m.能力值 = 0;
    }
}

void JiaZuManager::家族成员年龄增长逻辑() {
    if (!正月()) return;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态) m.年龄 = num::饱和加(m.年龄, 1);
    }
}

void JiaZuManager::家族成员生命值降低逻辑() {
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态) m.生命值 = num::饱和减(m.生命值, 1);
    }
}

void JiaZuManager::家族成员耗粮逻辑() {
    auto& p = g.playerData;
    const int64_t 需要 = g.jiaZuData.获取家族每月耗粮斤数();
    if (p.获取玩家粮食() >= 需要) {
        p.设置玩家粮食(p.获取玩家粮食() - 需要);
        return;
    }
    // Not enough for the month: nothing is eaten, and the whole household goes hungry.
    auto& r = g.services.random;
    p.扣除玩家健康值(r.range32(12, 16));
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (JiaZuData::属于户内(m)) m.健康值 = num::饱和减(m.健康值, r.range32(8, 16));
    }
    g.gameUIManager.新增日志(
        text::连接("家族通知：您的粮食不足！您与部分家族成员的健康值正在大幅下降，请您及时前往粮铺购买足够的"
                   "粮食！(目前每月粮"
                   "食消耗约<color=blue>",
                   需要, "</color>斤)"));
    g.events.发生(事件类型::家族断粮);
}

void JiaZuManager::家族成员逝世检测逻辑() {
    const auto& t = g.timeData;
    for (auto& m : g.jiaZuData.家族成员列表) {
        if (!m.状态 || (m.生命值 > 0 && m.健康值 > 0)) continue;
        m.状态 = false;
        m.生命值 = 0;
        m.健康值 = 0;
        m.逝世年份 = t.获取年();
        m.逝世月份 = t.获取月();
        const auto 关系 = JiaZuData::返回家族成员关系名称(m.关系序号);
        g.gameUIManager.新增日志(text::连接("家族通知：【<color=blue>", 关系, "</color>】<color=blue>",
                                            m.姓氏, m.名称, "</color>于(", t.获取年号(), "<color=blue>",
                                            t.获取纪年(), "</color>年)<color=blue>", t.获取年(),
                                            "</color>年<color=blue>", t.获取月(),
                                            "</color>月逝世，终年<color=blue>", m.年龄, "</color>岁！"));
        g.playerData.扣除玩家心情值(g.services.random.range32(10, 21));
        g.playerData.新增生平(text::连接("【", 关系, "】", m.姓氏, m.名称, "逝世，终年", m.年龄, "岁！"));
        g.events.发生(事件类型::成员逝世, m.年龄, m.序号);
    }
}

// --- screens -------------------------------------------------------------------------------------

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
    if (关系 == 3) text::追加(t, "</color>\r\n魅力值：<color=blue>", d.获取家族成员魅力值(id));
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

void JiaZuManager::家族成员更名_更名() {
    if (家族成员更名输入框->text().empty()) return g.gameUIManager.弹出提示("请输入名称！");
    g.tiShiManager.打开提示("您确定要更改其名称吗？这将花费白银*1两！", [this] { 家族成员更名_更名逻辑(); });
}

void JiaZuManager::家族成员更名_更名逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::家族);
    auto& p = g.playerData;
    if (p.获取玩家白银() <= 0) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(1);
    g.jiaZuData.设置家族成员名称(预操作家族成员号, 家族成员更名输入框->text());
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

// --- family actions --------------------------------------------------------------------------------

void JiaZuManager::家族详情_传承() {
    auto& ui = g.gameUIManager;
    const auto& d = g.jiaZuData;
    if (g.playerData.获取玩家健康值() < 30) return ui.弹出提示("您的健康值不可低于30！");
    if (d.获取怀孕者序号存在状态(预操作家族成员号)) return ui.弹出提示("对方已有身孕！");
    if (主要房产容纳上限() < num::饱和加(d.获取家族需容纳成员人数(), 1))
        return ui.弹出提示("您的房产无法容纳这么多人！");
    g.tiShiManager.打开提示("您确定要传承吗？传承有几率使对方怀有身孕，每次传承将降低健康值2-3点！",
                            [this] { 家族详情_传承逻辑(); });
}

void JiaZuManager::家族详情_传承逻辑() {
    auto& random = g.services.random;
    if (random.range32(0, 6) == 0) g.jiaZuData.新增怀孕(预操作家族成员号, random.range32(1, 3), 10);
    g.playerData.扣除玩家健康值(random.range32(2, 4));
    g.gameUIManager.弹出提示("传承完成！");
}

void JiaZuManager::家族详情界面_提升等级() {
    const int32_t 等级 = g.jiaZuData.获取家族等级();
    if (等级 >= 4) return g.gameUIManager.弹出提示("家族已达到最高级别！");
    g.tiShiManager.打开提示(text::连接("您确定要花费白银<color=blue>", JiaZuData::获取家族等级升级费用(等级),
                                       "</color>两提升家族级别吗？家族级别越高，培养子嗣获得的能力值越多。"),
                            [this] { 家族详情界面_提示等级逻辑(); });
}

void JiaZuManager::家族详情界面_提示等级逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::家族);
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
    g.tiShiManager.打开提示(text::连接("您确定要花费铜钱<color=blue>", 一键医治费用(),
                                       "</color>文一键医治家族成员健康值吗？(不含玩家)"),
                            [this] { 家族详情界面_一键医治逻辑(); });
}

void JiaZuManager::家族详情界面_一键医治逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::家族);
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
    auto& ui = g.gameUIManager;
    if (!g.jiaZuData.获取可否培养状态()) return ui.弹出提示("每年仅可培养一次！");
    const int32_t 人数 = 可培养子嗣数();
    const int64_t 费用 = int64_t{人数} * 50;
    if (费用 <= 0) return ui.弹出提示("没有符合条件的子嗣可培养！");
    g.tiShiManager.打开提示(text::连接("你确定要花费铜钱<color=blue>", 费用, "</color>文培养<color=blue>",
                                       人数, "</color>名子嗣吗？"),
                            [this] { 家族详情界面_一键培养逻辑(); });
}

void JiaZuManager::家族详情界面_一键培养逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::家族);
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
    auto& d = g.jiaZuData;
    if (!d.获取自动培养权限()) {
        return g.tiShiManager.打开提示("您确定要通过观看广告获取自动培养权限吗？自动培养可免除培养费用！",
                                       [this] { 获取自动培养权限逻辑(); });
    }
    const bool 开 = !d.获取自动培养状态();
    d.设置自动培养状态(开);
    g.gameUIManager.弹出提示(开 ? "自动培养已开启！" : "自动培养已关闭！");
    刷新家族详情界面UI显示();
}

void JiaZuManager::获取自动培养权限逻辑() { g.rewardManager.SetID(12); }
