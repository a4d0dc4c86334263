// The bank: deposits and withdrawals, the silver-copper exchange, and the month's interest and rate.

#include "town/XingDongManager.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

// One exchange of S taels at the current rate: S × rate copper, and the bank's 1% of it with the
// fraction dropped (integer division is that, exactly, for any amount).
struct 兑换 {
    int64_t 白银 = 0;
    int64_t 铜钱 = 0;
    int64_t 手续费 = 0;
};

// Nothing when the field held no amount above 0, or when the copper it comes to, fee included, does
// not fit 64 bits: the player is asked for another amount either way.
std::optional<兑换> 计算兑换(std::optional<int64_t> 白银, int32_t 比例) {
    if (!白银) return std::nullopt;
    兑换 d;
    d.白银 = *白银;
    if (__builtin_mul_overflow(d.白银, static_cast<int64_t>(比例), &d.铜钱)) return std::nullopt;
    d.手续费 = d.铜钱 / 100;
    int64_t 含费;
    if (__builtin_add_overflow(d.铜钱, d.手续费, &含费)) return std::nullopt;
    return d;
}

}  // namespace

void XingDongManager::构建钱庄界面(ui::Node& root) {
    钱庄界面 = &root.screen("钱庄界面", "钱庄");
    钱庄界面_内容显示 = &钱庄界面->label("钱庄界面_内容显示");
    钱庄界面->label("钱庄界面_说明", "存款满一万文，每月可得万分之五的利息。");
    钱庄界面_数额输入框 = &钱庄界面->input("钱庄界面_数额输入框", ui::Digits, "铜钱数额(文)");
    // Deposits and withdrawals ask nothing: their refusals are the check, before anything moves.
    // An amount, and no more than the purse it leaves.
    const auto 数额检查 = [this](const 操作& op, int64_t 余额, const char* 不足) {
        auto& ui = g.gameUIManager;
        if (!op.数额()) return ui.弹出提示("请输入数额！"), false;
        if (余额 < *op.数额()) return ui.弹出提示(不足), false;
        return true;
    };
    g.caoZuoTai.登记(
        "钱庄界面_存款", [this](const 操作& op) { 钱庄界面_存款逻辑(*op.数额()); },
        [this, 数额检查](const 操作& op) { return 数额检查(op, g.playerData.获取玩家铜钱(), "您的铜钱不足！"); });
    g.caoZuoTai.登记(
        "钱庄界面_取款", [this](const 操作& op) { 钱庄界面_取款逻辑(*op.数额()); },
        [this, 数额检查](const 操作& op) {
            return 数额检查(op, g.qianZhuangData.获取钱庄存款(), "您的存款不足！");
        });
    钱庄界面->button("钱庄界面_存款", "存款", [this] { 钱庄界面_存款(); });
    钱庄界面->button("钱庄界面_取款", "取款", [this] { 钱庄界面_取款(); });
    钱庄界面->button("控制钱庄银钱兑换界面显示", "银钱兑换", [this] { 控制钱庄银钱兑换界面显示(); });
    钱庄界面->button("控制钱庄界面显示", "关闭", [this] { 控制钱庄界面显示(); });
}

void XingDongManager::构建钱庄银钱兑换界面(ui::Node& root) {
    钱庄银钱兑换界面 = &root.screen("钱庄银钱兑换界面", "银钱兑换");
    钱庄银钱兑换_内容显示 = &钱庄银钱兑换界面->label("钱庄银钱兑换_内容显示");
    钱庄银钱兑换界面->label("钱庄银钱兑换_说明", "无论兑换白银还是兑换铜钱，钱庄都收取百分之一的手续费。");
    钱庄银钱兑换_数额输入框 = &钱庄银钱兑换界面->input("钱庄银钱兑换_数额输入框", ui::Digits, "白银数额(两)");
    // Both ways are refused alike before the prompt: no amount, or one whose copper does not fit. The
    // rate is the bank's as it stands when the exchange is applied.
    const auto 兑换检查 = [this](const 操作& op) {
        if (计算兑换(op.数额(), g.qianZhuangData.获取钱庄银钱兑换比例())) return true;
        g.gameUIManager.弹出提示("请输入白银数额！");
        return false;
    };
    g.caoZuoTai.登记(
        "钱庄银钱兑换_兑换白银", [this](const 操作& op) { 钱庄银钱兑换_兑换白银逻辑(*op.数额()); }, 兑换检查);
    g.caoZuoTai.登记(
        "钱庄银钱兑换_兑换铜钱", [this](const 操作& op) { 钱庄银钱兑换_兑换铜钱逻辑(*op.数额()); }, 兑换检查);
    钱庄银钱兑换界面->button("钱庄银钱兑换_兑换白银", "兑换白银", [this] { 钱庄银钱兑换_兑换白银(); });
    钱庄银钱兑换界面->button("钱庄银钱兑换_兑换铜钱", "兑换铜钱", [this] { 钱庄银钱兑换_兑换铜钱(); });
    钱庄银钱兑换界面->button("控制钱庄银钱兑换界面显示", "返回", [this] { 控制钱庄银钱兑换界面显示(); });
}

// --- bank ------------------------------------------------------------------------------------------

void XingDongManager::控制钱庄界面显示() {
    if (钱庄界面->visible()) {
        钱庄界面->hide();
        return;
    }
    钱庄界面_数额输入框->setText("");
    钱庄界面->show();
    刷新钱庄界面UI显示();
}

void XingDongManager::刷新钱庄界面UI显示() {
    钱庄界面_内容显示->setText(
        text::连接("存款:<color=blue>", g.qianZhuangData.获取钱庄存款(), "</color>文"));
}

void XingDongManager::钱庄界面_存款() {
    g.caoZuoTai.提交(操作{"钱庄界面_存款", {作参数(num::读取数额(钱庄界面_数额输入框->text()))}});
}

void XingDongManager::钱庄界面_存款逻辑(int64_t 数额) {
    auto& bank = g.qianZhuangData;
    g.playerData.扣除玩家铜钱(数额);
    bank.设置钱庄存款(num::饱和加(bank.获取钱庄存款(), 数额));
    g.gameUIManager.弹出提示("存入完成！");
    刷新钱庄界面UI显示();
}

void XingDongManager::钱庄界面_取款() {
    g.caoZuoTai.提交(操作{"钱庄界面_取款", {作参数(num::读取数额(钱庄界面_数额输入框->text()))}});
}

void XingDongManager::钱庄界面_取款逻辑(int64_t 数额) {
    auto& bank = g.qianZhuangData;
    bank.设置钱庄存款(bank.获取钱庄存款() - 数额);
    g.playerData.增加玩家铜钱(数额);
    g.gameUIManager.弹出提示("取出完成！");
    刷新钱庄界面UI显示();
}

void XingDongManager::控制钱庄银钱兑换界面显示() {
    if (钱庄银钱兑换界面->visible()) {
        钱庄银钱兑换界面->hide();
        刷新钱庄界面UI显示();
        return;
    }
    钱庄银钱兑换界面->show();
    刷新钱庄银钱界面内容显示();
}

void XingDongManager::刷新钱庄银钱界面内容显示() {
    钱庄银钱兑换_内容显示->setText(text::连接("当前兑换比例\r\n白银<color=blue>1</color>两=铜钱<color=blue>",
                                              g.qianZhuangData.获取钱庄银钱兑换比例(), "</color>文"));
}

// The screen reads the amount once; a refused amount shows its notice and opens no prompt, so the
// prompt's text is only written for an amount that works out.
void XingDongManager::钱庄银钱兑换_兑换白银() {
    const auto 白银 = num::读取数额(钱庄银钱兑换_数额输入框->text());
    const auto d = 计算兑换(白银, g.qianZhuangData.获取钱庄银钱兑换比例());
    g.tiShiManager.询问(
        d ? text::连接("您将花费铜钱<color=blue>", d->铜钱 + d->手续费, "</color>文(含手续费<color=blue>",
                       d->手续费, "</color>文)兑换白银<color=blue>", d->白银, "</color>两！")
          : std::string(),
        操作{"钱庄银钱兑换_兑换白银", {作参数(白银)}});
}

void XingDongManager::钱庄银钱兑换_兑换白银逻辑(int64_t 白银) {
    // Worked out again at the rate as it is now, which is what gets paid; the check let it through.
    const auto d = 计算兑换(白银, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return;
    auto& p = g.playerData;
    int64_t 花费 = d->铜钱 + d->手续费;
    if (p.获取玩家铜钱() < 花费) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(花费);
    p.增加玩家白银(d->白银);
    g.gameUIManager.弹出提示("兑换完成！");
}

void XingDongManager::钱庄银钱兑换_兑换铜钱() {
    const auto 白银 = num::读取数额(钱庄银钱兑换_数额输入框->text());
    const auto d = 计算兑换(白银, g.qianZhuangData.获取钱庄银钱兑换比例());
    g.tiShiManager.询问(
        d ? text::连接("您将花费白银<color=blue>", d->白银, "</color>两兑换铜钱<color=blue>",
                       d->铜钱 - d->手续费, "</color>文(手续费<color=blue>", d->手续费, "</color>文已除外)！")
          : std::string(),
        操作{"钱庄银钱兑换_兑换铜钱", {作参数(白银)}});
}

void XingDongManager::钱庄银钱兑换_兑换铜钱逻辑(int64_t 白银) {
    const auto d = 计算兑换(白银, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return;
    auto& p = g.playerData;
    if (p.获取玩家白银() < d->白银) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(d->白银);
    p.增加玩家铜钱(d->铜钱 - d->手续费);
    g.gameUIManager.弹出提示("兑换完成！");
}

void XingDongManager::钱庄利息结算逻辑() {
    auto& bank = g.qianZhuangData;
    int64_t 存款 = bank.获取钱庄存款();
    if (存款 < 10000) return;
    // 0.05% a month with the fraction dropped; integer division gives exactly that.
    bank.设置钱庄存款(num::饱和加(存款, 存款 / 2000));
}

void XingDongManager::钱庄银钱比例波动逻辑() {
    auto& r = g.services.random;
    auto& bank = g.qianZhuangData;
    if (r.range32(0, 101) > 10) return;
    int32_t 方向 = r.range32(1, 3);
    int32_t 幅度 = r.range32(5, 15);
    int32_t 比例 = bank.获取钱庄银钱兑换比例();
    比例 = 方向 == 1 ? num::饱和加(比例, 幅度) : num::饱和减(比例, 幅度);
    // Out of its band the rate settles back near a thousand.
    if (比例 <= 800 || 比例 >= 1200) 比例 = r.range32(950, 1001);
    bank.设置钱庄银钱兑换比例(比例);
    g.gameUIManager.新增日志("钱庄通知：当前银钱比例发生波动，您可前往钱庄界面查看！");
}
