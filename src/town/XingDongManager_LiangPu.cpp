// The grain shop: buying grain, and the price that now and then rises and falls back.

#include "town/XingDongManager.h"

#include <optional>
#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

// N catties at the current price. Nothing when the field held no amount above 0, or when the cost
// does not fit 64 bits: the player is asked for another amount either way.
struct 购粮 {
    int64_t 斤数 = 0;
    int64_t 花费 = 0;
};

std::optional<购粮> 计算购粮(std::optional<int64_t> 斤数, int32_t 价格) {
    if (!斤数) return std::nullopt;
    购粮 d;
    d.斤数 = *斤数;
    if (__builtin_mul_overflow(d.斤数, static_cast<int64_t>(价格), &d.花费)) return std::nullopt;
    return d;
}

}  // namespace

void XingDongManager::构建粮铺界面(ui::Node& root) {
    粮铺界面 = &root.screen("粮铺界面", "粮铺");
    粮铺内容显示 = &粮铺界面->label("粮铺内容显示");
    粮铺界面->label("粮铺界面_说明", "家中每人每月吃粮三十斤。粮价平时每斤二文，偶有上涨，数月后回落。");
    粮铺界面_粮食输入框 = &粮铺界面->input("粮铺界面_粮食输入框", ui::Digits, "粮食斤数(斤)");
    g.caoZuoTai.登记(
        "粮铺界面_购买粮食", [this](const 操作& op) { 粮铺界面_购买粮食逻辑(*op.数额()); },
        [this](const 操作& op) {
            if (计算购粮(op.数额(), g.liangPuData.获取粮食价格())) return true;
            g.gameUIManager.弹出提示("请输入粮食斤数！");
            return false;
        });
    粮铺界面->button("粮铺界面_购买粮食", "购买粮食", [this] { 粮铺界面_购买粮食(); });
    粮铺界面->button("控制粮铺界面显示", "关闭", [this] { 控制粮铺界面显示(); });
}

// --- grain shop --------------------------------------------------------------------------------------

void XingDongManager::控制粮铺界面显示() {
    if (粮铺界面->visible()) {
        粮铺界面->hide();
        return;
    }
    粮铺界面->show();
    刷新粮铺界面UI显示();
}

void XingDongManager::刷新粮铺界面UI显示() {
    粮铺内容显示->setText(text::连接("我的粮食\r\n<color=blue>", g.playerData.获取玩家粮食(),
                                     "</color>斤\r\n粮食价格\r\n<color=blue>", g.liangPuData.获取粮食价格(),
                                     "</color>文/斤"));
}

// The screen reads the catties once; a refused amount shows its notice and opens no prompt.
void XingDongManager::粮铺界面_购买粮食() {
    const auto 斤数 = num::读取数额(粮铺界面_粮食输入框->text());
    const auto d = 计算购粮(斤数, g.liangPuData.获取粮食价格());
    g.tiShiManager.询问(d ? text::连接("您将花费铜钱<color=blue>", d->花费, "</color>文购买<color=blue>",
                                       d->斤数, "</color>斤粮食！")
                          : std::string(),
                        操作{"粮铺界面_购买粮食", {作参数(斤数)}});
}

void XingDongManager::粮铺界面_购买粮食逻辑(int64_t 斤数) {
    // Worked out again at the price as it is now, which is what gets paid; the check let it through.
    const auto d = 计算购粮(斤数, g.liangPuData.获取粮食价格());
    if (!d) return;
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < d->花费) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(d->花费);
    p.设置玩家粮食(num::饱和加(p.获取玩家粮食(), d->斤数));
    g.gameUIManager.弹出提示("购买粮食完成！");
    刷新粮铺界面UI显示();
}

void XingDongManager::粮价跌涨逻辑() {
    auto& r = g.services.random;
    auto& shop = g.liangPuData;
    if (r.range32(0, 80) <= 3) {
        // A new rise replaces one still running, price and term both.
        shop.设置粮食价格(r.range32(5, 11));
        shop.设置涨价剩余期限(r.range32(4, 13));
        g.gameUIManager.新增日志("粮铺通知：粮食价格开始上涨。");
    }
    // The count runs in the month a rise starts too: a term of T keeps the price up for T − 1 turns.
    int32_t 期限 = shop.获取涨价剩余期限();
    if (期限 <= 0) return;
    shop.设置涨价剩余期限(--期限);
    if (期限 > 0) return;
    shop.设置粮食价格(2);
    shop.设置涨价剩余期限(0);
    g.gameUIManager.新增日志("粮铺通知：粮食价格恢复平稳。");
}
