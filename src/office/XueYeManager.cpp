#include "office/XueYeManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {
constexpr int64_t 学费 = 20;
// The subjects of both drop-downs, by index: 0 is a subject drawn at random.
constexpr int64_t 科目数 = 5;
bool 是科目(const 操作& op) { return op.参数() >= 0 && op.参数() < 科目数; }
// By hand a chosen subject costs two points, a random one one.
int32_t 手动点数(int32_t 科目) { return 科目 == 0 ? 1 : 2; }
}  // namespace

void XueYeManager::构建界面(ui::Node& root) {
    学业界面 = &root.screen("学业界面", "学业");
    学业内容显示 = &学业界面->label("学业内容显示");
    学业界面->label("学业界面_手动说明",
                    "手动学习：每次花费铜钱20文，指定科目消耗2点学业点数，随机科目消耗1点。");
    手动学习选择框 = &学业界面->dropdown("手动学习选择框", {"随机", "处世", "政治", "农业", "商业"});
    auto& 台 = g.caoZuoTai;
    台.登记(
        "学堂界面_手动学习", [this](const 操作& op) { 学堂界面_手动学习逻辑(op.序号()); },
        [this](const 操作& op) {
            if (!是科目(op)) return false;
            const int32_t 点数 = 手动点数(op.序号());
            return g.playerData.获取玩家学业点() >= 点数 ||
                   (g.gameUIManager.弹出提示(text::连接("学业点数不足", 点数, "点！")), false);
        });
    学业界面->button("学堂界面_手动学习", "学习", [this] { 学堂界面_手动学习(); });
    学业界面->label("学业界面_自动说明", "自动学习：每月自动用尽学业点数，不花铜钱。");
    自动学习选择框 = &学业界面->dropdown("自动学习选择框", {"随机", "处世", "政治", "农业", "商业"});
    台.登记(
        "调整自动学习科目", [this](const 操作& op) { 调整自动学习科目逻辑(op.序号()); },
        [this](const 操作& op) {
            if (!g.playerData.获取自动学习权限())
                return g.gameUIManager.弹出提示("您没有自动学习权限！"), false;
            return 是科目(op);
        });
    学业界面->button("调整自动学习科目", "设为自动学习科目", [this] {
        g.caoZuoTai.提交(操作{"调整自动学习科目", {自动学习选择框->selected()}});
    });
    // The switch is offered only to a holder of the right; without it the button asks for the video.
    台.登记(
        "开启关闭自动学习", [this](const 操作&) { 开启关闭自动学习逻辑(); },
        [this](const 操作&) { return g.playerData.获取自动学习权限(); });
    台.登记("开启关闭自动学习奖励", [this](const 操作&) { 获取自动学习权限逻辑(); });
    学业界面->button("开启关闭自动学习", "开启/关闭自动学习", [this] { 开启关闭自动学习(); });
    学业界面->button("控制学业界面显示", "关闭", [this] { 控制学业界面显示(); });
}

std::string_view XueYeManager::返回学业科目名称(int32_t 科目序号) {
    switch (科目序号) {
        case 0:
            return "随机";
        case 1:
            return "处世";
        case 2:
            return "政治";
        case 3:
            return "农业";
        case 4:
            return "商业";
        default:
            return "";
    }
}

std::string_view XueYeManager::返回自动学习状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }

void XueYeManager::控制学业界面显示() {
    if (学业界面->visible()) return 学业界面->hide();
    刷新学业界面UI显示();
    学业界面->show();
}

void XueYeManager::刷新学业界面UI显示() {
    const auto& p = g.playerData;
    学业内容显示->setText(text::连接(
        "学业点数：<color=blue>", p.获取玩家学业点(), "</color>\r\n处世能力：<color=blue>",
        p.获取玩家处世能力(), "</color>\r\n政治能力：<color=blue>", p.获取玩家政治能力(),
        "</color>\r\n农业能力：<color=blue>", p.获取玩家农业能力(), "</color>\r\n商业能力：<color=blue>",
        p.获取玩家商业能力(), "</color>\r\n自动学习科目：<color=blue>",
        返回学业科目名称(p.获取玩家自动学习科目序号()), "</color>\r\n自动学习状态：<color=blue>",
        返回自动学习状态名称(p.获取自动学习状态()), "</color>"));
}

void XueYeManager::学习(int32_t 科目序号, int32_t 点数) {
    auto& p = g.playerData;
    if (科目序号 == 0) {
        for (int32_t i = 0; i < 点数; ++i) 学习(g.services.random.range32(1, 5), 1);
        return;
    }
    switch (科目序号) {
        case 1:
            return p.设置玩家处世能力(num::饱和加(p.获取玩家处世能力(), 点数));
        case 2:
            return p.设置玩家政治能力(num::饱和加(p.获取玩家政治能力(), 点数));
        case 3:
            return p.设置玩家农业能力(num::饱和加(p.获取玩家农业能力(), 点数));
        case 4:
            return p.设置玩家商业能力(num::饱和加(p.获取玩家商业能力(), 点数));
        default:
            return;
    }
}

void XueYeManager::开启关闭自动学习() {
    if (!g.playerData.获取自动学习权限()) {
        // Asking changes nothing; the video watched to its end grants the right.
        return g.tiShiManager.打开提示("您确定要通过观看广告获取自动学习权限吗？",
                                       [this] { g.rewardManager.播放广告(操作{"开启关闭自动学习奖励"}); });
    }
    g.caoZuoTai.提交(操作{"开启关闭自动学习"});
}

void XueYeManager::开启关闭自动学习逻辑() {
    auto& p = g.playerData;
    const bool 开 = !p.获取自动学习状态();
    p.设置自动学习状态(开);
    g.gameUIManager.弹出提示(开 ? "自动学习已开启！" : "自动学习已关闭！");
    刷新学业界面UI显示();
}

void XueYeManager::获取自动学习权限逻辑() {
    auto& p = g.playerData;
    p.设置自动学习权限(true);
    p.设置自动学习状态(true);
    p.设置玩家自动学习科目序号(0);
    g.gameUIManager.弹出提示("获取权限完成！");
    刷新学业界面UI显示();
}

void XueYeManager::调整自动学习科目逻辑(int32_t 科目) {
    g.playerData.设置玩家自动学习科目序号(科目);
    g.gameUIManager.弹出提示("设置自动学习科目完成！");
    刷新学业界面UI显示();
}

void XueYeManager::学堂界面_手动学习() {
    const int32_t 科目 = 手动学习选择框->selected();
    const 操作 op{"学堂界面_手动学习", {科目}};
    // The prompt names the subject; with too few points the check says so and nothing is asked.
    if (!g.caoZuoTai.检查(op)) return;
    const std::string_view 名称 =
        科目 == 0 ? std::string_view("随机") : std::string_view(手动学习选择框->options()[科目]);
    g.tiShiManager.询问(
        text::连接("您确定要消耗学业点数<color=blue>", 手动点数(科目),
                   "</color>点并花费铜钱<color=blue>20</color>文学习<color=blue>", 名称, "</color>吗？"),
        op);
}

void XueYeManager::学堂界面_手动学习逻辑(int32_t 科目) {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    const int32_t 点数 = 手动点数(科目);
    if (p.获取玩家学业点() < 点数) return ui.弹出提示(text::连接("学业点数不足", 点数, "点！"));
    if (p.获取玩家铜钱() < 学费) return ui.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(学费);
    p.设置玩家学业点(p.获取玩家学业点() - 点数);
    学习(科目, 1);
    ui.弹出提示("学习完成！");
    刷新学业界面UI显示();
}

void XueYeManager::学业点每年恢复逻辑() {
    // A new year's points replace what was left of the old.
    if (g.timeData.获取月() == 1) g.playerData.设置玩家学业点(12);
}

void XueYeManager::自动学习判断逻辑() {
    auto& p = g.playerData;
    if (!p.获取自动学习权限() || !p.获取自动学习状态() || p.获取玩家学业点() <= 0) return;
    const int32_t n = p.获取玩家学业点();
    p.设置玩家学业点(0);
    学习(p.获取玩家自动学习科目序号(), n);
}
