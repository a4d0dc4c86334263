#include "core/GameUIManager.h"

#include <memory>
#include <optional>

#include "chronicle/NianPuManager.h"
#include "chronicle/ZuPuManager.h"
#include "core/Game.h"
#include "core/MinganciManager.h"
#include "core/PlayerManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "core/TiXingManager.h"
#include "core/TimeManager.h"
#include "persistence/CunDangManager.h"
#include "platform/AccountLoginManager.h"
#include "replay/HuiFangManager.h"

namespace {

constexpr std::string_view 关于游戏内容 =
    "《锦年旧梦录》是一款以清代为背景的文字人生模拟游戏。\r\n"
    "\r\n"
    "你将从康熙元年开始，以一个寻常人的身份走完一生：读书应考、为官一方、加官进爵；娶妻生子、"
    "培养子嗣；置田种粮、经营商号、购置房产、存钱理财。当你老去，子嗣将接过家业，家族的故事继续写下去。\r\n"
    "\r\n"
    "游戏完全离线运行，存档保存在你的设备上。\r\n"
    "如有建议或反馈，欢迎通过官方群告诉我们。";

// While the guide's text is on its way (the web page fetches it from the site), and when it could not
// be had; opening the guide again asks once more.
constexpr std::string_view 攻略载入中提示 = "攻略正在载入，请稍候……";
constexpr std::string_view 攻略载入失败提示 = "攻略暂时未能载入，请连上网络后重新打开攻略。";

}  // namespace

void GameUIManager::切换(ui::Node& screen) { screen.setVisible(!screen.visible()); }

void GameUIManager::构建界面(ui::Node& root) {
    构建开始界面(root);
    构建角色创建界面(root);
    构建游戏主界面(root);
    构建关于游戏界面(root);
    构建攻略界面(root);
}

void GameUIManager::构建开始界面(ui::Node& root) {
    开始界面 = &root.screen("开始界面", "锦年旧梦录", ui::Role::Page);
    开始界面->label("开始界面_标题", "锦年旧梦录");
    开始界面->label("开始界面_副标题", "一世浮沉，几代家声");
    开始界面->button("控制角色创建界面显示", "新的人生", [this] { 控制角色创建界面显示(); });
    开始界面->button("控制读档界面显示", "读取存档", [this] { g.cunDangManager.控制读档界面显示(); });
    开始界面->button("观看人生", "观看人生", [this] { g.huiFangManager.观看人生(); });
    开始界面->button("控制攻略界面显示", "游戏攻略", [this] { 控制攻略界面显示(); });
    开始界面->button("控制关于游戏界面显示", "关于游戏", [this] { 控制关于游戏界面显示(); });
    开始界面->button("退出游戏", "退出游戏", [this] { 退出游戏(); });
    开始界面_登录按钮显示 = &开始界面->panel("开始界面_登录按钮显示");
    开始界面_登录按钮显示->hide();  // shown at start-up when the build turns the platform login on
    开始界面版本显示 = &开始界面->label("开始界面版本显示");
}

void GameUIManager::构建角色创建界面(ui::Node& root) {
    角色创建界面 = &root.screen("角色创建界面", "创建角色", ui::Role::Page);
    角色创建界面->label("角色创建_说明", "请为你的人物取名，并选择出身。");
    角色创建_姓氏输入框 = &角色创建界面->input("角色创建_姓氏输入框", ui::Text, "姓氏");
    角色创建_姓氏输入框->setMaxLength(4);
    角色创建_名称输入框 = &角色创建界面->input("角色创建_名称输入框", ui::Text, "名字");
    角色创建_名称输入框->setMaxLength(6);
    角色创建_家境选择框 =
        &角色创建界面->dropdown("角色创建_家境选择框", {"请选择家境", "寻常人家", "富贵人家"});
    std::vector<std::string> 出生地 = {"请选择出生地"};
    for (auto 名称 : DiFangData::地方名称表()) 出生地.emplace_back(名称);
    角色创建_出生地选择框 = &角色创建界面->dropdown("角色创建_出生地选择框", std::move(出生地));
    g.caoZuoTai.登记(
        "角色创建_完成", [this](const 操作& op) { 角色创建_完成逻辑(*读取角色创建(op)); },
        [this](const 操作& op) { return 角色创建_完成检查(op); });
    角色创建界面->button("角色创建_完成", "开始人生", [this] { 角色创建_完成(); });
    角色创建界面->button("控制角色创建界面显示", "返回", [this] { 控制角色创建界面显示(); });
}

void GameUIManager::构建游戏主界面(ui::Node& root) {
    游戏主界面 = &root.screen("游戏主界面", "锦年旧梦录", ui::Role::Page);
    游戏界面_信息区 = &游戏主界面->panel("游戏界面_信息区", ui::Role::Header);
    提醒区 = &游戏主界面->panel("提醒区");
    提醒区->hide();  // shown while something needs the player
    auto& 日志区 = 游戏主界面->panel("游戏界面_日志区", ui::Role::Scroll);
    游戏界面_日志内容显示 = &日志区.label("游戏界面_日志内容显示", 主界面日志默认内容);
    游戏界面_日志滑动条 = &日志区.scrollBar("游戏界面_日志滑动条", 0);
    游戏界面_功能区 = &游戏主界面->panel("游戏界面_功能区", ui::Role::Bar);
    g.timeManager.登记操作();
    游戏主界面->button("完成回合", "完成回合", [this] { 完成回合按下(); });
    游戏界面_快进区 = &游戏主界面->panel("游戏界面_快进区", ui::Role::Bar);
    游戏界面_底栏 = &游戏主界面->panel("游戏界面_底栏", ui::Role::Bar);
    游戏界面_底栏->button("控制攻略界面显示", "攻略", [this] { 控制攻略界面显示(); });
    游戏界面_底栏->button("控制关于游戏界面显示", "关于", [this] { 控制关于游戏界面显示(); });
    游戏界面版本显示 = &游戏主界面->label("游戏界面版本显示");
}

void GameUIManager::构建关于游戏界面(ui::Node& root) {
    关于游戏界面 = &root.screen("关于游戏界面", "关于游戏");
    关于游戏界面->panel("关于游戏界面_内容区", ui::Role::Scroll).label("关于游戏界面_内容显示", 关于游戏内容);
    关于游戏界面->button("控制加群界面显示", "加入官方群", [this] { 控制加群界面显示(); });
    关于游戏界面->button("控制关于游戏界面显示", "关闭", [this] { 控制关于游戏界面显示(); });
}

void GameUIManager::构建攻略界面(ui::Node& root) {
    攻略界面 = &root.screen("攻略界面", "游戏攻略");
    // Above the text, so a player sees there is more before reading to the end: fast-forward, saves,
    // export and the rest are on the second page.
    攻略翻页[0] = &攻略界面->button("显示攻略篇_2", "更多功能：快进、存档等", [this] { 显示攻略篇(2); });
    攻略翻页[1] = &攻略界面->button("显示攻略篇_1", "返回基本玩法", [this] { 显示攻略篇(1); });
    攻略翻页[1]->hide();
    // Filled when a page is first shown: its text comes through the guide service.
    auto& 内容区 = 攻略界面->panel("攻略界面_内容区", ui::Role::Scroll);
    攻略界面_内容显示 = &内容区.label("攻略界面_内容显示");
    攻略界面_滑动条 = &内容区.scrollBar("攻略界面_滑动条", 1);
    攻略界面->button("控制攻略界面显示", "关闭", [this] { 控制攻略界面显示(); });
}

void GameUIManager::构建加群界面(ui::Node& root) {
    加群界面 = &root.screen("加群界面", "加入官方群");
    加群界面->label("加群界面_说明", "选择一个官方玩家群，点击加入即可打开邀请链接。");
    加群界面选择框 = &加群界面->dropdown("加群界面选择框",
                                         {"请选择官方群", "官方一群", "官方二群", "官方三群", "官方四群"});
    加群界面->button("加群", "加入", [this] { 加群(); });
    加群界面->button("控制加群界面显示", "关闭", [this] { 控制加群界面显示(); });
}

void GameUIManager::构建系统画布(ui::Node& root) {
    系统画布 = &root.panel("系统画布", ui::Role::Canvas);
    弹出提示预制体 = &系统画布->templ("弹出提示预制体", ui::Role::Toast);
    弹出提示预制体->label("弹出提示_内容");
    系统提示预制体 = &系统画布->templ("系统提示预制体", ui::Role::Dialog);
    系统提示预制体->label("系统提示_标题");
    auto& 内容区 = 系统提示预制体->panel("系统提示_内容区", ui::Role::Scroll);
    内容区.label("系统提示_内容");
    内容区.scrollBar("系统提示_滑动条", 1);
    系统提示预制体->button("关闭", "关闭");
}

void GameUIManager::启动() {
    auto& app = g.services.app;
    开始界面版本显示->setText(text::连接("版本号:<color=blue>", app.version(), "</color>(测试版)"));
    游戏界面版本显示->setText(text::连接("《<color=blue>", app.productName(), "</color>》版本号:<color=blue>",
                                         app.version(), "</color>(测试版)"));
    开始界面->show();
}

void GameUIManager::每帧逻辑() {
    if (!游戏主界面->visible()) return;
    g.playerManager.刷新游戏界面UI显示();
    g.tiXingManager.刷新提醒区();
}

// --- message services ----------------------------------------------------------------------------

GameUIManager::~GameUIManager() { 提示计时.cancelAll(g.services.scheduler); }

void GameUIManager::弹出提示(std::string_view txt) {
    auto& notice = g.tree.instantiate(*弹出提示预制体, *系统画布);
    notice.child(0).setText(txt);
    notice.setAnimated(true);
    // A burst of notices would cover the screen: a few at a time, the rest wait hidden and each gets
    // its full two seconds once it shows.
    if (显示中提示数 < 同时显示提示数) return 显示提示(notice);
    notice.hide();
    等候提示.push_back(notice.id());
}

void GameUIManager::显示提示(ui::Node& notice) {
    notice.show();
    ++显示中提示数;
    const uint32_t id = notice.id();
    提示计时.add(g.services.scheduler,
                 g.services.scheduler.after(提示显示毫秒, [this, id] { 提示离开(id); }));
}

void GameUIManager::提示离开(uint32_t id) {
    g.tree.destroy(id);
    --显示中提示数;
    while (!等候提示.empty() && 显示中提示数 < 同时显示提示数) {
        ui::Node* next = g.tree.byId(等候提示.front());
        等候提示.pop_front();
        if (next) 显示提示(*next);
    }
}

void GameUIManager::系统提示(std::string_view txt) { 系统提示("系统提示", txt); }

void GameUIManager::系统提示(std::string_view title, std::string_view txt) {
    auto& prompt = g.tree.instantiate(*系统提示预制体, *系统画布);
    prompt.setName("系统提示框");
    prompt.find("系统提示_标题")->setText(title);
    prompt.find("系统提示_内容")->setText(txt);
    prompt.find("系统提示_滑动条")->setValue(1.5);  // the toolkit keeps it at the top
    XTTSKDST::挂接(g.tree, prompt);
}

void GameUIManager::新增日志(std::string_view txt) {
    游戏界面_日志内容显示->appendTextWith([txt](std::string& s) { text::追加(s, text::换行, txt); });
    游戏界面_日志滑动条->setValue(-1.2);  // kept at the end, where the newest line is
}

void GameUIManager::新增日期日志(const TimeData& 日期) {
    游戏界面_日志内容显示->appendTextWith([&日期](std::string& s) {
        s.append(text::换行);
        日期.追加日期文本(s);
    });
    游戏界面_日志滑动条->setValue(-1.2);
}

void GameUIManager::重置日志内容() {
    游戏界面_日志内容显示->setText(主界面日志默认内容);
    游戏界面_日志滑动条->setValue(-1.2);
}

// --- buttons ---------------------------------------------------------------------------------------

void GameUIManager::返回开始界面() {
    for (auto& n : g.tree.root().children()) {
        // The account check belongs to the device, not to the game being left.
        if (n->kind() == ui::Kind::Screen && n->role() == ui::Role::Sheet &&
            n.get() != g.accountLoginManager.登录界面)
            n->hide();
    }
    游戏主界面->hide();
    开始界面->show();
}

void GameUIManager::图片已交出(std::string_view 文件) {
    for (std::string* 待 : {&g.zuPuManager.待交图片, &g.nianPuManager.待交图片}) {
        if (待->empty() || *待 != 文件) continue;
        弹出提示(text::连接("已导出：", *待));
        待->clear();
        return;
    }
}

void GameUIManager::完成回合按下() {
    const int64_t 此刻 = g.services.scheduler.now();
    if (已按完成回合 && 此刻 - 上次完成回合时刻 < 完成回合防抖毫秒) return;
    已按完成回合 = true;
    上次完成回合时刻 = 此刻;
    g.caoZuoTai.提交(操作{"完成回合"});
}

void GameUIManager::控制角色创建界面显示() { 切换(*角色创建界面); }
void GameUIManager::控制攻略界面显示() {
    切换(*攻略界面);
    if (攻略界面->visible()) 显示攻略篇(1);  // each opening starts at the beginning
}
void GameUIManager::控制关于游戏界面显示() { 切换(*关于游戏界面); }
void GameUIManager::控制加群界面显示() { 切换(*加群界面); }

void GameUIManager::显示攻略篇(int 篇) {
    if (篇 < 1 || 篇 > 攻略篇数) return;
    攻略当前篇 = 篇;
    攻略翻页[0]->setVisible(篇 == 1);
    攻略翻页[1]->setVisible(篇 == 2);
    // A page that failed last time says so until it is asked for again, here.
    if (攻略载入[篇 - 1] == 攻略状态::未载入)
        载入攻略内容(篇);
    else
        刷新攻略内容();
    // A page is read from its top. Set after the text: a text that changes while its end is in view
    // keeps its end in view (the log's way) unless its scroll bar moves after it in the same frame.
    攻略界面_滑动条->setValue(1);
}

void GameUIManager::刷新攻略内容() {
    const int i = 攻略当前篇 - 1;
    攻略界面_内容显示->setText(攻略载入[i] == 攻略状态::已载入   ? std::string_view(攻略文本[i])
                               : 攻略载入[i] == 攻略状态::载入中 ? 攻略载入中提示
                                                                 : 攻略载入失败提示);
}

void GameUIManager::载入攻略内容(int 篇) {
    const int i = 篇 - 1;
    攻略载入[i] = 攻略状态::载入中;
    刷新攻略内容();
    const auto 页 = 篇 == 2 ? platform::GuidePage::More : platform::GuidePage::Basics;
    g.services.guide.load(页, [this, i](std::optional<std::string_view> 内容) {
        攻略载入[i] = 内容 ? 攻略状态::已载入 : 攻略状态::未载入;
        if (内容) 攻略文本[i] = *内容;
        if (攻略当前篇 - 1 == i) 刷新攻略内容();
    });
}

const std::string& GameUIManager::整理名字输入(ui::Node& 输入框) {
    输入框.setText(text::去除书写方向符(输入框.text()));
    return 输入框.text();
}

void GameUIManager::角色创建_完成() {
    // The fields lose their direction marks here, so the operation holds what they show.
    const std::string& 姓氏 = 整理名字输入(*角色创建_姓氏输入框);
    const std::string& 名称 = 整理名字输入(*角色创建_名称输入框);
    const int 家境 = 角色创建_家境选择框->selected();
    std::string_view 提示 =
        家境 == 2 ? "您确定准备好了吗？您选择的是富裕家境，您将观看5s的过场广告。" : "您确定准备好了吗？";
    g.tiShiManager.询问(提示, 角色创建操作(姓氏, 名称, 家境, 角色创建_出生地选择框->selected()));
}

操作 GameUIManager::角色创建操作(std::string_view 姓氏, std::string_view 名称, int64_t 家境, int64_t 出生地) {
    return 操作{"角色创建_完成", {家境, 出生地, static_cast<int64_t>(姓氏.size())}, text::连接(姓氏, 名称)};
}

std::optional<GameUIManager::角色创建信息> GameUIManager::读取角色创建(const 操作& op) {
    const std::string_view 文 = op.文;
    const int64_t 姓长 = op.参数(2);
    if (姓长 < 0 || 姓长 > static_cast<int64_t>(文.size())) return std::nullopt;
    const auto n = static_cast<size_t>(姓长);
    return 角色创建信息{文.substr(0, n), 文.substr(n), op.参数(0), op.参数(1)};
}

bool GameUIManager::角色创建_完成检查(const 操作& op) {
    const auto c = 读取角色创建(op);
    // Only a recording of another build gets here with a text the length does not fit.
    if (!c) return false;
    if (c->姓氏.empty()) return 弹出提示("请输入姓氏！"), false;
    if (c->名称.empty()) return 弹出提示("请输入名称！"), false;
    // A name that would be read as mark-up is refused like a name on the list.
    if (text::含标记字符(c->姓氏) || text::含标记字符(c->名称) ||
        g.minganciManager.是否为敏感词(text::连接(c->姓氏, c->名称)))
        return 弹出提示("包含敏感词！"), false;
    if (c->家境 == 0) return 弹出提示("请选择家境！"), false;
    if (c->出生地 == 0) return 弹出提示("请选择出生地！"), false;
    // Beyond what the dropdowns offer: a life the screen could not have made.
    return (c->家境 == 1 || c->家境 == 2) && c->出生地 >= 1 &&
           c->出生地 <= static_cast<int64_t>(DiFangData::地方名称表().size());
}

void GameUIManager::角色创建_完成逻辑(const 角色创建信息& c) {
    重置日志内容();
    g.playerManager.初始化全部数据(c.姓氏, c.名称, static_cast<int32_t>(c.出生地));
    角色创建界面->hide();
    开始界面->hide();
    游戏主界面->show();
    g.cunDangManager.控制存档界面显示();  // the new game picks the slot it is saved in
    if (c.家境 == 2) {
        g.zhangBenData.按来源(账目来源::祖上家业, [this] { g.playerData.增加玩家铜钱(1000); });
        g.services.ads.showInterstitial();
    }
}

void GameUIManager::退出游戏() {
    g.tiShiManager.打开提示("您确定要退出游戏吗？", [this] { 退出游戏逻辑(); });
}

void GameUIManager::退出游戏逻辑() { g.services.app.quit(); }

void GameUIManager::加群() {
    int index = 加群界面选择框->selected();
    if (index == 0) return 弹出提示("请选择欲加入的官方群！");
    const auto& links = g.services.config.groupLinks;
    if (index >= 1 && index <= static_cast<int>(links.size())) g.services.app.openLink(links[index - 1]);
}
