#include "economy/FangChanManager.h"

#include <array>
#include <string>
#include <vector>

#include "core/CaoZuoTai.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "ui/Headings.h"

namespace {

constexpr int32_t 一年租期 = 12;
constexpr int64_t 设置主要房产费用 = 200;

// A place drop-down: the first entry, then the places in id order, so an entry's index is its place id.
std::vector<std::string> 地方选项(std::string_view 首项) {
    std::vector<std::string> 选项 = {std::string(首项)};
    for (auto 名称 : DiFangData::地方名称表()) 选项.emplace_back(名称);
    return 选项;
}

}  // namespace

void FangChanManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制房产界面显示", "房产", [this] { 控制房产界面显示(); });
    构建房产界面(root);
    构建房产购买界面(root);
    构建房产详情界面(root);
}

namespace {
constexpr std::array<std::string_view, 4> 房产表头 = {"序号", "所在地", "等级", "状态"};
}  // namespace

void FangChanManager::构建房产界面(ui::Node& root) {
    房产界面 = &root.screen("房产界面", "我的房产");
    房产界面_主要房产序号显示 = &房产界面->label("房产界面_主要房产序号显示");
    房产界面->button("打开主要房产", "查看主要房产", [this] { 打开主要房产(); });
    房产列表地方选择框 = &房产界面->dropdown("房产列表地方选择框", 地方选项("全部地方"));
    房产列表地方选择框->addAction([this] { 房产界面_切换地方(); });
    房产界面_空列表提示 = &房产界面->label("房产界面_空列表提示", "所选地方没有您的房产。");
    ui::headingRow(*房产界面, "房产列表父物体", 房产表头);
    房产列表父物体 = &房产界面->list("房产列表父物体");
    房产信息条预制体 = &房产界面->templ("房产信息条预制体", ui::Role::Row);
    auto& 条 = 房产信息条预制体->button("控制房产详情界面显示", "");
    条.label("房产信息条_序号");
    条.label("房产信息条_所在地");
    条.label("房产信息条_等级");
    条.label("房产信息条_状态");
    房产界面->button("控制房产购买界面显示", "购买房产", [this] { 控制房产购买界面显示(); });
    房产界面->button("控制房产界面显示", "关闭", [this] { 控制房产界面显示(); });
}

void FangChanManager::构建房产购买界面(ui::Node& root) {
    房产购买界面 = &root.screen("房产购买界面", "购买房产");
    房产购买界面->label("房产购买界面_说明",
                        "简陋房屋：白银<color=blue>20</color>两，可容纳<color=blue>6</color>人\r\n"
                        "普通房屋：白银<color=blue>50</color>两，可容纳<color=blue>20</color>人\r\n"
                        "豪华房屋：白银<color=blue>100</color>两，可容纳<color=blue>50</color>人");
    房产购买_地方选择框 = &房产购买界面->dropdown("房产购买_地方选择框", 地方选项("请选择房产所在地"));
    std::vector<std::string> 等级 = {"请选择房产等级"};
    for (int32_t i = 1; i <= 3; ++i) 等级.emplace_back(FangChanData::返回房产等级名称(i));
    房产购买_等级选择框 = &房产购买界面->dropdown("房产购买_等级选择框", std::move(等级));
    g.caoZuoTai.登记(
        "房产购买_购买", [this](const 操作& op) { 房产购买_购买逻辑(op.序号(0), op.序号(1)); },
        [this](const 操作& op) { return 房产购买_购买检查(op); });
    房产购买界面->button("房产购买_购买", "购买", [this] { 房产购买_购买(); });
    房产购买界面->button("控制房产购买界面显示", "返回", [this] { 控制房产购买界面显示(); });
}

void FangChanManager::构建房产详情界面(ui::Node& root) {
    房产详情界面 = &root.screen("房产详情界面", "房产详情");
    房产详情内容显示 = &房产详情界面->label("房产详情内容显示");
    auto& t = g.caoZuoTai;
    t.登记(
        "房产详情_出租", [this](const 操作& op) { 房产详情_出租逻辑(op.序号()); },
        [this](const 操作& op) { return 房产详情_出租检查(op); });
    t.登记(
        "房产详情_出售", [this](const 操作& op) { 房产详情_出售逻辑(op.序号()); },
        [this](const 操作& op) { return 房产详情_出售检查(op); });
    t.登记(
        "房产详情_设置主要房产", [this](const 操作& op) { 房产详情_设置主要房产逻辑(op.序号()); },
        [this](const 操作& op) { return 房产详情_设置主要房产检查(op); });
    房产详情界面->button("房产详情_出租", "出租", [this] { 房产详情_出租(); });
    房产详情界面->button("房产详情_出售", "出售", [this] { 房产详情_出售(); });
    房产详情界面->button("房产详情_设置主要房产", "设为主要房产", [this] { 房产详情_设置主要房产(); });
    房产详情界面->button("控制房产详情界面显示", "关闭", [this] { 控制房产详情界面显示(); });
}

bool FangChanManager::是主要房产(int32_t 序号) const { return 序号 == g.jiaZuData.获取家族主要房产序号(); }

// --- the houses list ---------------------------------------------------------------------------------

void FangChanManager::控制房产界面显示() {
    if (房产界面->visible()) {
        房产界面->hide();
        销毁房产列表();
        return;
    }
    房产界面->show();
    生成房产列表();
    刷新房产界面UI显示();
}

void FangChanManager::刷新房产界面UI显示() {
    房产界面_主要房产序号显示->setText(
        text::连接("主要房产序号\r\n<color=blue>", g.jiaZuData.获取家族主要房产序号(), "</color>"));
}

void FangChanManager::生成房产列表() {
    销毁房产列表();
    const int32_t 地方 = 房产列表地方选择框->selected();
    for (const auto& h : g.fangChanData.房产列表) {
        if (地方 != 0 && h.所在地序号 != 地方) continue;
        auto& row = g.tree.instantiate(*房产信息条预制体, *房产列表父物体);
        auto& button = NoItem::挂接(row, h.序号, g.gameUIManager.统一序号);
        button.child(0).setText(text::连接(h.序号));
        button.child(1).setText(g.diFangData.获取地方名称(h.所在地序号));
        button.child(2).setText(FangChanData::返回房产等级名称(h.等级));
        button.child(3).setText(FangChanData::返回房产状态名称(h.租期));
        ui::labelCells(button, 房产表头);
        button.addAction([this] { 控制房产详情界面显示(); });
    }
    房产界面_空列表提示->setVisible(房产列表父物体->childCount() == 0);
}

void FangChanManager::销毁房产列表() { g.tree.destroyChildren(*房产列表父物体); }

void FangChanManager::房产界面_切换地方() { 生成房产列表(); }

void FangChanManager::打开主要房产() {
    预操作房产号 = g.jiaZuData.获取家族主要房产序号();
    房产详情界面->show();
    刷新房产详情界面UI显示();
}

// --- buying ------------------------------------------------------------------------------------------

void FangChanManager::控制房产购买界面显示() {
    if (!房产购买界面->visible()) {
        房产购买界面->show();
        return;
    }
    房产购买界面->hide();
    生成房产列表();
    刷新房产界面UI显示();
}

// The place and the level are taken at the press: the prompt holds them.
void FangChanManager::房产购买_购买() {
    g.tiShiManager.询问(
        "您确定要购买此类型房产吗？请您确认房产所在地以及房产等级无误！",
        操作{"房产购买_购买", {房产购买_地方选择框->selected(), 房产购买_等级选择框->selected()}});
}

bool FangChanManager::房产购买_购买检查(const 操作& op) const {
    auto& ui = g.gameUIManager;
    // Only the drop-downs' entries are choices; their first entries ask to choose.
    const int64_t 地方 = op.参数(0);
    const int64_t 等级 = op.参数(1);
    if (地方 <= 0 || 地方 > static_cast<int64_t>(DiFangData::地方名称表().size()))
        return ui.弹出提示("请选择房产所在地！"), false;
    if (等级 <= 0 || 等级 > 3) return ui.弹出提示("请选择房产等级！"), false;
    return true;
}

void FangChanManager::房产购买_购买逻辑(int32_t 地方, int32_t 等级) {
    const int64_t 价格 = FangChanData::获取房产购买价格(等级);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 价格) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(价格);
    g.fangChanData.新增房产(地方, 等级, 1, 0);
    g.gameUIManager.弹出提示("购买完成！");
    g.events.发生(事件类型::购置房产, 等级);
}

// --- a house's details -------------------------------------------------------------------------------

void FangChanManager::控制房产详情界面显示() {
    预操作房产号 = g.gameUIManager.统一序号;
    if (房产详情界面->visible()) {
        房产详情界面->hide();
        生成房产列表();
        刷新房产界面UI显示();
        return;
    }
    房产详情界面->show();
    刷新房产详情界面UI显示();
}

void FangChanManager::刷新房产详情界面UI显示() {
    const auto& d = g.fangChanData;
    const int32_t id = 预操作房产号;
    const int32_t 等级 = d.获取房产等级(id);
    const int32_t 租期 = d.获取房产租期(id);
    房产详情内容显示->setText(text::连接(
        "房产序号:<color=blue>", id, "</color>\r\n房产等级:<color=blue>",
        FangChanData::返回房产等级名称(等级), "</color>\r\n房产所在地:<color=blue>",
        g.diFangData.获取地方名称(d.获取房产所在地序号(id)), "</color>\r\n房产容纳上限:<color=blue>",
        FangChanData::获取房产容纳上限(等级), "</color>人\r\n房产状态:<color=blue>",
        FangChanData::返回房产状态名称(租期), "</color>\r\n房产租期:", FangChanData::返回房产租期名称(租期),
        "\r\n是否为主要房产:<color=blue>", d.返回房产主要房产状态名称(id), "</color>"));
}

void FangChanManager::房产详情_出售() {
    const int32_t id = 预操作房产号;
    g.tiShiManager.询问(
        text::连接("您确定要出售房产吗？您将获得白银<color=blue>",
                   FangChanData::获取房产出售价格(g.fangChanData.获取房产等级(id)), "</color>两！"),
        操作{"房产详情_出售", {id}});
}

// Selling and letting refuse a house that is let or is the family's main one, each in its own words.
bool FangChanManager::可动房产(int32_t id, const char* 出租中, const char* 主要) const {
    auto& ui = g.gameUIManager;
    if (g.fangChanData.获取房产租期(id) > 0) return ui.弹出提示(出租中), false;
    if (是主要房产(id)) return ui.弹出提示(主要), false;
    return true;
}

bool FangChanManager::房产详情_出售检查(const 操作& op) const {
    return 可动房产(op.序号(), "不可出售租期未结束的房产！", "不可出售家族主要房产！");
}

void FangChanManager::房产详情_出售逻辑(int32_t 房产号) {
    auto& d = g.fangChanData;
    const int64_t 价格 = FangChanData::获取房产出售价格(d.获取房产等级(房产号));
    d.删除房产(房产号);
    g.playerData.增加玩家白银(价格);
    房产详情界面->hide();
    生成房产列表();
    g.gameUIManager.弹出提示("房产出售完成！");
}

void FangChanManager::房产详情_出租() {
    const int32_t 等级 = g.fangChanData.获取房产等级(预操作房产号);
    const int64_t 租税 = FangChanData::获取房产出租租税(等级);
    const int64_t 所得 = FangChanData::获取房产出租价格(等级) - 租税;
    g.tiShiManager.询问(text::连接("您确定要出租房产吗？租期为1年，您将在缴纳租税<color=blue>", 租税,
                                   "</color>文后获得铜钱<color=blue>", 所得, "</color>文！"),
                        操作{"房产详情_出租", {预操作房产号}});
}

bool FangChanManager::房产详情_出租检查(const 操作& op) const {
    return 可动房产(op.序号(), "此房产正在出租！", "不可出租家族主要房产！");
}

void FangChanManager::房产详情_出租逻辑(int32_t 房产号) {
    auto& d = g.fangChanData;
    const int32_t 等级 = d.获取房产等级(房产号);
    // The whole year's rent is paid at once, less the rent tax.
    g.playerData.增加玩家铜钱(FangChanData::获取房产出租价格(等级) - FangChanData::获取房产出租租税(等级));
    d.设置房产租期(房产号, 一年租期);
    刷新房产详情界面UI显示();
    g.gameUIManager.弹出提示("房产出租完成！");
}

void FangChanManager::房产详情_设置主要房产() {
    g.tiShiManager.询问("您确定要设置此房产为主要房产吗？您将花费铜钱<color=blue>200</color>文！",
                        操作{"房产详情_设置主要房产", {预操作房产号}});
}

bool FangChanManager::房产详情_设置主要房产检查(const 操作& op) const {
    const int32_t id = op.序号();
    auto& ui = g.gameUIManager;
    if (g.fangChanData.获取房产租期(id) > 0) return ui.弹出提示("此房产正在出租！"), false;
    if (是主要房产(id)) return ui.弹出提示("此房产已是家族主要房产！"), false;
    const int32_t 人数 = g.jiaZuData.获取家族需容纳成员人数();
    if (FangChanData::获取房产容纳上限(g.fangChanData.获取房产等级(id)) < 人数) {
        return ui.弹出提示(text::连接("此房产无法容纳", 人数, "人！")), false;
    }
    return true;
}

void FangChanManager::房产详情_设置主要房产逻辑(int32_t 房产号) {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 设置主要房产费用) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(设置主要房产费用);
    g.jiaZuData.设置家族主要房产序号(房产号);
    g.gameUIManager.弹出提示("设置完成！");
    刷新房产详情界面UI显示();
}

// --- turn rule ---------------------------------------------------------------------------------------

void FangChanManager::房产租期判断逻辑() {
    for (auto& h : g.fangChanData.房产列表) {
        if (h.租期 <= 0) continue;
        h.租期 -= 1;
        if (h.租期 <= 0) {
            g.gameUIManager.新增日志(
                text::连接("房产通知：(<color=blue>", h.序号, "</color>)房产租期结束。"));
        }
    }
}
