// The tax office: a commoner's yearly tax, paid here in time or collected by force with a fine.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"

void XingDongManager::构建官府界面(ui::Node& root) {
    官府界面 = &root.screen("官府界面", "官府");
    官府界面内容显示 = &官府界面->label("官府界面内容显示");
    官府界面->label("官府界面_说明",
                    "未入仕者每年正月核算赋税：田地每亩五十文，户内每人一百文。"
                    "须在期限内缴清，逾期强制征收，另罚两成。");
    // Paying asks nothing: its refusals are the check.
    g.caoZuoTai.登记(
        "官府界面_缴纳赋税", [this](const 操作&) { 官府界面_缴纳赋税逻辑(); },
        [this](const 操作&) {
            auto& ui = g.gameUIManager;
            const int64_t 赋税 = g.guanFuData.获取未缴纳赋税();
            if (赋税 <= 0) return ui.弹出提示("当前没有待缴赋税！"), false;
            // All or nothing: the office takes no part payments.
            if (g.playerData.获取玩家铜钱() < 赋税) return ui.弹出提示("您的铜钱不足！"), false;
            return true;
        });
    官府界面->button("官府界面_缴纳赋税", "缴纳赋税", [this] { 官府界面_缴纳赋税(); });
    官府界面->button("控制官府界面显示", "关闭", [this] { 控制官府界面显示(); });
}

// --- tax office --------------------------------------------------------------------------------------

void XingDongManager::控制官府界面显示() {
    if (官府界面->visible()) {
        官府界面->hide();
        return;
    }
    官府界面->show();
    刷新官府界面UI显示();
}

void XingDongManager::刷新官府界面UI显示() {
    const auto& gf = g.guanFuData;
    官府界面内容显示->setText(text::连接("未缴纳赋税\r\n<color=blue>", gf.获取未缴纳赋税(),
                                         "</color>文\r\n剩余期限\r\n<color=blue>", gf.获取剩余期限(),
                                         "</color>个月"));
}

void XingDongManager::官府界面_缴纳赋税() { g.caoZuoTai.提交(操作{"官府界面_缴纳赋税"}); }

void XingDongManager::官府界面_缴纳赋税逻辑() {
    // Paid in time: plain tax, no fine (that is the forced collection's).
    auto& gf = g.guanFuData;
    g.playerData.扣除玩家铜钱(gf.获取未缴纳赋税());
    gf.设置未缴纳赋税(0);
    gf.设置剩余期限(0);
    g.gameUIManager.弹出提示("赋税缴纳完成！");
    刷新官府界面UI显示();
}

void XingDongManager::赋税发放逻辑() {
    // Yearly, and only for commoners: an official is taxed through his county, not here.
    if (g.timeData.获取月() != 1 || g.playerData.获取玩家官职序号() > 0) return;
    auto& ui = g.gameUIManager;
    if (g.services.random.range32(0, 101) <= 5) {
        ui.新增日志("官府通知：天子隆恩，免除今年赋税(不包含土地农作物税)！");
        return;
    }
    const int64_t 土地亩数 = g.nongYeData.获取土地总亩数();
    const int64_t 人数 = g.jiaZuData.获取家族缴税成员人数();
    const int64_t 赋税 = num::饱和加(num::饱和乘(土地亩数, int64_t{50}), num::饱和乘(人数, int64_t{100}));
    // A new levy replaces whatever was left of last year's.
    g.guanFuData.设置未缴纳赋税(赋税);
    g.guanFuData.设置剩余期限(10);
    ui.新增日志("官府通知：今年赋税已核算完成，请您及时前往官府缴纳赋税。");
}

void XingDongManager::赋税检测逻辑() {
    auto& gf = g.guanFuData;
    const int64_t 未缴 = gf.获取未缴纳赋税();
    if (未缴 <= 0) return;
    if (gf.获取剩余期限() > 0) {
        gf.设置剩余期限(gf.获取剩余期限() - 1);
        return;
    }
    // Collected by force with a fifth on top, in single precision as the office reckons it. The copper
    // may go below zero: the office always gets its due.
    const auto 罚款 = static_cast<int64_t>(static_cast<float>(未缴) * 0.2f);
    g.playerData.扣除玩家铜钱(num::饱和加(未缴, 罚款));
    g.gameUIManager.新增日志(text::连接("官府通知：由于您未能按期缴纳赋税，已强制征收赋税<color=blue>", 未缴,
                                        "</color>文，同时处罚<color=blue>", 罚款, "</color>文！"));
    gf.设置剩余期限(0);
    gf.设置未缴纳赋税(0);
}
