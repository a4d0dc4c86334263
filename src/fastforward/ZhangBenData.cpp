#include "fastforward/ZhangBenData.h"

#include <bit>
#include <cstring>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "office/GuanZhiManager.h"
#include "persistence/SideFile.h"

namespace {

constexpr std::string_view 魔数 = "LEDG";
constexpr uint16_t 版本 = 2;  // the form written below
// How many sources a book of each version holds: a new source raises the file's version, and its step
// up gives older books a zero for it (a fresh 账目 is all zeros, so reading fewer is the whole step).
constexpr uint32_t 第一版来源数 = 26;
constexpr uint32_t 第二版来源数 = 27;  // 赋税 paid in time, apart from the forced collection
static_assert(来源数 == 第二版来源数, "a new source needs a new version of the ledger file");

constexpr std::array<std::string_view, 来源数> 来源名称 = {
    "其他",     "工钱",     "俸禄赏赐", "农田收成", "农田耕种", "土地买卖", "房租",
    "房产买卖", "商号销售", "商号开支", "商号账房", "钱庄存取", "钱庄兑换", "赋税罚款",
    "粮食",     "医药消遣", "婚嫁",     "家族",     "学业",     "旅费",     "荣誉",
    "官职捐献", "随机事件", "礼包奖励", "遗产分割", "祖上家业", "赋税",
};

// The source of each operation that moves money, by its name; a reward a video brings (…奖励) is
// always a 礼包奖励. An operation whose parts move money for different reasons names them itself.
struct 操作来源项 {
    std::string_view 名;
    账目来源 来源;
};
constexpr 操作来源项 操作来源表[] = {
    {"前往方式_普通前往", 账目来源::旅费},
    {"荣誉详情界面_出售荣誉", 账目来源::荣誉},
    {"买地界面_买地", 账目来源::土地买卖},
    {"买地界面_一键购买", 账目来源::土地买卖},
    {"卖地界面_卖地", 账目来源::土地买卖},
    {"无商业界面_开办商号", 账目来源::商号开支},
    {"商号界面_更名", 账目来源::商号开支},
    {"商号界面_补充原料", 账目来源::商号开支},
    {"商号关系详情界面_捐献", 账目来源::商号开支},
    {"商号事务界面_商号升级", 账目来源::商号开支},
    {"商号事务界面_雇佣雇工", 账目来源::商号开支},
    {"商号货仓界面_扩容", 账目来源::商号开支},
    {"商号出货详情_出货", 账目来源::商号销售},
    {"商号账房界面_账房存入", 账目来源::商号账房存取},
    {"商号账房界面_账房取出", 账目来源::商号账房存取},
    {"房产购买_购买", 账目来源::房产买卖},
    {"房产详情_出售", 账目来源::房产买卖},
    {"房产详情_设置主要房产", 账目来源::房产买卖},
    {"房产详情_出租", 账目来源::房租},
    {"钱庄界面_存款", 账目来源::钱庄存取},
    {"钱庄界面_取款", 账目来源::钱庄存取},
    {"钱庄银钱兑换_兑换白银", 账目来源::钱庄兑换},
    {"钱庄银钱兑换_兑换铜钱", 账目来源::钱庄兑换},
    {"官府界面_缴纳赋税", 账目来源::赋税},
    {"粮铺界面_购买粮食", 账目来源::粮食},
    {"医馆医治疾病_医治", 账目来源::医药消遣},
    {"医馆界面_恢复健康", 账目来源::医药消遣},
    {"戏院界面_恢复心情", 账目来源::医药消遣},
    {"预测界面_预测命数", 账目来源::医药消遣},
    {"预测界面_预测子女", 账目来源::医药消遣},
    {"相亲界面_相亲", 账目来源::婚嫁},
    {"学堂界面_手动学习", 账目来源::学业},
    {"地方捐献_捐献", 账目来源::官职捐献},
    {"家族详情界面_提升等级", 账目来源::家族},
    {"家族详情界面_一键医治", 账目来源::家族},
    {"家族详情界面_一键培养", 账目来源::家族},
    {"家族成员更名_更名", 账目来源::家族},
    {"礼包兑换_兑换", 账目来源::礼包奖励},
    {"农业详情_种植小麦", 账目来源::农田耕种},
    {"农业详情_种植水稻", 账目来源::农田耕种},
    {"一键种植_种植小麦", 账目来源::农田耕种},
    {"一键种植_种植水稻", 账目来源::农田耕种},
    {"一键种植_轮作种植", 账目来源::农田耕种},
};

void 加(int64_t& to, int64_t v) { to = num::饱和加(to, v); }

// One source's six numbers, into `p` (room for sixty bytes); where they end.
char* 编入来源(char* p, const 账目& a) {
    const int64_t v[] = {a.铜钱入, a.铜钱出, a.白银入, a.白银出, a.粮食入, a.粮食出};
    return persistence::附属写出::编入整数组(p, v, std::size(v));
}

// A book's dates and months, then the number of sources, as one append.
void 写头(persistence::附属写出& w, const 账簿& b) {
    const int64_t 头[] = {b.起年, b.起月, b.止年, b.止月, b.月数};
    char 码[std::size(头) * 10 + 1];
    char* p = persistence::附属写出::编入整数组(码, 头, std::size(头));
    static_assert(来源数 < 0x80);  // unsigned, one byte
    *p++ = static_cast<char>(来源数);
    w.原样(std::string_view(码, static_cast<size_t>(p - 码)));
}

// The numbers after the sources and the count of lines, into `p` (room for 尾最长); where they end.
char* 编入尾(char* p, const 账簿& b) {
    const int64_t 尾[] = {b.钱庄利息, b.账房薪资, b.种植块数, b.种植亩数, b.工作月数, b.学业点数,
                          b.处理事务, b.补充原料, b.诞生,     b.成婚,     b.逝世,     b.继承,
                          b.考中,     b.落榜,     b.升迁,     b.晋爵};
    p = persistence::附属写出::编入整数组(p, 尾, std::size(尾));
    uint64_t 行数 = b.大事.size();  // unsigned, as 附属写出::无符号 writes it
    for (; 行数 >= 0x80; 行数 >>= 7) *p++ = static_cast<char>((行数 & 0x7f) | 0x80);
    *p++ = static_cast<char>(行数);
    return p;
}
constexpr size_t 尾最长 = 17 * 10;

void 写尾(persistence::附属写出& w, const 账簿& b) {
    char 码[尾最长];
    w.原样(std::string_view(码, static_cast<size_t>(编入尾(码, b) - 码)));
}

bool 是零(const 账目& a) { return (a.铜钱入 | a.铜钱出 | a.白银入 | a.白银出 | a.粮食入 | a.粮食出) == 0; }
// A source that never moved is six zeros, a byte each.
constexpr size_t 零来源长 = 6;

void 写账簿(persistence::附属写出& w, const 账簿& b) {
    写头(w, b);
    // The sources in one run: most of them never moved.
    char 码[来源数 * 60];
    char* p = 码;
    for (const auto& a : b.来源) {
        if (是零(a)) {
            std::memset(p, 0, 零来源长);
            p += 零来源长;
        } else {
            p = 编入来源(p, a);
        }
    }
    w.原样(std::string_view(码, static_cast<size_t>(p - 码)));
    写尾(w, b);
    for (const auto& s : b.大事) w.文本(s, 账簿::大事最长);
}

// A book as versions 1 and 2 have it, with the sources that version knows.
void 读账簿(persistence::附属读入& r, 账簿& b, uint32_t 版来源数) {
    for (int32_t* v : {&b.起年, &b.起月, &b.止年, &b.止月, &b.月数}) *v = r.整数32();
    // A later game that knows more sources writes a later version, which this one keeps aside.
    if (r.条数(版来源数, 6) != 版来源数) r.失败();
    for (uint32_t i = 0; i < 版来源数 && r.ok(); ++i) {
        账目& a = b.来源[i];
        for (int64_t* v : {&a.铜钱入, &a.铜钱出, &a.白银入, &a.白银出, &a.粮食入, &a.粮食出}) *v = r.整数();
    }
    for (int64_t* v :
         {&b.钱庄利息, &b.账房薪资, &b.种植块数, &b.种植亩数, &b.工作月数, &b.学业点数, &b.处理事务,
          &b.补充原料, &b.诞生, &b.成婚, &b.逝世, &b.继承, &b.考中, &b.落榜, &b.升迁, &b.晋爵})
        *v = r.整数();
    const uint32_t m = r.条数(账簿::最多大事, 1);
    b.大事.clear();
    for (uint32_t i = 0; i < m; ++i) b.大事.push_back(r.文本(账簿::大事最长));
}

}  // namespace

账目 账簿::合计() const {
    账目 t;
    for (const auto& a : 来源) {
        加(t.铜钱入, a.铜钱入), 加(t.铜钱出, a.铜钱出), 加(t.白银入, a.白银入);
        加(t.白银出, a.白银出), 加(t.粮食入, a.粮食入), 加(t.粮食出, a.粮食出);
    }
    return t;
}

账目来源 ZhangBenData::操作来源(std::string_view 操作名) {
    for (const auto& e : 操作来源表)
        if (e.名 == 操作名) return e.来源;
    constexpr std::string_view 奖励 = "奖励";
    if (操作名.size() > 奖励.size() && 操作名.substr(操作名.size() - 奖励.size()) == 奖励)
        return 账目来源::礼包奖励;
    return 账目来源::其他;
}

std::vector<std::string_view> ZhangBenData::有来源的操作() {
    std::vector<std::string_view> out;
    for (const auto& e : 操作来源表) out.push_back(e.名);
    return out;
}

void ZhangBenData::接通() {
    g.caoZuoTai.订阅([this](const 操作& op) {
        操作前来源_ = 当前来源_;
        // An operation that names no source leaves the one it was submitted under (a random event's
        // dialog names its own around its buttons).
        if (const 账目来源 s = 操作来源(op.名称); s != 账目来源::其他) 当前来源_ = s;
    });
    g.caoZuoTai.订阅完成([this](const 操作&) { 当前来源_ = 操作前来源_; });
}

ZhangBenData::ZhangBenData(Game& g) : g(g) {
    g.events.订阅([this](const 游戏事件& e) {
        const auto 名 = [this](int32_t 序号) { return this->g.jiaZuData.获取家族成员姓名(序号); };
        switch (e.类型) {
            case 事件类型::子嗣诞生:
                return 记大事(text::连接(e.值 == 4 ? "喜得一子：" : "喜得一女：", 名(e.序号)), &账簿::诞生);
            case 事件类型::成员成婚:
                return 记大事(e.序号 == 0 ? std::string("你成婚了") : text::连接(名(e.序号), "成婚"),
                              &账簿::成婚);
            case 事件类型::成员逝世:
                return 记大事(text::连接(名(e.序号), "逝世，享年", e.值, "岁"), &账簿::逝世);
            case 事件类型::玩家逝世:
                return 记大事(text::连接("你逝世了，享年", e.值, "岁"), &账簿::逝世);
            case 事件类型::家族继承:
                return 记大事(text::连接(this->g.playerData.获取玩家姓名(), "继承家业"), &账簿::继承);
            case 事件类型::考试通过:
                return 记大事(text::连接(GuanZhiManager::返回科举阶段名称(e.值), "通过，得", e.数额, "分"),
                              &账簿::考中);
            case 事件类型::考试落榜:
                return 记大事(text::连接(GuanZhiManager::返回科举阶段名称(e.值), "落榜，得", e.数额, "分"),
                              &账簿::落榜);
            case 事件类型::授予官职:
            case 事件类型::官职晋升:
                return 记大事(text::连接(e.类型 == 事件类型::授予官职 ? "授官：" : "晋升：",
                                         PlayerData::返回官职名称(e.值)),
                              &账簿::升迁);
            case 事件类型::晋升爵位:
                return 记大事(text::连接("晋爵：", PlayerData::返回爵位名称(e.值)), &账簿::晋爵);
            default:
                return;
        }
    });
}

std::string_view ZhangBenData::返回来源名称(账目来源 s) { return 来源名称[static_cast<size_t>(s)]; }

void ZhangBenData::记(账物 物, int64_t 增减) {
    if (增减 == 0) return;
    const int64_t 入 = 增减 > 0 ? 增减 : 0;
    // The most negative change cannot be negated; it stops one short, like every balance at its limit.
    const int64_t 出 = 增减 < 0 ? (增减 == INT64_MIN ? INT64_MAX : -增减) : 0;
    const size_t i = static_cast<size_t>(当前来源_);
    本年改源_ |= uint32_t{1} << i;
    记入([&](账簿& b) {
        账目& a = b.来源[i];
        switch (物) {
            case 账物::铜钱:
                加(a.铜钱入, 入), 加(a.铜钱出, 出);
                break;
            case 账物::白银:
                加(a.白银入, 入), 加(a.白银出, 出);
                break;
            case 账物::粮食:
                加(a.粮食入, 入), 加(a.粮食出, 出);
                break;
        }
    });
}

void ZhangBenData::记大事(std::string 内容, int64_t 账簿::*计数) {
    const std::string 行 = text::连接(g.timeData.获取年(), "年", g.timeData.获取月(), "月　", 内容);
    本年尾改_ = true;
    记入([&](账簿& b) {
        加(b.*计数, 1);
        if (b.大事.size() < 账簿::最多大事) b.大事.push_back(行);
    });
}

账簿 ZhangBenData::新账簿() const {
    账簿 b;
    b.起年 = b.止年 = g.timeData.获取年();
    b.起月 = b.止月 = g.timeData.获取月();
    return b;
}

// The book ends where the game stands now.
void ZhangBenData::收账(账簿& b) const {
    b.止年 = g.timeData.获取年();
    b.止月 = g.timeData.获取月();
}

void ZhangBenData::回合开始() {
    ++次数_;
    // The year's book closes as the first month begins: the new year's rules are the new year's.
    if (g.timeData.获取月() == 1) {
        上年 = std::move(本年);
        上年.止年 = g.timeData.获取年() - 1;
        上年.止月 = 12;
        本年 = 新账簿();
        换本年();
        换旧簿(0);
    }
    // A run's book begins with the first month it passes, so its span and its count agree.
    if (快进记账 && 本次快进.月数 == 0) {
        本次快进.起年 = g.timeData.获取年();
        本次快进.起月 = g.timeData.获取月();
    }
    记入([](账簿& b) { ++b.月数; });
    收账(本年);
    if (快进记账) 收账(本次快进);
}

void ZhangBenData::开始快进() {
    ++次数_;
    本次快进 = 新账簿();
    快进记账 = true;
}

void ZhangBenData::结束快进() {
    ++次数_;
    快进记账 = false;
    收账(本次快进);
    // A run stopped before its first month leaves the last report as it was.
    if (本次快进.月数 > 0) {
        上次快进 = std::move(本次快进);
        换旧簿(1);
    }
    本次快进 = 账簿{};
}

// What a rule's automation did shows in the records it changes; the book looks before and after.
void ZhangBenData::观测(int 序号, int64_t (&值)[2]) const {
    switch (序号) {
        case 19:  // automatic planting: idle plots and their mu
            for (const auto& t : g.nongYeData.土地列表) {
                if (t.当前农作物序号 == 0) ++值[0], 值[1] += t.土地亩数;
            }
            break;
        case 29:
            值[0] = g.guanZhiData.获取官职待处理事务();
            break;
        case 42:
            值[0] = g.jiuYeData.获取可否工作状态() ? 1 : 0;
            break;
        case 46:
            值[0] = g.shangYeData.获取商业账房余额();
            break;
        case 47:
            值[0] = g.shangYeData.获取商业原料();
            break;
        case 54:
            值[0] = g.playerData.获取玩家学业点();
            break;
        case 58:
            值[0] = g.qianZhuangData.获取钱庄存款();
            break;
        default:
            break;
    }
}

void ZhangBenData::记观测(int 序号, const int64_t (&前)[2], const int64_t (&后)[2]) {
    const int64_t 减少 = 前[0] - 后[0];
    本年尾改_ = true;
    记入([&](账簿& b) {
        switch (序号) {
            case 19:
                if (减少 > 0) 加(b.种植块数, 减少), 加(b.种植亩数, 前[1] - 后[1]);
                break;
            case 29:
                if (减少 > 0) 加(b.处理事务, 减少);
                break;
            case 42:
                if (减少 > 0) 加(b.工作月数, 1);
                break;
            case 46:
                if (减少 > 0) 加(b.账房薪资, 减少);
                break;
            case 47:
                if (减少 < 0) 加(b.补充原料, -减少);
                break;
            case 54:
                if (减少 > 0) 加(b.学业点数, 减少);
                break;
            case 58:
                if (减少 < 0) 加(b.钱庄利息, -减少);
                break;
            default:
                break;
        }
    });
}

void ZhangBenData::观测前(int 序号) {
    观测前值_[0] = 观测前值_[1] = 0;
    观测(序号, 观测前值_);
}

void ZhangBenData::观测后(int 序号) {
    int64_t 后[2] = {0, 0};
    观测(序号, 后);
    if (后[0] != 观测前值_[0]) 记观测(序号, 观测前值_, 后);
}

void ZhangBenData::写出到(std::string& out) const {
    persistence::附属写出 w(std::move(out), 魔数, 版本);
    // This year's book: its head is a few bytes and moves every month; its sources, the numbers
    // after them and its lines keep their bytes but for those that moved.
    auto& c = 本年码_;
    if (c.换 != 本年换_) {
        c.换 = 本年换_;
        // A whole book anew: every source starts as the zeros of one that never moved, and those that
        // did are encoded below (a new year's book has none).
        c.来源.assign(来源数 * 零来源长, '\0');
        c.长.fill(零来源长);
        本年改源_ = 0;
        for (size_t i = 0; i < 来源数; ++i)
            if (!是零(本年.来源[i])) 本年改源_ |= uint32_t{1} << i;
        c.大事.clear();
        c.大事数 = 0;
        本年尾改_ = true;
    }
    写头(w, 本年);
    // Only the sources that moved are encoded again, in order, each where its old bytes stood.
    size_t 处 = 0, 至 = 0;  // 处 is where source 至 begins
    for (uint32_t 改 = 本年改源_ & ((uint32_t{1} << 来源数) - 1); 改 != 0; 改 &= 改 - 1) {
        const size_t i = static_cast<size_t>(std::countr_zero(改));
        for (; 至 < i; ++至) 处 += c.长[至];
        char 码[60];
        const size_t n = static_cast<size_t>(编入来源(码, 本年.来源[i]) - 码);
        c.来源.replace(处, c.长[i], 码, n);
        c.长[i] = static_cast<uint8_t>(n);
    }
    本年改源_ = 0;
    w.原样(c.来源);
    if (本年尾改_) {
        c.尾.resize(尾最长);
        c.尾.resize(static_cast<size_t>(编入尾(c.尾.data(), 本年) - c.尾.data()));
        本年尾改_ = false;
    }
    w.原样(c.尾);
    // Lines are only ever added to a year's book, until the book is replaced.
    for (; c.大事数 < 本年.大事.size(); ++c.大事数) {
        persistence::附属写出 行("", 0);
        行.文本(本年.大事[c.大事数], 账簿::大事最长);
        c.大事.append(std::string_view(行.字节()).substr(2));  // past the version
    }
    w.原样(c.大事);
    const 账簿* 旧簿[] = {&上年, &上次快进};
    for (size_t i = 0; i < 已编_.size(); ++i) {
        auto& e = 已编_[i];
        if (e.换 != 旧簿换_[i]) {
            persistence::附属写出 一本(std::move(e.码), "", 0);
            写账簿(一本, *旧簿[i]);
            e.码 = std::move(一本).取出();
            e.码.erase(0, 2);  // the version the writer opens with
            e.换 = 旧簿换_[i];
        }
        w.原样(e.码);
    }
    out = std::move(w).取出();
}

persistence::附属结果 ZhangBenData::解析(std::string_view bytes, 账簿& a, 账簿& b, 账簿& c) {
    using persistence::附属结果;
    persistence::附属读入 r(bytes, 魔数);
    if (r.较新(版本)) return 附属结果::较新;
    // Each version has its reader; an older file is then raised a step at a time to today's form
    // (a step after the switch: `if (r.version() < 3) 升至第三版(a, b, c);`). Version 1 needs none:
    // its books simply have nothing under 赋税, which they booked under 赋税罚款.
    switch (r.version()) {
        case 1:  // this year's book, last year's, the last fast-forward's
            for (账簿* x : {&a, &b, &c}) 读账簿(r, *x, 第一版来源数);
            break;
        case 2:  // the same, with the tax paid in time as a source of its own
            for (账簿* x : {&a, &b, &c}) 读账簿(r, *x, 第二版来源数);
            break;
        default:
            return 附属结果::损坏;
    }
    return r.完整() ? 附属结果::已读 : 附属结果::损坏;
}

bool ZhangBenData::可读入(std::string_view bytes) const {
    账簿 a, b, c;
    return 解析(bytes, a, b, c) == persistence::附属结果::已读;
}

persistence::附属结果 ZhangBenData::读取(std::string_view bytes) {
    账簿 a, b, c;
    if (const auto 结果 = 解析(bytes, a, b, c); 结果 != persistence::附属结果::已读) return 结果;
    本年 = std::move(a);
    上年 = std::move(b);
    上次快进 = std::move(c);
    本次快进 = 账簿{};
    快进记账 = false;
    换本年();
    换旧簿(0);
    换旧簿(1);
    return persistence::附属结果::已读;
}

void ZhangBenData::重置() {
    // The month the book opens in is one of the year's: the player acts in it before its first turn.
    本年 = 新账簿();
    本年.月数 = 1;
    上年 = 账簿{};
    上次快进 = 账簿{};
    本次快进 = 账簿{};
    快进记账 = false;
    换本年();
    换旧簿(0);
    换旧簿(1);
}
