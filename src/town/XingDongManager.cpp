#include "town/XingDongManager.h"

#include <optional>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiDst.h"

namespace {

// One exchange of S taels at the current rate: S × rate copper, and the bank's 1% of it with the
// fraction dropped (integer division is that, exactly, for any amount).
struct 兑换 {
    int64_t 白银 = 0;
    int64_t 铜钱 = 0;
    int64_t 手续费 = 0;
};

// Nothing when the field holds no amount above 0, or when the copper it comes to, fee included, does
// not fit 64 bits: the player is asked for another amount either way.
std::optional<兑换> 计算兑换(const ui::Node& 输入框, int32_t 比例) {
    auto 白银 = num::读取数额(输入框.text());
    if (!白银) return std::nullopt;
    兑换 d;
    d.白银 = *白银;
    if (__builtin_mul_overflow(d.白银, static_cast<int64_t>(比例), &d.铜钱)) return std::nullopt;
    d.手续费 = d.铜钱 / 100;
    int64_t 含费;
    if (__builtin_add_overflow(d.铜钱, d.手续费, &含费)) return std::nullopt;
    return d;
}

// N catties at the current price. Nothing when the field holds no amount above 0, or when the cost
// does not fit 64 bits: the player is asked for another amount either way.
struct 购粮 {
    int64_t 斤数 = 0;
    int64_t 花费 = 0;
};

std::optional<购粮> 计算购粮(const ui::Node& 输入框, int32_t 价格) {
    auto 斤数 = num::读取数额(输入框.text());
    if (!斤数) return std::nullopt;
    购粮 d;
    d.斤数 = *斤数;
    if (__builtin_mul_overflow(d.斤数, static_cast<int64_t>(价格), &d.花费)) return std::nullopt;
    return d;
}

// The bride price: paid for a wife or a son's bride, received when a daughter marries.
constexpr int64_t 聘礼 = 10000;
// Old enough to marry, for the player and for his children alike.
constexpr int32_t 成婚岁数 = 18;

}  // namespace

void XingDongManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制行动界面显示", "行动", [this] { 控制行动界面显示(); });
    构建行动界面(root);
    构建钱庄界面(root);
    构建钱庄银钱兑换界面(root);
    构建粮铺界面(root);
    构建官府界面(root);
    构建医馆界面(root);
    构建戏院界面(root);
    构建预测界面(root);
    构建相亲界面(root);
}

void XingDongManager::构建行动界面(ui::Node& root) {
    行动界面 = &root.screen("行动界面", "城中行动");
    行动界面->label("行动界面_说明", "城中各处，可去办事。");
    行动界面->button("控制钱庄界面显示", "钱庄", [this] { 控制钱庄界面显示(); });
    行动界面->button("控制粮铺界面显示", "粮铺", [this] { 控制粮铺界面显示(); });
    行动界面->button("控制官府界面显示", "官府", [this] { 控制官府界面显示(); });
    行动界面->button("控制医馆界面显示", "医馆", [this] { 控制医馆界面显示(); });
    行动界面->button("控制戏院界面显示", "戏院", [this] { 控制戏院界面显示(); });
    行动界面->button("控制预测界面显示", "预测", [this] { 控制预测界面显示(); });
    行动界面->button("控制相亲界面显示", "相亲", [this] { 控制相亲界面显示(); });
    行动界面->button("控制行动界面显示", "关闭", [this] { 控制行动界面显示(); });
}

void XingDongManager::构建钱庄界面(ui::Node& root) {
    钱庄界面 = &root.screen("钱庄界面", "钱庄");
    钱庄界面_内容显示 = &钱庄界面->label("钱庄界面_内容显示");
    钱庄界面->label("钱庄界面_说明", "存款满一万文，每月可得万分之五的利息。");
    钱庄界面_数额输入框 = &钱庄界面->input("钱庄界面_数额输入框", ui::Digits, "铜钱数额(文)");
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
    钱庄银钱兑换界面->button("钱庄银钱兑换_兑换白银", "兑换白银", [this] { 钱庄银钱兑换_兑换白银(); });
    钱庄银钱兑换界面->button("钱庄银钱兑换_兑换铜钱", "兑换铜钱", [this] { 钱庄银钱兑换_兑换铜钱(); });
    钱庄银钱兑换界面->button("控制钱庄银钱兑换界面显示", "返回", [this] { 控制钱庄银钱兑换界面显示(); });
}

void XingDongManager::构建粮铺界面(ui::Node& root) {
    粮铺界面 = &root.screen("粮铺界面", "粮铺");
    粮铺内容显示 = &粮铺界面->label("粮铺内容显示");
    粮铺界面->label("粮铺界面_说明", "家中每人每月吃粮三十斤。粮价平时每斤二文，偶有上涨，数月后回落。");
    粮铺界面_粮食输入框 = &粮铺界面->input("粮铺界面_粮食输入框", ui::Digits, "粮食斤数(斤)");
    粮铺界面->button("粮铺界面_购买粮食", "购买粮食", [this] { 粮铺界面_购买粮食(); });
    粮铺界面->button("控制粮铺界面显示", "关闭", [this] { 控制粮铺界面显示(); });
}

void XingDongManager::构建官府界面(ui::Node& root) {
    官府界面 = &root.screen("官府界面", "官府");
    官府界面内容显示 = &官府界面->label("官府界面内容显示");
    官府界面->label("官府界面_说明",
                    "未入仕者每年正月核算赋税：田地每亩五十文，户内每人一百文。"
                    "须在期限内缴清，逾期强制征收，另罚两成。");
    官府界面->button("官府界面_缴纳赋税", "缴纳赋税", [this] { 官府界面_缴纳赋税(); });
    官府界面->button("控制官府界面显示", "关闭", [this] { 控制官府界面显示(); });
}

void XingDongManager::构建医馆界面(ui::Node& root) {
    医馆界面 = &root.screen("医馆界面", "医馆");
    医馆界面->label("医馆界面_说明", "医治疾病每次铜钱五百文，八成把握；恢复健康值二十点，铜钱一百文。");
    医馆界面->button("控制医馆医治疾病界面显示", "医治疾病", [this] { 控制医馆医治疾病界面显示(); });
    医馆界面->button("医馆界面_恢复健康", "恢复健康", [this] { 医馆界面_恢复健康(); });
    医馆界面->button("医馆界面_免费恢复", "免费恢复", [this] { 医馆界面_免费恢复(); });
    医馆界面->button("控制医馆界面显示", "关闭", [this] { 控制医馆界面显示(); });

    医馆医治疾病界面 = &root.screen("医馆医治疾病界面", "医治疾病");
    医馆医治疾病界面->label("医馆医治疾病界面_说明", "点选要医治的疾病。");
    医馆医治疾病界面_空列表提示 =
        &医馆医治疾病界面->label("医馆医治疾病界面_空列表提示", "您身体无恙，没有需要医治的疾病。");
    医馆医治疾病列表父物体 = &医馆医治疾病界面->list("医馆医治疾病列表父物体");
    医馆医治疾病信息条预制体 = &医馆医治疾病界面->templ("医馆医治疾病信息条预制体", ui::Role::Row);
    医馆医治疾病信息条预制体->button("医馆医治疾病_医治", "").label("医馆医治疾病信息条_名称");
    医馆医治疾病界面->button("控制医馆医治疾病界面显示", "返回", [this] { 控制医馆医治疾病界面显示(); });
}

void XingDongManager::构建戏院界面(ui::Node& root) {
    戏院界面 = &root.screen("戏院界面", "戏院");
    戏院界面->label("戏院界面_说明", "看一场戏铜钱一百文，心情值增加二十点。");
    戏院界面->button("戏院界面_恢复心情", "看戏", [this] { 戏院界面_恢复心情(); });
    戏院界面->button("戏院界面_免费恢复", "免费看戏", [this] { 戏院界面_免费恢复(); });
    戏院界面->button("控制戏院界面显示", "关闭", [this] { 控制戏院界面显示(); });
}

void XingDongManager::构建预测界面(ui::Node& root) {
    预测界面 = &root.screen("预测界面", "预测");
    预测界面->label("预测界面_说明",
                    "预测命数白银五十两，可知剩余寿命；预测子女白银十两，可知待产子女性别。");
    预测界面->button("预测界面_预测命数", "预测命数", [this] { 预测界面_预测命数(); });
    预测界面->button("预测界面_免费预测命数", "免费预测命数", [this] { 预测界面_免费预测命数(); });
    预测界面->button("预测界面_预测子女", "预测子女", [this] { 预测界面_预测子女(); });
    预测界面->button("预测界面_免费预测子女", "免费预测子女", [this] { 预测界面_免费预测子女(); });
    预测界面->button("控制预测界面显示", "关闭", [this] { 控制预测界面显示(); });
}

void XingDongManager::构建相亲界面(ui::Node& root) {
    相亲界面 = &root.screen("相亲界面", "相亲");
    相亲界面->label("相亲界面_说明",
                    "年满十八岁尚未娶妻者可在此说一门亲事，聘礼铜钱一万文。年满十八岁未婚的子女也可在此成婚："
                    "儿子娶亲付聘礼一万文，女儿出嫁收聘礼一万文。点选要成婚的人。");
    相亲列表父物体 = &相亲界面->list("相亲列表父物体");
    相亲信息条预制体 = &相亲界面->templ("相亲信息条预制体", ui::Role::Row);
    auto& 条 = 相亲信息条预制体->button("相亲界面_相亲", "");
    条.label("相亲信息条_姓名");
    条.label("相亲信息条_年龄");
    相亲界面->button("控制相亲界面显示", "关闭", [this] { 控制相亲界面显示(); });
}

void XingDongManager::控制行动界面显示() { GameUIManager::切换(*行动界面); }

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
    const auto 记账 = g.zhangBenData.来源(账目来源::钱庄存取);
    auto 数额 = num::读取数额(钱庄界面_数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入数额！");
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < *数额) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto& bank = g.qianZhuangData;
    p.扣除玩家铜钱(*数额);
    bank.设置钱庄存款(num::饱和加(bank.获取钱庄存款(), *数额));
    g.gameUIManager.弹出提示("存入完成！");
    刷新钱庄界面UI显示();
}

void XingDongManager::钱庄界面_取款() {
    const auto 记账 = g.zhangBenData.来源(账目来源::钱庄存取);
    auto 数额 = num::读取数额(钱庄界面_数额输入框->text());
    if (!数额) return g.gameUIManager.弹出提示("请输入数额！");
    auto& bank = g.qianZhuangData;
    if (bank.获取钱庄存款() < *数额) return g.gameUIManager.弹出提示("您的存款不足！");
    bank.设置钱庄存款(bank.获取钱庄存款() - *数额);
    g.playerData.增加玩家铜钱(*数额);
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

void XingDongManager::钱庄银钱兑换_兑换白银() {
    auto d = 计算兑换(*钱庄银钱兑换_数额输入框, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return g.gameUIManager.弹出提示("请输入白银数额！");
    g.tiShiManager.打开提示(
        text::连接("您将花费铜钱<color=blue>", d->铜钱 + d->手续费, "</color>文(含手续费<color=blue>",
                   d->手续费, "</color>文)兑换白银<color=blue>", d->白银, "</color>两！"),
        [this] { 钱庄银钱兑换_兑换白银逻辑(); });
}

void XingDongManager::钱庄银钱兑换_兑换白银逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::钱庄兑换);
    // Worked out again from the field and the rate as they are now, which is what gets paid.
    auto d = 计算兑换(*钱庄银钱兑换_数额输入框, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return g.gameUIManager.弹出提示("请输入白银数额！");
    auto& p = g.playerData;
    int64_t 花费 = d->铜钱 + d->手续费;
    if (p.获取玩家铜钱() < 花费) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(花费);
    p.增加玩家白银(d->白银);
    g.gameUIManager.弹出提示("兑换完成！");
}

void XingDongManager::钱庄银钱兑换_兑换铜钱() {
    auto d = 计算兑换(*钱庄银钱兑换_数额输入框, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return g.gameUIManager.弹出提示("请输入白银数额！");
    g.tiShiManager.打开提示(
        text::连接("您将花费白银<color=blue>", d->白银, "</color>两兑换铜钱<color=blue>", d->铜钱 - d->手续费,
                   "</color>文(手续费<color=blue>", d->手续费, "</color>文已除外)！"),
        [this] { 钱庄银钱兑换_兑换铜钱逻辑(); });
}

void XingDongManager::钱庄银钱兑换_兑换铜钱逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::钱庄兑换);
    auto d = 计算兑换(*钱庄银钱兑换_数额输入框, g.qianZhuangData.获取钱庄银钱兑换比例());
    if (!d) return g.gameUIManager.弹出提示("请输入白银数额！");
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

void XingDongManager::粮铺界面_购买粮食() {
    auto d = 计算购粮(*粮铺界面_粮食输入框, g.liangPuData.获取粮食价格());
    if (!d) return g.gameUIManager.弹出提示("请输入粮食斤数！");
    g.tiShiManager.打开提示(text::连接("您将花费铜钱<color=blue>", d->花费, "</color>文购买<color=blue>",
                                       d->斤数, "</color>斤粮食！"),
                            [this] { 粮铺界面_购买粮食逻辑(); });
}

void XingDongManager::粮铺界面_购买粮食逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::粮食);
    // Worked out again from the field and the price as they are now, which is what gets paid.
    auto d = 计算购粮(*粮铺界面_粮食输入框, g.liangPuData.获取粮食价格());
    if (!d) return g.gameUIManager.弹出提示("请输入粮食斤数！");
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

void XingDongManager::官府界面_缴纳赋税() {
    const auto 记账 = g.zhangBenData.来源(账目来源::赋税罚款);
    auto& gf = g.guanFuData;
    const int64_t 赋税 = gf.获取未缴纳赋税();
    if (赋税 <= 0) return g.gameUIManager.弹出提示("当前没有待缴赋税！");
    auto& p = g.playerData;
    // All or nothing: the office takes no part payments.
    if (p.获取玩家铜钱() < 赋税) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(赋税);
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

// --- clinic ------------------------------------------------------------------------------------------

void XingDongManager::控制医馆界面显示() { GameUIManager::切换(*医馆界面); }

void XingDongManager::控制医馆医治疾病界面显示() {
    if (医馆医治疾病界面->visible()) {
        医馆医治疾病界面->hide();
        销毁医馆医治疾病列表();
        return;
    }
    生成医馆医治疾病列表();
    医馆医治疾病界面->show();
}

void XingDongManager::生成医馆医治疾病列表() {
    销毁医馆医治疾病列表();
    for (const auto& d : g.yiGuanData.疾病列表) {
        auto& row = g.tree.instantiate(*医馆医治疾病信息条预制体, *医馆医治疾病列表父物体);
        auto& button = NoItem::挂接(row, d.序号, g.gameUIManager.统一序号);
        button.child(0).setText(YiGuanData::返回疾病类型名称(d.疾病类型));
        button.addAction([this] { 医馆医治疾病_医治(); });
    }
    医馆医治疾病界面_空列表提示->setVisible(g.yiGuanData.疾病列表.empty());
}

void XingDongManager::销毁医馆医治疾病列表() { g.tree.destroyChildren(*医馆医治疾病列表父物体); }

void XingDongManager::医馆医治疾病_医治() {
    预操作疾病号 = g.gameUIManager.统一序号;
    g.tiShiManager.打开提示("您确定要花费铜钱500文医治此疾病吗？【80%几率医治成功】",
                            [this] { 医馆医治疾病_医治逻辑(); });
}

void XingDongManager::医馆医治疾病_医治逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 500) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(500);
    // 81 chances in 101; a failed cure keeps the fee.
    if (g.services.random.range32(0, 101) > 80) return g.gameUIManager.弹出提示("医治失败！");
    auto& 疾病 = g.yiGuanData.疾病列表;
    for (auto it = 疾病.begin(); it != 疾病.end(); ++it) {
        if (it->序号 == 预操作疾病号) {
            疾病.erase(it);
            break;
        }
    }
    g.gameUIManager.弹出提示("医治成功！");
    g.events.发生(事件类型::医馆治愈, 0, 预操作疾病号);
    生成医馆医治疾病列表();
}

void XingDongManager::医馆界面_恢复健康() {
    g.tiShiManager.打开提示("您确定要花费铜钱<color=blue>100</color>文恢复健康值*20吗？",
                            [this] { 医馆界面_恢复健康逻辑(); });
}

void XingDongManager::医馆界面_恢复健康逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 100) return g.gameUIManager.弹出提示("您的铜钱不足！");
    // Paid even at full health; health never goes past 100.
    p.扣除玩家铜钱(100);
    p.增加玩家健康值(20);
    g.gameUIManager.弹出提示("恢复完成！");
}

void XingDongManager::医馆界面_免费恢复() {
    g.tiShiManager.打开提示("您确定要通过观看广告恢复健康值*100吗？", [this] { 医馆界面_免费恢复逻辑(); });
}

void XingDongManager::医馆界面_免费恢复逻辑() { g.rewardManager.SetID(1); }

// --- theatre -----------------------------------------------------------------------------------------

void XingDongManager::控制戏院界面显示() { GameUIManager::切换(*戏院界面); }

void XingDongManager::戏院界面_恢复心情() {
    g.tiShiManager.打开提示("您确定要花费铜钱<color=blue>100</color>文看戏吗？您的心情值将增加20点！",
                            [this] { 戏院界面_恢复心情逻辑(); });
}

void XingDongManager::戏院界面_恢复心情逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 100) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(100);
    p.增加玩家心情值(20);
    g.gameUIManager.弹出提示("看戏完成！心情+20");
}

void XingDongManager::戏院界面_免费恢复() {
    g.tiShiManager.打开提示("您确定要通过观看广告恢复心情值*100吗？", [this] { 戏院界面_免费恢复逻辑(); });
}

void XingDongManager::戏院界面_免费恢复逻辑() { g.rewardManager.SetID(4); }

// --- fortune teller ----------------------------------------------------------------------------------

void XingDongManager::控制预测界面显示() { GameUIManager::切换(*预测界面); }

void XingDongManager::预测界面_预测命数() {
    g.tiShiManager.打开提示("您确定要花费白银50两预测命数吗？您将能获知您的剩余寿命。",
                            [this] { 预测界面_预测命数逻辑(); });
}

void XingDongManager::预测界面_预测命数逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 50) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(50);
    预测剩余寿命();
    g.gameUIManager.弹出提示("预测完成！请返回查看日志消息！");
}

void XingDongManager::预测界面_免费预测命数() {
    g.tiShiManager.打开提示("您确定要通过观看广告预测命数吗？您将能获知您的剩余寿命。",
                            [this] { 预测界面_免费预测命数逻辑(); });
}

void XingDongManager::预测界面_免费预测命数逻辑() { g.rewardManager.SetID(7); }

void XingDongManager::预测界面_预测子女() {
    if (g.jiaZuData.怀孕列表.empty()) return g.gameUIManager.弹出提示("您的妻子没有怀孕！");
    g.tiShiManager.打开提示("您确定要花费白银10两预测子女吗？您将能获知您的下一个待产子女性别。",
                            [this] { 预测界面_预测子女逻辑(); });
}

void XingDongManager::预测界面_预测子女逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::医药消遣);
    auto& p = g.playerData;
    if (p.获取玩家白银() < 10) return g.gameUIManager.弹出提示("您的白银不足！");
    p.扣除玩家白银(10);
    预测待产子女();
    g.gameUIManager.弹出提示("预测完成！请返回查看日志消息！");
}

void XingDongManager::预测界面_免费预测子女() {
    if (g.jiaZuData.怀孕列表.empty()) return g.gameUIManager.弹出提示("您的妻子没有怀孕！");
    g.tiShiManager.打开提示("您确定要通过观看广告免费预测子女吗？您将能获知您的下一个待产子女性别。",
                            [this] { 预测界面_免费预测子女逻辑(); });
}

void XingDongManager::预测界面_免费预测子女逻辑() { g.rewardManager.SetID(8); }

void XingDongManager::预测剩余寿命() {
    g.gameUIManager.新增日志(text::连接("预测通知：您的寿命剩余", g.playerData.获取玩家生命值(), "个月。"));
}

void XingDongManager::预测待产子女() {
    // Only the first pregnancy on record is told, however many there are.
    const auto& 怀孕 = g.jiaZuData.怀孕列表;
    if (怀孕.empty()) return;
    if (怀孕[0].怀孕者性别序号 == 1) g.gameUIManager.新增日志("预测通知：您的待产子女性别为男。");
    if (怀孕[0].怀孕者性别序号 == 2) g.gameUIManager.新增日志("预测通知：您的待产子女性别为女。");
}

// --- matchmaker --------------------------------------------------------------------------------------

void XingDongManager::控制相亲界面显示() {
    if (相亲界面->visible()) {
        相亲界面->hide();
        销毁相亲列表();
        return;
    }
    生成相亲列表();
    相亲界面->show();
}

void XingDongManager::生成相亲列表() {
    销毁相亲列表();
    auto 加一行 = [this](int32_t 序号, std::string_view 姓名, int32_t 年龄) {
        auto& row = g.tree.instantiate(*相亲信息条预制体, *相亲列表父物体);
        auto& button = NoItem::挂接(row, 序号, g.gameUIManager.统一序号);
        button.child(0).setText(姓名);
        button.child(1).setText(text::连接(年龄, "岁"));
        button.addAction([this] { 相亲界面_相亲(); });
    };
    const auto& p = g.playerData;
    const auto& d = g.jiaZuData;
    // One wife at a time: the player's own row comes back only once no wife of his is living.
    if (p.获取玩家年龄() >= 成婚岁数 && !d.获取家族成员关系存在状态(3))
        加一行(0, p.获取玩家姓名(), p.获取玩家年龄());
    for (const auto& m : d.家族成员列表) {
        const bool 子女 = m.关系序号 == 4 || m.关系序号 == 5;
        if (子女 && m.状态 && !m.成婚状态 && m.年龄 >= 成婚岁数) 加一行(m.序号, m.姓氏 + m.名称, m.年龄);
    }
}

void XingDongManager::销毁相亲列表() { g.tree.destroyChildren(*相亲列表父物体); }

void XingDongManager::相亲界面_相亲() {
    预操作相亲号 = g.gameUIManager.统一序号;
    const auto& d = g.jiaZuData;
    if (预操作相亲号 != 0) {
        const int32_t 关系 = d.获取家族成员关系序号(预操作相亲号);
        const std::string 姓名 = d.获取家族成员姓名(预操作相亲号);
        if (关系 == 4) {
            g.tiShiManager.打开提示(
                text::连接("您确定要为【<color=blue>子</color>】<color=blue>", 姓名,
                           "</color>成婚吗？您将花费铜钱<color=blue>10000</color>文作为聘礼！"),
                [this] { 相亲界面_相亲逻辑(); });
        } else if (关系 == 5) {
            g.tiShiManager.打开提示(
                text::连接("您确定要为【<color=blue>女</color>】<color=blue>", 姓名,
                           "</color>成婚吗？您将收到聘礼<color=blue>10000</color>文铜钱！"),
                [this] { 相亲界面_相亲逻辑(); });
        }
        return;
    }
    // A wife moves in, so the main residence must have room for one more.
    const auto& f = g.fangChanData;
    const int32_t 容纳上限 = FangChanData::获取房产容纳上限(f.获取房产等级(d.获取家族主要房产序号()));
    if (容纳上限 < d.获取家族需容纳成员人数() + 1)
        return g.gameUIManager.弹出提示("您的房产无法容纳这么多人！");
    g.tiShiManager.打开提示("您确定要成婚吗？您将花费铜钱<color=blue>10000</color>文作为聘礼！",
                            [this] { 相亲界面_相亲逻辑(); });
}

void XingDongManager::相亲界面_相亲逻辑() {
    预操作相亲号 = g.gameUIManager.统一序号;
    const int32_t 关系 = g.jiaZuData.获取家族成员关系序号(预操作相亲号);
    if (预操作相亲号 == 0) {
        玩家成婚();
    } else if (关系 == 4) {
        为子成婚(预操作相亲号);
    } else if (关系 == 5) {
        为女成婚(预操作相亲号);
    }
    // Whoever married drops off the list.
    生成相亲列表();
}

void XingDongManager::为子成婚(int32_t 序号) {
    const auto 记账 = g.zhangBenData.来源(账目来源::婚嫁);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 聘礼) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto* m = g.jiaZuData.查找成员(序号);
    if (!m) return;
    p.扣除玩家铜钱(聘礼);
    // The bride gets no record of her own: the son is simply married from now on.
    m->成婚状态 = true;
    const std::string 姓名 = m->姓氏 + m->名称;
    g.gameUIManager.新增日志(
        text::连接("家族通知：你为【子】<color=blue>", 姓名, "</color>支付了聘礼，婚礼如期举行！"));
    g.gameUIManager.弹出提示("成婚完成！");
    p.新增生平(text::连接("你的儿子", 姓名, "成婚了！"));
    g.events.发生(事件类型::成员成婚, 4, 序号);
}

void XingDongManager::为女成婚(int32_t 序号) {
    const auto 记账 = g.zhangBenData.来源(账目来源::婚嫁);
    auto* m = g.jiaZuData.查找成员(序号);
    if (!m) return;
    auto& p = g.playerData;
    p.增加玩家铜钱(聘礼);
    m->成婚状态 = true;
    const std::string 姓名 = m->姓氏 + m->名称;
    g.gameUIManager.新增日志(text::连接("家族通知：你收到了对方的聘礼，婚礼如期举行，【女】<color=blue>",
                                        姓名, "</color>出嫁时你心有不舍..."));
    g.gameUIManager.弹出提示("成婚完成！");
    p.新增生平(text::连接("你的女儿", 姓名, "出嫁了！"));
    g.events.发生(事件类型::成员成婚, 5, 序号);
}

void XingDongManager::玩家成婚() {
    const auto 记账 = g.zhangBenData.来源(账目来源::婚嫁);
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 聘礼) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(聘礼);
    auto& d = g.jiaZuData;
    auto& r = g.services.random;
    // One statement per draw: the bride is drawn surname, name, age, lifespan, charm, in that order.
    const auto 姓氏 = d.返回随机姓氏();
    const auto 名称 = d.返回随机女名();
    const int32_t 年龄 = r.range32(18, 22);
    const int32_t 生命值 = r.range32(600, 792);
    const int32_t 魅力值 = r.range32(50, 101);
    d.新增家族成员(姓氏, 名称, 年龄, 生命值, 魅力值, 0, 0, 0, 0, 100, 3, 0, 0);
    for (auto& m : d.家族成员列表) {
        if (m.状态 && m.关系序号 == 3) {
            d.设置家族成员出生年月(m.序号, g.timeData.获取年() - m.年龄, r.range32(1, 13));
            break;
        }
    }
    g.gameUIManager.弹出提示("成婚完成！");
    g.gameUIManager.新增日志("家族通知：您与对方的婚礼如期举行！");
    p.新增生平("你成婚了！");
    g.events.发生(事件类型::成员成婚, 0, 0);
}
