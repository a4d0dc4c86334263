// The county's sheets and the official's actions on them, from affairs to the court's quota.

#include "office/GuanZhiManager.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

// What a scale upgrade asks of the county: population and farmland, every building level, and the
// treasury silver it costs.
struct 升级条件 {
    int32_t 人口田亩;
    int32_t 建筑等级;
    int64_t 白银;
};

std::optional<升级条件> 获取升级条件(int32_t 地方等级) {
    if (地方等级 == 1) return 升级条件{10000, 5, 500000};
    if (地方等级 == 2) return 升级条件{20000, 10, 1000000};
    return std::nullopt;
}

// The construction drop-down's projects, by index: what each costs and the prompt that asks.
struct 建设项目 {
    int64_t 花费;
    std::string_view 提示;
};

constexpr std::array<建设项目, 5> 建设项目表 = {{
    {50000, "您确定要花费官库白银<color=blue>5万</color>两修建基建吗？"},
    {30000, "您确定要花费官库白银<color=blue>3万</color>两修建学堂吗？"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建集市吗？同时增长商业值<color=blue>2</color>～<color="
     "blue>4</color>点！"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建官库吗？官库白银容量上限+<color=blue>30万</"
     "color>两！"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建粮仓吗？粮仓粮食容量上限+<color=blue>30万</"
     "color>斤！"},
}};

const 建设项目* 查找建设项目(int 下标) {
    if (下标 < 1 || 下标 > static_cast<int>(建设项目表.size())) return nullptr;
    return &建设项目表[static_cast<size_t>(下标 - 1)];
}

const std::vector<std::string>& 赋税选项() {
    static const std::vector<std::string> 表 = {"请选择赋税等级", "免税", "低税", "中税", "高税"};
    return 表;
}

const std::vector<std::string>& 建设选项() {
    static const std::vector<std::string> 表 = {"请选择建设项目", "基建", "学堂", "集市", "官库", "粮仓"};
    return 表;
}

const std::vector<std::string>& 政策选项() {
    static const std::vector<std::string> 表 = {"请选择地方政策", "休养生息", "整顿税务", "劝课农桑"};
    return 表;
}

// A drop-down's choice carried by an operation: one of its options after the first, which only asks.
bool 已选(const 操作& op, const std::vector<std::string>& 选项) {
    return op.参数() > 0 && op.参数() < static_cast<int64_t>(选项.size());
}

// A donation is a 32-bit amount above nothing: anything else is no amount at all.
std::optional<int32_t> 捐献数额(const 操作& op) {
    const auto n = op.数额();
    if (!n || *n <= 0 || *n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*n);
}

}  // namespace

// --- the county's sheets -------------------------------------------------------------------------

void GuanZhiManager::构建地方界面(ui::Node& root) {
    赋税调整界面 = &root.screen("赋税调整界面", "赋税调整");
    赋税调整界面_内容显示 = &赋税调整界面->label("赋税调整界面_内容显示");
    赋税调整界面->label("赋税调整界面_说明",
                        "每年正月按地方赋税征收钱粮。赋税越高，收入越多；高税令民心大降。");
    赋税调整选择框 = &赋税调整界面->dropdown("赋税调整选择框", 赋税选项());
    auto& 台 = g.caoZuoTai;
    台.登记(
        "赋税调整_调整", [this](const 操作& op) { 赋税调整_调整逻辑(op.序号()); },
        [this](const 操作& op) {
            return 已选(op, 赋税选项()) || (g.gameUIManager.弹出提示("请选择赋税等级！"), false);
        });
    赋税调整界面->button("赋税调整_调整", "调整", [this] { 赋税调整_调整(); });
    赋税调整界面->button("控制赋税调整界面显示", "返回", [this] { 控制赋税调整界面显示(); });

    地方建设界面 = &root.screen("地方建设界面", "地方建设");
    地方建设界面_信息显示 = &地方建设界面->label("地方建设界面_信息显示");
    地方建设选择框 = &地方建设界面->dropdown("地方建设选择框", 建设选项());
    台.登记(
        "地方建设_建设", [this](const 操作& op) { 地方建设_建设逻辑(op.序号()); },
        [this](const 操作& op) {
            return 查找建设项目(op.序号()) || (g.gameUIManager.弹出提示("请选择地方建设项目！"), false);
        });
    台.登记("地方建设_开垦", [this](const 操作&) { 地方建设_开垦逻辑(); });
    // Only a county below the largest scale can grow.
    台.登记(
        "地方建设_升级", [this](const 操作&) { 地方建设_升级逻辑(); },
        [this](const 操作&) {
            return 获取升级条件(g.guanZhiData.获取官职地方等级()) ||
                   (g.gameUIManager.弹出提示("地方等级已达到最高！"), false);
        });
    地方建设界面->button("地方建设_建设", "修建", [this] { 地方建设_建设(); });
    地方建设界面->button("地方建设_开垦", "开垦农田", [this] { 地方建设_开垦(); });
    地方建设界面->button("地方建设_升级", "升级规模", [this] { 地方建设_升级(); });
    地方建设界面->button("控制地方建设界面显示", "返回", [this] { 控制地方建设界面显示(); });

    地方捐献界面 = &root.screen("地方捐献界面", "地方捐献");
    地方捐献界面->label("地方捐献界面_说明", "以私人白银捐入官库，每捐十两得政绩值一点。");
    地方捐献输入框 = &地方捐献界面->input("地方捐献输入框", ui::Digits, "白银数额(两)");
    台.登记(
        "地方捐献_捐献", [this](const 操作& op) { 地方捐献_捐献逻辑(*捐献数额(op)); },
        [this](const 操作& op) {
            return 捐献数额(op) || (g.gameUIManager.弹出提示("请输入白银数额！"), false);
        });
    地方捐献界面->button("地方捐献_捐献", "捐献", [this] { 地方捐献_捐献(); });
    地方捐献界面->button("控制地方捐献界面显示", "返回", [this] { 控制地方捐献界面显示(); });

    地方政策界面 = &root.screen("地方政策界面", "地方政策");
    地方政策界面_内容显示 = &地方政策界面->label("地方政策界面_内容显示");
    地方政策界面->label("地方政策界面_说明",
                        "休养生息：每年正月人口增长千分之八。\r\n整顿税务：每年正月所征钱粮多收百分之二。\r\n"
                        "劝课农桑：每年正月农田增长百分之二。");
    地方政策选择框 = &地方政策界面->dropdown("地方政策选择框", 政策选项());
    台.登记(
        "地方政策界面_调整", [this](const 操作& op) { 地方政策界面_调整逻辑(op.序号()); },
        [this](const 操作& op) {
            return 已选(op, 政策选项()) || (g.gameUIManager.弹出提示("请选择地方政策！"), false);
        });
    地方政策界面->button("地方政策界面_调整", "调整", [this] { 地方政策界面_调整(); });
    地方政策界面->button("控制地方政策界面显示", "返回", [this] { 控制地方政策界面显示(); });

    朝廷任务界面 = &root.screen("朝廷任务界面", "朝廷任务");
    朝廷任务界面_内容显示 = &朝廷任务界面->label("朝廷任务界面_内容显示");
    朝廷任务界面->label("朝廷任务界面_说明",
                        "朝廷每年正月核定赋税任务，以官库白银、粮仓粮食上缴；逾期未缴者政绩受罚。");
    朝廷任务输入框 = &朝廷任务界面->input("朝廷任务输入框", ui::Digits, "上缴数额");
    登记上缴(上缴白银账目);
    登记上缴(上缴粮食账目);
    朝廷任务界面->button("朝廷任务界面_上缴白银", "上缴白银", [this] { 上缴(上缴白银账目); });
    朝廷任务界面->button("朝廷任务界面_上缴粮食", "上缴粮食", [this] { 上缴(上缴粮食账目); });
    台.登记(
        "朝廷任务_一键上缴", [this](const 操作&) { 朝廷任务_一键上缴(); },
        [this](const 操作&) {
            const auto& c = g.guanZhiData;
            auto& ui = g.gameUIManager;
            const int64_t 白银 = c.获取官职待上缴白银();
            const int64_t 粮食 = c.获取官职待上缴粮食();
            if (白银 <= 0 && 粮食 <= 0) return ui.弹出提示("您没有待上缴的白银或粮食！"), false;
            // All or nothing: the court takes no part payment this way.
            if (c.获取官职府库储银() < 白银 || c.获取官职府库储粮() < 粮食)
                return ui.弹出提示("您没有足够的白银或粮食！"), false;
            return true;
        });
    朝廷任务界面->button("朝廷任务_一键上缴", "一键上缴",
                         [this] { g.caoZuoTai.提交(操作{"朝廷任务_一键上缴"}); });
    朝廷任务界面->button("控制朝廷任务界面显示", "返回", [this] { 控制朝廷任务界面显示(); });

    for (ui::Node* 界面 : {赋税调整界面, 地方建设界面, 地方捐献界面, 地方政策界面, 朝廷任务界面})
        界面->hide();
}

void GuanZhiManager::切换地方界面(ui::Node& 界面, void (GuanZhiManager::*刷新)()) {
    if (界面.visible()) {
        界面.hide();
        刷新有官职界面UI显示();
        return;
    }
    if (刷新) (this->*刷新)();
    界面.show();
}

// --- affairs and corruption ----------------------------------------------------------------------

void GuanZhiManager::官职界面_处理事务() {
    auto& c = g.guanZhiData;
    auto& p = g.playerData;
    c.设置官职待处理事务(c.获取官职待处理事务() - 1);
    g.gameUIManager.弹出提示("处理完成！");
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), g.services.random.range32(8, 13)));
    刷新有官职界面UI显示();
}

void GuanZhiManager::官职界面_打击贪腐() {
    g.tiShiManager.询问("您确定要花费官库白银1万两、粮仓粮食20万斤支持打击贪腐吗？",
                        操作{"官职界面_打击贪腐"});
}

void GuanZhiManager::官职界面_打击贪腐逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if (c.获取官职府库储银() <= 9999) return ui.弹出提示("官库白银不足！");
    if (c.获取官职府库储粮() <= 199999) return ui.弹出提示("粮仓粮食不足！");
    if (c.获取官职贪腐值() <= 0) return ui.弹出提示("无需打击贪腐！");
    c.设置官职府库储银(c.获取官职府库储银() - 10000);
    c.设置官职府库储粮(c.获取官职府库储粮() - 200000);
    int32_t 贪腐 = num::饱和减(c.获取官职贪腐值(), g.services.random.range32(13, 21));
    c.设置官职贪腐值(贪腐 <= 0 ? 0 : 贪腐);
    刷新有官职界面UI显示();
    ui.弹出提示("打击贪腐完成！");
}

// --- taxes ---------------------------------------------------------------------------------------

void GuanZhiManager::控制赋税调整界面显示() {
    if (!赋税调整界面->visible()) {
        int32_t 等级 = g.guanZhiData.获取官职赋税等级序号();
        const int 选项数 = static_cast<int>(赋税调整选择框->options().size());
        赋税调整选择框->setSelected(等级 > 0 && 等级 < 选项数 ? 等级 : 0);
    }
    切换地方界面(*赋税调整界面, &GuanZhiManager::刷新赋税调整界面UI显示);
}

void GuanZhiManager::刷新赋税调整界面UI显示() {
    赋税调整界面_内容显示->setText(text::连接(
        "国家赋税\r\n<color=blue>", GuoJiaData::返回国家赋税等级名称(g.guoJiaData.获取国家赋税等级序号()),
        "</color>\r\n地方赋税\r\n<color=blue>",
        GuoJiaData::返回国家赋税等级名称(g.guanZhiData.获取官职赋税等级序号()), "</color>"));
}

void GuanZhiManager::赋税调整_调整() {
    g.tiShiManager.询问("您确定要调整赋税等级吗？", 操作{"赋税调整_调整", {赋税调整选择框->selected()}});
}

void GuanZhiManager::赋税调整_调整逻辑(int32_t 等级) {
    g.guanZhiData.设置官职赋税等级序号(等级);
    g.gameUIManager.弹出提示("调整完成！");
    刷新赋税调整界面UI显示();
}

// --- construction --------------------------------------------------------------------------------

void GuanZhiManager::控制地方建设界面显示() {
    切换地方界面(*地方建设界面, &GuanZhiManager::刷新地方建设界面UI显示);
}

void GuanZhiManager::刷新地方建设界面UI显示() {
    const auto& c = g.guanZhiData;
    地方建设界面_信息显示->setText(text::连接(
        "地方规模：<color=blue>", GuanZhiData::返回官职地方等级名称(c.获取官职地方等级()),
        "</color>\r\n官库白银：<color=blue>", c.获取官职府库储银(), "</color>两\r\n官库粮食：<color=blue>",
        c.获取官职府库储粮(), "</color>斤\r\n地方基建：<color=blue>", c.获取官职基建等级(),
        "</color>级\r\n地方学堂：<color=blue>", c.获取官职学堂等级(), "</color>所\r\n地方集市：<color=blue>",
        c.获取官职集市等级(), "</color>个\r\n地方农田：<color=blue>", c.获取官职农田亩数(),
        "</color>亩\r\n地方官库：<color=blue>", c.获取官职官库等级(), "</color>级\r\n地方粮仓：<color=blue>",
        c.获取官职粮仓等级(), "</color>级\r\n官库上限：<color=blue>",
        GuanZhiData::获取官职官库白银上限(c.获取官职官库等级()), "</color>两\r\n粮仓上限：<color=blue>",
        GuanZhiData::获取官职粮仓粮食上限(c.获取官职粮仓等级()), "</color>斤"));
}

void GuanZhiManager::地方建设_升级() {
    switch (g.guanZhiData.获取官职地方等级()) {
        case 1:
            return g.tiShiManager.询问(
                "您确定要升级至<color=blue>中规模</color>吗？人口需达到<color=blue>1万</"
                "color>、农田需达到<color="
                "blue>1万</color>亩、基建需达到<color=blue>5级</color>、学堂需达到<color=blue>5所</"
                "color>、集市需达"
                "到<color=blue>5个</color>、官库需达到<color=blue>5级</color>、粮仓需达到<color=blue>5级</"
                "color>，"
                "同时需花费官库白银<color=blue>50万</color>两！",
                操作{"地方建设_升级"});
        case 2:
            return g.tiShiManager.询问(
                "您确定要升级至<color=blue>大规模</color>吗？人口需达到<color=blue>2万</"
                "color>、农田需达到<color="
                "blue>2万</color>亩、基建需达到<color=blue>10级</color>、学堂需达到<color=blue>10所</"
                "color>、集市"
                "需达到<color=blue>10个</color>、官库需达到<color=blue>10级</"
                "color>、粮仓需达到<color=blue>10级</"
                "color>，同时需花费官库白银<color=blue>100万</color>两！",
                操作{"地方建设_升级"});
        default:
            // At the largest scale: the check says so and nothing is asked.
            g.caoZuoTai.检查(操作{"地方建设_升级"});
            return;
    }
}

void GuanZhiManager::地方建设_升级逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const auto 条件 = 获取升级条件(c.获取官职地方等级());
    if (!条件) return;
    if (c.获取官职人口() < 条件->人口田亩) return ui.弹出提示("人口不满足条件！");
    if (c.获取官职农田亩数() < 条件->人口田亩) return ui.弹出提示("农田不满足条件！");
    if (c.获取官职基建等级() < 条件->建筑等级) return ui.弹出提示("基建不满足条件！");
    if (c.获取官职学堂等级() < 条件->建筑等级) return ui.弹出提示("学堂不满足条件！");
    if (c.获取官职集市等级() < 条件->建筑等级) return ui.弹出提示("集市不满足条件！");
    if (c.获取官职官库等级() < 条件->建筑等级) return ui.弹出提示("官库不满足条件！");
    if (c.获取官职粮仓等级() < 条件->建筑等级) return ui.弹出提示("粮仓不满足条件！");
    if (c.获取官职府库储银() < 条件->白银) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 条件->白银);
    c.设置官职地方等级(c.获取官职地方等级() + 1);
    刷新地方建设界面UI显示();
    ui.弹出提示("升级完成！");
    g.events.发生(事件类型::地方升级, c.获取官职地方等级());
}

void GuanZhiManager::地方建设_建设() {
    const int 下标 = 地方建设选择框->selected();
    const 建设项目* 项目 = 查找建设项目(下标);
    const 操作 op{"地方建设_建设", {下标}};
    // The prompt names the project; with none chosen, the check says so and nothing is asked.
    if (!g.caoZuoTai.检查(op)) return;
    g.tiShiManager.询问(项目->提示, op);
}

void GuanZhiManager::地方建设_建设逻辑(int32_t 下标) {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const 建设项目* 项目 = 查找建设项目(下标);
    if (!项目) return ui.弹出提示("请选择地方建设项目！");
    if (c.获取官职府库储银() < 项目->花费) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 项目->花费);
    switch (下标) {
        case 1:
            c.设置官职基建等级(num::饱和加(c.获取官职基建等级(), 1));
            break;
        case 2:
            c.设置官职学堂等级(num::饱和加(c.获取官职学堂等级(), 1));
            break;
        case 3:
            c.设置官职集市等级(num::饱和加(c.获取官职集市等级(), 1));
            c.设置官职商业值(num::饱和加(c.获取官职商业值(), g.services.random.range32(2, 5)));
            官职地方数值上限判断逻辑();
            break;
        case 4:
            c.设置官职官库等级(num::饱和加(c.获取官职官库等级(), 1));
            break;
        case 5:
            c.设置官职粮仓等级(num::饱和加(c.获取官职粮仓等级(), 1));
            break;
        default:
            break;
    }
    ui.弹出提示("修建完成！");
    刷新地方建设界面UI显示();
}

void GuanZhiManager::地方建设_开垦() {
    g.tiShiManager.询问(
        "您确定要花费官库白银<color=blue>2万</color>两开垦农田吗？农田面积+<color=blue>150</"
        "color>～<color=blue>"
        "200</color>亩，同时增长农业值<color=blue>2</color>～<color=blue>4</color>点！",
        操作{"地方建设_开垦"});
}

void GuanZhiManager::地方建设_开垦逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if (c.获取官职府库储银() <= 19999) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 20000);
    const int32_t 亩数 = g.services.random.range32(150, 201);
    c.设置官职农田亩数(num::饱和加(c.获取官职农田亩数(), 亩数));
    ui.弹出提示(text::连接("开垦完成！农田面积+", 亩数, "亩"));
    c.设置官职农业值(num::饱和加(c.获取官职农业值(), g.services.random.range32(2, 5)));
    刷新地方建设界面UI显示();
    官职地方数值上限判断逻辑();
}

// --- donations -----------------------------------------------------------------------------------

void GuanZhiManager::控制地方捐献界面显示() { 切换地方界面(*地方捐献界面, nullptr); }

void GuanZhiManager::地方捐献_捐献() {
    const 操作 op{"地方捐献_捐献", {作参数(num::读取数额(地方捐献输入框->text()))}};
    const int32_t 数额 = 捐献数额(op).value_or(0);
    // The prompt names the amount; with none, the check says so and nothing is asked.
    if (!g.caoZuoTai.检查(op)) return;
    g.tiShiManager.询问(text::连接("您确定要捐献<color=blue>", 数额,
                                   "</color>两白银吗？您将获得政绩值<color=blue>", 数额 / 10, "</color>点！"),
                        op);
}

void GuanZhiManager::地方捐献_捐献逻辑(int32_t 数额) {
    auto& p = g.playerData;
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if (p.获取玩家白银() < 数额) return ui.弹出提示("您的白银不足！");
    p.扣除玩家白银(数额);
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 数额 / 10));
    c.设置官职府库储银(num::饱和加<int64_t>(c.获取官职府库储银(), 数额));
    ui.弹出提示(text::连接("捐献完成！政绩值+", 数额 / 10));
}

// --- policy --------------------------------------------------------------------------------------

void GuanZhiManager::控制地方政策界面显示() {
    切换地方界面(*地方政策界面, &GuanZhiManager::刷新地方政策界面UI显示);
}

void GuanZhiManager::刷新地方政策界面UI显示() {
    const auto& 选项 = 地方政策选择框->options();
    const int32_t 政策 = g.guanZhiData.获取官职地方政策序号();
    std::string_view 名称;
    if (政策 >= 0 && 政策 < static_cast<int32_t>(选项.size())) 名称 = 选项[static_cast<size_t>(政策)];
    地方政策界面_内容显示->setText(text::连接("当前政策\r\n<color=blue>", 名称, "</color>"));
}

void GuanZhiManager::地方政策界面_调整() {
    g.tiShiManager.询问("您确定要调整地方政策吗？", 操作{"地方政策界面_调整", {地方政策选择框->selected()}});
}

void GuanZhiManager::地方政策界面_调整逻辑(int32_t 政策) {
    g.guanZhiData.设置官职地方政策序号(政策);
    刷新地方政策界面UI显示();
    g.gameUIManager.弹出提示("调整完成！");
}

// --- the court's quota ---------------------------------------------------------------------------

void GuanZhiManager::控制朝廷任务界面显示() {
    切换地方界面(*朝廷任务界面, &GuanZhiManager::刷新朝廷任务界面UI显示);
}

void GuanZhiManager::刷新朝廷任务界面UI显示() {
    const auto& c = g.guanZhiData;
    if (c.获取官职待上缴白银() <= 0 && c.获取官职待上缴粮食() <= 0) {
        朝廷任务界面_内容显示->setText(
            "待上缴白银\r\n<color=blue>0</color>两\r\n待上缴粮食\r\n<color=blue>0</"
            "color>斤\r\n完成状态\r\n<color="
            "blue>已完成</color>");
        return;
    }
    朝廷任务界面_内容显示->setText(text::连接(
        "待上缴白银\r\n<color=blue>", c.获取官职待上缴白银(), "</color>两\r\n待上缴粮食\r\n<color=blue>",
        c.获取官职待上缴粮食(), "</color>斤\r\n完成状态\r\n<color=blue>未完成</color>"));
}

// 上缴白银 and 上缴粮食 are one operation on two accounts of the county: what is owed and what the
// treasury holds, with the notices of each.
struct GuanZhiManager::上缴账目 {
    const char* 操作名;
    int64_t (GuanZhiData::*待上缴)() const;
    void (GuanZhiData::*设置待上缴)(int64_t);
    int64_t (GuanZhiData::*府库)() const;
    void (GuanZhiData::*设置府库)(int64_t);
    const char* 无需上缴;
    const char* 确认语;
    const char* 超出;
    const char* 不足;
};

const GuanZhiManager::上缴账目 GuanZhiManager::上缴白银账目{
    "朝廷任务界面_上缴白银", &GuanZhiData::获取官职待上缴白银, &GuanZhiData::设置官职待上缴白银,
    &GuanZhiData::获取官职府库储银, &GuanZhiData::设置官职府库储银, "没有所需上缴的白银！",
    "您确定要上缴官库白银至国库吗？", "超出所需上缴白银！", "官库白银不足！"};
const GuanZhiManager::上缴账目 GuanZhiManager::上缴粮食账目{
    "朝廷任务界面_上缴粮食", &GuanZhiData::获取官职待上缴粮食, &GuanZhiData::设置官职待上缴粮食,
    &GuanZhiData::获取官职府库储粮, &GuanZhiData::设置官职府库储粮, "没有所需上缴的粮食！",
    "您确定要上缴粮仓粮食至国库吗？", "超出所需上缴粮食！", "粮仓粮食不足！"};

void GuanZhiManager::登记上缴(const 上缴账目& a) {
    g.caoZuoTai.登记(
        a.操作名, [this, &a](const 操作& op) { 上缴逻辑(a, *op.数额()); },
        [this, &a](const 操作& op) { return 上缴检查(a, op); });
}

// The screen: reads the amount once, at the press; the prompt holds the operation.
void GuanZhiManager::上缴(const 上缴账目& a) {
    g.tiShiManager.询问(a.确认语, 操作{a.操作名, {作参数(num::读取数额(朝廷任务输入框->text()))}});
}

bool GuanZhiManager::上缴检查(const 上缴账目& a, const 操作& op) const {
    auto& ui = g.gameUIManager;
    if ((g.guanZhiData.*a.待上缴)() <= 0) return ui.弹出提示(a.无需上缴), false;
    if (!op.数额() || *op.数额() <= 0) return ui.弹出提示("请输入数值！"), false;
    return true;
}

void GuanZhiManager::上缴逻辑(const 上缴账目& a, int64_t 数额) {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if ((c.*a.待上缴)() < 数额) return ui.弹出提示(a.超出);
    if ((c.*a.府库)() < 数额) return ui.弹出提示(a.不足);
    (c.*a.设置待上缴)((c.*a.待上缴)() - 数额);
    (c.*a.设置府库)((c.*a.府库)() - 数额);
    ui.弹出提示("上缴完成！");
    刷新朝廷任务界面UI显示();
}

void GuanZhiManager::朝廷任务_一键上缴() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const int64_t 白银 = c.获取官职待上缴白银();
    const int64_t 粮食 = c.获取官职待上缴粮食();
    c.设置官职府库储银(c.获取官职府库储银() - 白银);
    c.设置官职府库储粮(c.获取官职府库储粮() - 粮食);
    c.设置官职待上缴白银(0);
    c.设置官职待上缴粮食(0);
    ui.弹出提示("一键上缴完成！");
    刷新朝廷任务界面UI显示();
}

// --- automatic handling --------------------------------------------------------------------------

void GuanZhiManager::开启关闭自动处理() {
    if (g.playerData.获取自动处理权限()) return g.caoZuoTai.提交(操作{"开启关闭自动处理"});
    // Asking changes nothing; the video watched to its end grants the right.
    g.tiShiManager.打开提示("您当前还没有自动处理权限，您确定要观看广告获取自动处理权限吗？",
                            [this] { g.rewardManager.播放广告(操作{"开启关闭自动处理奖励"}); });
    刷新有官职界面UI显示();
}

void GuanZhiManager::开启关闭自动处理逻辑() {
    auto& p = g.playerData;
    if (p.获取自动处理状态()) {
        p.设置自动处理状态(false);
        g.gameUIManager.弹出提示("自动处理已关闭！");
    } else {
        p.设置自动处理状态(true);
        g.gameUIManager.弹出提示("自动处理已开启！");
    }
    刷新有官职界面UI显示();
}

void GuanZhiManager::获取自动处理权限逻辑() {
    auto& p = g.playerData;
    p.设置自动处理权限(true);
    p.设置自动处理状态(true);
    g.gameUIManager.弹出提示("获取权限完成！");
    刷新有官职界面UI显示();
}
