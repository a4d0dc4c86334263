#include "fastforward/KuaiJinManager.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiXingManager.h"
#include "office/GuanZhiManager.h"
#include "persistence/CunDangManager.h"

namespace {

// The stop rules on the settings sheet, in its order: the row's name and the words it shows, which
// a stop's notice repeats so the player finds the setting that stopped him.
struct 开关项 {
    std::string_view 名;
    bool 快进设置::*开关;
    std::string 说明;
};
const std::array<开关项, KuaiJinManager::规则开关数>& 开关表() {
    static const std::array<开关项, KuaiJinManager::规则开关数> 表 = {{
        {"健康心情", &快进设置::健康心情, "健康值或心情值低于下限"},
        {"健康过低", &快进设置::健康过低, text::连接("健康值低于", TiXingManager::健康过低线, "，性命堪忧")},
        {"铜钱", &快进设置::铜钱, "铜钱低于下限"},
        {"粮食", &快进设置::粮食, "粮食不够下月吃用"},
        {"断粮", &快进设置::断粮, "家中断粮"},
        {"家族大事", &快进设置::家族大事, "家中有人出生、成婚或逝世"},
        {"科举", &快进设置::科举, "到了可以应考的月份"},
        {"赋税", &快进设置::赋税, "十月时当年赋税仍未缴纳"},
        {"贪腐", &快进设置::贪腐, text::连接("地方贪腐值到", TiXingManager::贪腐过高线, "，到80即被罢官")},
        {"民心", &快进设置::民心, text::连接("地方民心到", TiXingManager::民心低落线, "，到10即被罢官")},
        {"政绩", &快进设置::政绩, text::连接("政绩值到", TiXingManager::政绩低落线, "，再欠税粮即被罢官")},
        {"新年", &快进设置::新年, "新年正月"},
    }};
    return 表;
}

const std::string& 开关说明(bool 快进设置::*开关) {
    for (const auto& k : 开关表()) {
        if (k.开关 == 开关) return k.说明;
    }
    static const std::string 无;
    return 无;
}

// "铜钱低于500文（快进设置：铜钱低于下限）": what holds, and the setting that stopped the run.
std::string 带设置(std::string_view 原因, bool 快进设置::*开关) {
    return text::连接(原因, "（快进设置：", 开关说明(开关), "）");
}

bool 在任(const Game& g) { return g.playerData.获取玩家官职序号() > 0; }

// The rules on the household's state, checked before and after each month, in the order their
// reasons are told when several hold.
struct 状态规则 {
    bool 快进设置::*开关;
    bool (*成立)(const Game&, const 快进设置&);
    std::string (*原因)(const Game&, const 快进设置&);
};
const std::array<状态规则, 8>& 状态规则表() {
    static const std::array<状态规则, 8> 表 = {{
        {&快进设置::粮食, [](const Game& g, const 快进设置&) { return TiXingManager::粮食不足下月(g); },
         [](const Game&, const 快进设置&) { return std::string("粮食不足下月所需"); }},
        {&快进设置::健康过低,
         [](const Game& g, const 快进设置&) {
             return g.playerData.获取玩家健康值() < TiXingManager::健康过低线;
         },
         [](const Game&, const 快进设置&) { return text::连接("健康值低于", TiXingManager::健康过低线); }},
        {&快进设置::健康心情,
         [](const Game& g, const 快进设置& s) { return g.playerData.获取玩家健康值() < s.健康心情下限; },
         [](const Game&, const 快进设置& s) { return text::连接("健康值低于", s.健康心情下限); }},
        {&快进设置::健康心情,
         [](const Game& g, const 快进设置& s) { return g.playerData.获取玩家心情值() < s.健康心情下限; },
         [](const Game&, const 快进设置& s) { return text::连接("心情值低于", s.健康心情下限); }},
        {&快进设置::铜钱,
         [](const Game& g, const 快进设置& s) { return g.playerData.获取玩家铜钱() < s.铜钱下限; },
         [](const Game&, const 快进设置& s) { return text::连接("铜钱低于", s.铜钱下限, "文"); }},
        {&快进设置::贪腐,
         [](const Game& g, const 快进设置&) {
             return 在任(g) && g.guanZhiData.获取官职贪腐值() >= TiXingManager::贪腐过高线;
         },
         [](const Game& g, const 快进设置&) {
             return text::连接("地方贪腐值已到", g.guanZhiData.获取官职贪腐值());
         }},
        {&快进设置::民心,
         [](const Game& g, const 快进设置&) {
             return 在任(g) && g.guanZhiData.获取官职民心值() <= TiXingManager::民心低落线;
         },
         [](const Game& g, const 快进设置&) {
             return text::连接("地方民心已跌到", g.guanZhiData.获取官职民心值());
         }},
        {&快进设置::政绩,
         [](const Game& g, const 快进设置&) {
             return 在任(g) && g.playerData.获取玩家政绩值() <= TiXingManager::政绩低落线;
         },
         [](const Game& g, const 快进设置&) {
             return text::连接("政绩值只剩", g.playerData.获取玩家政绩值());
         }},
    }};
    return 表;
}

// What each thing that asks the player is called when it stops a run; anything else open is "有事".
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> 待办名称 = {{
    {"系统提示框", "收到一则系统提示"},
    {"提示对话框", "有事待您确认"},
    {"随机事件模板", "发生随机事件"},
    {"赞助界面", "赞助视频播放中"},
    {"逝世界面", "人物已逝世"},
    {"广告推送界面", "系统礼包送到"},
    {"礼包兑换界面", "礼包兑换开启"},
}};

std::string_view 待办说明(std::string_view 名) {
    for (const auto& [n, why] : 待办名称) {
        if (n == 名) return why;
    }
    return "有事需要您处理";
}

using namespace std::string_view_literals;

// The report's words and figures put together in a small buffer of its own and added to the text a
// buffer at a time: the report is made every new year in the turn, and a piece appended on its own
// costs a call each.
class 书写 {
  public:
    explicit 书写(std::string& out) : out_(out) {}
    书写(const 书写&) = delete;
    书写& operator=(const 书写&) = delete;
    ~书写() { 交出(); }

    // Inlined where they are called: the words are then mostly constants, copied in a move or two.
    [[gnu::always_inline]] void 写(std::string_view s) {
        if (static_cast<size_t>(std::end(buf_) - p_) < s.size()) {
            交出();
            if (s.size() > sizeof buf_) return void(out_.append(s.data(), s.size()));
        }
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    [[gnu::always_inline]] void 写(int64_t v) {
        if (std::end(buf_) - p_ < 20) 交出();
        p_ = std::to_chars(p_, std::end(buf_), v).ptr;
    }
    template <class... A>
    requires(sizeof...(A) > 1) [[gnu::always_inline]] void 写(const A&... parts) { (写(parts), ...); }
    // How long the text is with what is still in the buffer.
    size_t size() const { return out_.size() + static_cast<size_t>(p_ - buf_); }

  private:
    void 交出() {
        out_.append(buf_, p_);
        p_ = buf_;
    }
    std::string& out_;
    char buf_[512];
    char* p_ = buf_;
};

// A signed amount in blue: "+5", "-30", "0".
[[gnu::always_inline]] inline void 写蓝带号(书写& w, int64_t v) {
    w.写(v > 0 ? "<color=blue>+"sv : text::蓝开, v, text::色闭);
}

bool 有款项(const 账目& a, bool 入) {
    return 入 ? (a.铜钱入 | a.白银入 | a.粮食入) != 0 : (a.铜钱出 | a.白银出 | a.粮食出) != 0;
}

// "铜钱+5文、粮食-30斤" for what a source brought in (入) or took out. Each item's words before and
// after its amount are written whole.
void 写款项(书写& w, const 账目& a, bool 入) {
    bool 首 = true;
    const auto 项 = [&](std::string_view 前, int64_t v, std::string_view 后) {
        if (v == 0) return;
        if (!首) w.写("、"sv);
        首 = false;
        w.写(前, v, 后);
    };
    if (入) {
        项("铜钱<color=blue>+"sv, a.铜钱入, "</color>文"sv);
        项("白银<color=blue>+"sv, a.白银入, "</color>两"sv);
        项("粮食<color=blue>+"sv, a.粮食入, "</color>斤"sv);
    } else {
        项("铜钱<color=blue>-"sv, a.铜钱出, "</color>文"sv);
        项("白银<color=blue>-"sv, a.白银出, "</color>两"sv);
        项("粮食<color=blue>-"sv, a.粮食出, "</color>斤"sv);
    }
}

void 写期间(书写& w, const 账簿& b) {
    w.写(int64_t{b.起年}, "年"sv, int64_t{b.起月}, "月至"sv, int64_t{b.止年}, "年"sv, int64_t{b.止月},
         "月，共<color=blue>"sv, int64_t{b.月数}, "</color>个月"sv);
}

// What the report needs from the sources, found in one pass over them: the sums, and which sources
// have a line in 收入, 支出 and 往来 (a bit each, by the source's place). Most sources of a year are
// empty and cost only the look that finds them so.
static_assert(来源数 <= 64);
struct 账目概览 {
    账目 合计;
    uint64_t 收入 = 0, 支出 = 0, 往来 = 0;
};
账目概览 看账(const 账簿& b) {
    账目概览 v;
    for (size_t i = 0; i < 来源数; ++i) {
        const 账目& a = b.来源[i];
        const bool 进 = 有款项(a, true), 出 = 有款项(a, false);
        if (!进 && !出) continue;
        账目& t = v.合计;
        t.铜钱入 = num::饱和加(t.铜钱入, a.铜钱入), t.铜钱出 = num::饱和加(t.铜钱出, a.铜钱出);
        t.白银入 = num::饱和加(t.白银入, a.白银入), t.白银出 = num::饱和加(t.白银出, a.白银出);
        t.粮食入 = num::饱和加(t.粮食入, a.粮食入), t.粮食出 = num::饱和加(t.粮食出, a.粮食出);
        const uint64_t 位 = uint64_t{1} << i;
        if (ZhangBenData::是往来(static_cast<账目来源>(i))) {
            v.往来 |= 位;
        } else {
            if (进) v.收入 |= 位;
            if (出) v.支出 |= 位;
        }
    }
    return v;
}

// The sources whose bits are set, in their order.
template <class F>
void 逐个来源(uint64_t 位, F&& f) {
    for (; 位 != 0; 位 &= 位 - 1) f(static_cast<size_t>(std::countr_zero(位)));
}

void 写总计(std::string& out, const 账目& t) {
    书写 w(out);
    w.写("结余　铜钱"sv);
    写蓝带号(w, num::饱和减(t.铜钱入, t.铜钱出));
    w.写("文　白银"sv);
    写蓝带号(w, num::饱和减(t.白银入, t.白银出));
    w.写("两　粮食"sv);
    写蓝带号(w, num::饱和减(t.粮食入, t.粮食出));
    w.写("斤"sv);
}

void 写内容(std::string& out, const 账簿& b, const 账目概览& v) {
    书写 w(out);
    // Each section straight into the report; one that wrote nothing says so.
    const auto 节 = [&w](std::string_view 题, auto&& 写) {
        w.写(题);
        const size_t 起 = w.size();
        写();
        if (w.size() == 起) w.写("无\r\n"sv);
    };
    const auto 名 = [](size_t i) { return ZhangBenData::返回来源名称(static_cast<账目来源>(i)); };
    // A source's line in 收入 (入) or 支出.
    const auto 款项行 = [&](uint64_t 位, bool 入) {
        逐个来源(位, [&](size_t i) {
            w.写(名(i), "："sv);
            写款项(w, b.来源[i], 入);
            w.写(text::换行);
        });
    };
    节("<color=blue>【收入】</color>\r\n"sv, [&] { 款项行(v.收入, true); });
    节("<color=blue>【支出】</color>\r\n"sv, [&] { 款项行(v.支出, false); });
    节("<color=blue>【往来】</color>\r\n"sv, [&] {
        逐个来源(v.往来, [&](size_t i) {
            const 账目& a = b.来源[i];
            w.写(名(i), "："sv);
            写款项(w, a, true);
            if (有款项(a, true) && 有款项(a, false)) w.写("、"sv);
            写款项(w, a, false);
            w.写(text::换行);
        });
        if (b.钱庄利息 > 0) w.写("钱庄利息(计入存款)：铜钱<color=blue>+"sv, b.钱庄利息, "</color>文\r\n"sv);
        if (b.账房薪资 > 0) w.写("商号账房付雇工薪资：铜钱<color=blue>"sv, b.账房薪资, "</color>文\r\n"sv);
    });
    节("<color=blue>【自动经营】</color>\r\n"sv, [&] {
        const auto 计 = [&](std::string_view 前, int64_t n, std::string_view 后) {
            if (n > 0) w.写(前, n, 后);
        };
        if (b.种植块数 > 0)
            w.写("自动种植：<color=blue>"sv, b.种植块数, "</color>块田，共<color=blue>"sv, b.种植亩数,
                 "</color>亩\r\n"sv);
        计("自动工作：<color=blue>"sv, b.工作月数, "</color>个月\r\n"sv);
        计("自动学习：用去学业点<color=blue>"sv, b.学业点数, "</color>点\r\n"sv);
        计("自动处理：县里事务<color=blue>"sv, b.处理事务, "</color>件\r\n"sv);
        计("自动补料：原料<color=blue>"sv, b.补充原料, "</color>份\r\n"sv);
    });
    节("<color=blue>【家族大事】</color>\r\n"sv, [&] {
        const std::pair<std::string_view, int64_t> 计数[] = {
            {"添丁<color=blue>"sv, b.诞生}, {"成婚<color=blue>"sv, b.成婚}, {"逝世<color=blue>"sv, b.逝世},
            {"继承<color=blue>"sv, b.继承}, {"考中<color=blue>"sv, b.考中}, {"落榜<color=blue>"sv, b.落榜},
            {"升迁<color=blue>"sv, b.升迁}, {"晋爵<color=blue>"sv, b.晋爵}};
        const size_t 起 = w.size();
        for (const auto& [事, n] : 计数) {
            if (n <= 0) continue;
            if (w.size() != 起) w.写("　"sv);
            w.写(事, n, text::色闭);
        }
        if (w.size() != 起) w.写(text::换行);
        for (const auto& 行 : b.大事) w.写(std::string_view(行), text::换行);
    });
}

}  // namespace

KuaiJinManager::KuaiJinManager(Game& g) : g(g) {
    g.events.订阅([this](const 游戏事件& e) {
        switch (e.类型) {
            case 事件类型::子嗣诞生:
                月中诞生_ = true;
                break;
            case 事件类型::成员成婚:
                月中成婚_ = true;
                break;
            case 事件类型::成员逝世:
                月中逝世_ = true;
                break;
            case 事件类型::家族断粮:
                月中断粮_ = true;
                break;
            case 事件类型::月末:
                // The year past, told as the first month of the next one begins; a run tells its own.
                if (!运行中_ && this->g.timeData.获取月() == 1 && 设置文件.设置.年度报告 &&
                    this->g.zhangBenData.上年.月数 > 0)
                    显示快进报告(报告::上年);
                break;
            default:
                break;
        }
    });
    g.tree.setPressObserver([this](const ui::Node&) { 玩家操作(); });
}

// --- screens ---------------------------------------------------------------------------------------

void KuaiJinManager::构建界面(ui::Node& root) {
    auto& 快进区 = *g.gameUIManager.游戏界面_快进区;
    快进区.button("快进_3", "快进三月", [this] { 开始快进(3); });
    快进区.button("快进_6", "快进半年", [this] { 开始快进(6); });
    快进区.button("快进_12", "快进一年", [this] { 开始快进(12); });
    快进区.button("快进_直到", "直到有事", [this] { 开始快进(0); });
    快进区.button("控制快进设置界面显示", "快进设置", [this] { 控制快进设置界面显示(); });
    // In the buttons' place while a run goes: a keyboard reaches it to stop the run as a tap would.
    运行中显示_ = &快进区.button("快进_停止", 运行中文字, [this] { 玩家操作(); });
    运行中显示_->hide();

    快进设置界面 = &root.screen("快进设置界面", "快进设置");
    auto& 设 = *快进设置界面;
    设.label("快进设置界面_说明",
             "快进时每月照常结算。遇到弹窗、事件或您点按屏幕会立即停下；以下情形是否停下由您决定。"
             "开始时已有的情形，好转后再现才停。");
    auto& 区 = 设.panel("快进设置界面_内容区", ui::Role::Scroll);
    for (size_t i = 0; i < 开关表().size(); ++i) {
        const auto& [名, 开关, 说明] = 开关表()[i];
        auto& 行 = 区.panel(text::连接("快进设置界面_", 名, "行"));
        行.label(text::连接("快进设置界面_", 名, "说明"), 说明);
        选择框_[i] = &行.dropdown(text::连接("快进设置界面_", 名, "选择框"), {"不停", "停下"});
        if (名 == "健康心情")
            健康心情下限输入框_ = &区.input("快进设置界面_健康心情下限输入框", ui::Digits, "健康心情下限");
        if (名 == "铜钱") 铜钱下限输入框_ = &区.input("快进设置界面_铜钱下限输入框", ui::Digits, "铜钱下限");
    }
    auto& 年报 = 区.panel("快进设置界面_年度报告行");
    年报.label("快进设置界面_年度报告说明", "每年正月呈上去年的报告");
    年度报告选择框_ = &年报.dropdown("快进设置界面_年度报告选择框", {"不看", "呈上"});
    设.button("快进设置界面_保存", "保存", [this] { 快进设置界面_保存(); });
    设.button("控制快进设置界面显示", "关闭", [this] { 控制快进设置界面显示(); });

    快进报告界面 = &root.screen("快进报告界面", "经营报告");
    报告标题显示_ = &快进报告界面->label("快进报告界面_标题显示");
    报告总计显示_ = &快进报告界面->label("快进报告界面_总计显示");
    auto& 内容区 = 快进报告界面->panel("快进报告界面_内容区", ui::Role::Scroll);
    报告内容显示_ = &内容区.label("快进报告界面_内容显示");
    auto& 选 = 快进报告界面->panel("快进报告界面_选择区", ui::Role::Bar);
    选.button("快进报告界面_查看快进", "上次快进", [this] { 显示快进报告(报告::快进); });
    选.button("快进报告界面_查看上年", "去年", [this] { 显示快进报告(报告::上年); });
    选.button("快进报告界面_查看本年", "今年", [this] { 显示快进报告(报告::本年); });
    快进报告界面->button("控制快进报告界面显示", "关闭", [this] { 控制快进报告界面显示(); });
}

void KuaiJinManager::控制快进设置界面显示() {
    // Filled just before opening, so edits that were closed without saving give way to the stored
    // settings.
    if (!快进设置界面->visible()) 刷新快进设置界面UI显示();
    GameUIManager::切换(*快进设置界面);
}

void KuaiJinManager::刷新快进设置界面UI显示() {
    const auto& s = 设置文件.设置;
    for (size_t i = 0; i < 开关表().size(); ++i) 选择框_[i]->setSelected(s.*开关表()[i].开关);
    健康心情下限输入框_->setText(text::连接(s.健康心情下限));
    铜钱下限输入框_->setText(text::连接(s.铜钱下限));
    年度报告选择框_->setSelected(s.年度报告);
}

void KuaiJinManager::快进设置界面_保存() {
    const auto 健康 = num::读取数额(健康心情下限输入框_->text());
    if (!健康 || *健康 > 100) return g.gameUIManager.弹出提示("健康心情下限请输入1至100之间的数值！");
    const auto 铜钱 = num::读取数额(铜钱下限输入框_->text());
    if (!铜钱) return g.gameUIManager.弹出提示("铜钱下限请输入大于0的数额！");
    auto& s = 设置文件.设置;
    for (size_t i = 0; i < 开关表().size(); ++i) s.*开关表()[i].开关 = 选择框_[i]->selected() == 1;
    s.健康心情下限 = static_cast<int32_t>(*健康);
    s.铜钱下限 = *铜钱;
    s.年度报告 = 年度报告选择框_->selected() == 1;
    // Written now, into the current slot, so a page closed in the next instant keeps them; said to be
    // saved only once they are.
    const auto 写 = g.cunDangManager.写入当前附属(
        设置文件,
        [this] {
            快进设置界面->hide();
            g.gameUIManager.弹出提示("快进设置已保存！");
        },
        [this] { g.gameUIManager.弹出提示("快进设置保存失败，请检查设备存储空间！"); });
    if (写 == CunDangManager::附属写入::随下次存档) {
        快进设置界面->hide();
        g.gameUIManager.弹出提示("快进设置已更新，将随下次存档保存。");
    }
}

void KuaiJinManager::控制快进报告界面显示() {
    if (快进报告界面->visible()) return 快进报告界面->hide();
    const auto& z = g.zhangBenData;
    // Prefers the last run, then last year, if they hold at least one month; this year's book is
    // the fallback and is shown even at zero months.
    显示快进报告(z.上次快进.月数 > 0 ? 报告::快进 : z.上年.月数 > 0 ? 报告::上年 : 报告::本年);
}

void KuaiJinManager::显示快进报告(报告 本) {
    const auto& z = g.zhangBenData;
    当前报告_ = 本;
    const 账簿& b = 本 == 报告::快进 ? z.上次快进 : 本 == 报告::上年 ? z.上年 : z.本年;
    const std::string_view 名 = 本 == 报告::快进 ? "上次快进" : 本 == 报告::上年 ? "去年一年" : "今年至今";
    if (b.月数 == 0 && 本 != 报告::本年) {
        报告标题显示_->setText(text::连接(名, "：尚无记录"));
        报告总计显示_->setText("");
        报告内容显示_->setText("");
    } else {
        // Written straight into the labels (the year's report every January, in the turn): no text
        // is built elsewhere to be copied over.
        const 账目概览 v = 看账(b);
        报告标题显示_->setTextWith(稿_[0], [&](std::string& s) {
            书写 w(s);
            w.写(名, "："sv);
            写期间(w, b);
        });
        报告总计显示_->setTextWith(稿_[1], [&](std::string& s) { 写总计(s, v.合计); });
        报告内容显示_->setTextWith(稿_[2], [&](std::string& s) { 写内容(s, b, v); });
    }
    快进报告界面->show();
}

std::string KuaiJinManager::报告总计(const 账簿& b) {
    std::string out;
    写总计(out, 看账(b).合计);
    return out;
}

std::string KuaiJinManager::报告内容(const 账簿& b) {
    std::string out;
    写内容(out, b, 看账(b));
    return out;
}

// --- the run -----------------------------------------------------------------------------------------

std::string KuaiJinManager::待办界面原因() const {
    for (const auto& c : g.tree.root().children()) {
        if (!c->visible()) continue;
        // The main screen is open during a run and must not count as a reason, but it still falls
        // through to the dialog check below when its role is Canvas.
        if (c->kind() == ui::Kind::Screen && c.get() != g.gameUIManager.游戏主界面)
            return std::string(待办说明(c->name()));
        if (c->role() != ui::Role::Canvas) continue;
        for (const auto& d : c->children()) {
            if (d->kind() != ui::Kind::Template && d->role() == ui::Role::Dialog && d->visible())
                return std::string(待办说明(d->name()));
        }
    }
    return {};
}

uint32_t KuaiJinManager::成立状态() const {
    const auto& 表 = 状态规则表();
    uint32_t bits = 0;
    for (size_t i = 0; i < 表.size(); ++i) {
        if (设置文件.设置.*表[i].开关 && 表[i].成立(g, 设置文件.设置)) bits |= 1u << i;
    }
    return bits;
}

std::string KuaiJinManager::状态原因() {
    const uint32_t 成立 = 成立状态();
    已知_ &= 成立;
    const uint32_t 新 = 成立 & ~已知_;
    const auto& 表 = 状态规则表();
    for (size_t i = 0; i < 表.size(); ++i) {
        if (新 & (1u << i)) return 带设置(表[i].原因(g, 设置文件.设置), 表[i].开关);
    }
    return {};
}

bool KuaiJinManager::可参加科举() const {
    const auto& p = g.playerData;
    return p.获取可否当官状态() && p.获取玩家官职序号() <= 0 && p.获取科举考试状态() &&
           g.guanZhiManager.获取当前月份可否科举();
}

std::string KuaiJinManager::月后原因() {
    if (auto r = 待办界面原因(); !r.empty()) return r;
    const auto& s = 设置文件.设置;
    if (s.家族大事 && 月中诞生_) return 带设置("家中喜添子嗣", &快进设置::家族大事);
    if (s.家族大事 && 月中成婚_) return 带设置("家中有人成婚", &快进设置::家族大事);
    if (s.家族大事 && 月中逝世_) return 带设置("家中有人逝世", &快进设置::家族大事);
    // Every hungry month is told, known or not: it costs health the player cannot spare for long.
    if (s.断粮 && 月中断粮_) return 带设置("家中断粮，全家挨饿", &快进设置::断粮);
    if (auto r = 状态原因(); !r.empty()) return r;
    const int32_t 月 = g.timeData.获取月();
    // An examination that could not be sat last month and can be now: its month has come (or, for
    // those held every month, the player may sit again).
    if (s.科举 && !月前可科举_ && 可参加科举())
        return 带设置(
            text::连接("本月可参加", GuanZhiManager::返回科举阶段名称(g.playerData.获取科举阶段序号())),
            &快进设置::科举);
    if (s.赋税 && 月 == 10 && g.guanFuData.获取未缴纳赋税() > 0)
        return 带设置("今年赋税尚未缴纳", &快进设置::赋税);
    if (s.新年 && 月 == 1) return 带设置("新年伊始", &快进设置::新年);
    return {};
}

void KuaiJinManager::开始快进(int32_t 月数) {
    if (运行中_) return;
    已过_ = 0;
    if (!g.gameUIManager.游戏主界面->visible() || !g.playerData.获取玩家状态()) return;
    if (!待办界面原因().empty()) return g.gameUIManager.弹出提示("请先关闭打开的界面，再行快进！");
    运行中_ = true;
    待画_ = false;
    跨年_ = false;
    目标_ = 月数 > 0 ? 月数 : 最多月数;
    // What holds already is what the player pressed in spite of: it speaks only when it arises anew.
    已知_ = 成立状态();
    g.zhangBenData.开始快进();
    显示运行中(true);
    // The first month answers the press at once; the others follow at the pace of the screen.
    快进一月();
    if (运行中_) 计时器_ = g.services.scheduler.every(每月毫秒, [this] { 快进一月(); });
}

void KuaiJinManager::快进一月() {
    if (!运行中_ || 待画_) return;
    if (auto r = 待办界面原因(); !r.empty()) return 停止快进(r);
    if (auto r = 状态原因(); !r.empty()) return 停止快进(r);
    月中诞生_ = 月中成婚_ = 月中逝世_ = 月中断粮_ = false;
    月前可科举_ = 可参加科举();
    // The month is the player's operation, as if 完成回合 were pressed: the life's replay hears it.
    g.caoZuoTai.提交(操作{"完成回合"});
    ++已过_;
    if (g.timeData.获取月() == 1) 跨年_ = true;
    待画_ = true;
    if (auto r = 月后原因(); !r.empty()) return 停止快进(r);
    if (已过_ >= 目标_) 停止快进();
}

void KuaiJinManager::停止快进(std::string_view 原因) {
    if (!运行中_) return;
    运行中_ = false;
    g.services.scheduler.cancel(计时器_);
    计时器_ = 0;
    g.zhangBenData.结束快进();
    显示运行中(false);
    if (!原因.empty()) g.gameUIManager.弹出提示(text::连接(停止前缀, 原因));
    // A month or two is told by its notice alone; the book is there on request (the report button).
    if (已过_ >= 报告最少月数 || 跨年_) 显示快进报告(报告::快进);
}

void KuaiJinManager::显示运行中(bool 运行) {
    for (const auto& c : g.gameUIManager.游戏界面_快进区->children())
        c->setVisible(运行 == (c.get() == 运行中显示_));
}

void KuaiJinManager::玩家操作() {
    if (运行中_) 停止快进("已按您的操作停下");
}
