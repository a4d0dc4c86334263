// 分享人生, 观看人生 and the viewer's sheet (观看界面), with 从此处继续.

#include "replay/HuiFangManager.h"

#include <array>
#include <cmath>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "core/Text.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager.h"
#include "persistence/CunDangManager_Shared.h"
#include "ui/Headings.h"

namespace {
constexpr std::array<std::string_view, 4> 家族表头 = {"姓名", "年龄", "关系", "状态"};

// The header's values, as the main screen shows them: the viewer copies what the watched game's own
// header says, so the two can never disagree on how a value is written.
struct 头项 {
    const char* 名称;
    ui::Node* PlayerManager::*原;
};
constexpr std::array<头项, 9> 头项表 = {{
    {"观看界面_姓名显示", &PlayerManager::游戏界面_姓名显示},
    {"观看界面_年龄显示", &PlayerManager::游戏界面_年龄显示},
    {"观看界面_铜钱显示", &PlayerManager::游戏界面_铜钱显示},
    {"观看界面_白银显示", &PlayerManager::游戏界面_白银显示},
    {"观看界面_粮食显示", &PlayerManager::游戏界面_粮食显示},
    {"观看界面_健康显示", &PlayerManager::游戏界面_健康显示},
    {"观看界面_心情显示", &PlayerManager::游戏界面_心情显示},
    {"观看界面_官职显示", &PlayerManager::游戏界面_官职显示},
    {"观看界面_爵位显示", &PlayerManager::游戏界面_爵位显示},
}};

// A month as a player reads it in a sentence: 康熙二年（1663年）3月.
std::string 月份文本(const TimeData& t) {
    return text::连接(t.获取年号(), TimeData::返回大写年份(t.获取纪年()), "年（", t.获取年(), "年）",
                      t.获取月(), "月");
}
}  // namespace

HuiFangManager::HuiFangManager(Game& g) : g(g) {}

HuiFangManager::~HuiFangManager() { 停止播放(); }

void HuiFangManager::构建界面(ui::Node& root) {
    观看界面 = &root.screen("观看界面", "观看人生");
    // The watched life's header, laid out as the main screen's: the date first, then its values.
    观看界面_信息区 = &观看界面->panel("观看界面_信息区", ui::Role::Header);
    观看界面_月份显示 = &观看界面_信息区->label("观看界面_日期显示");
    for (const auto& 项 : 头项表) 观看界面_信息区->label(项.名称);
    观看界面_分歧说明 = &观看界面->label("观看界面_分歧说明");
    观看界面_分歧说明->hide();
    // Names the slider for a screen reader too: it stands just before it.
    观看界面_进度显示 = &观看界面->label("观看界面_进度显示");
    观看_月份滑块 = &观看界面->slider("观看_月份滑块", 0);
    观看_月份滑块->addAction([this] { 观看_前往(观看_月份滑块->value()); });
    auto& 控制区 = 观看界面->panel("观看界面_控制区", ui::Role::Bar);
    控制区.button("观看_播放", "播放", [this] { 观看_播放(); });
    控制区.button("观看_暂停", "暂停", [this] { 观看_暂停(); });
    控制区.button("观看_末月", "最后一月", [this] { 观看_末月(); });
    // The family under the controls, so that on a small phone the controls stay in sight.
    观看界面_家族区 = &观看界面->panel("观看界面_家族区");
    观看界面_空家族提示 = &观看界面_家族区->label("观看界面_空家族提示", "家中没有其他家人。");
    ui::headingRow(*观看界面_家族区, "观看家族列表父物体", 家族表头);
    观看家族列表父物体 = &观看界面_家族区->list("观看家族列表父物体");
    观看家族条预制体 = &观看界面_家族区->templ("观看家族条预制体", ui::Role::Row);
    for (const char* name : {"观看家族条_姓名", "观看家族条_年龄", "观看家族条_关系", "观看家族条_状态"}) {
        观看家族条预制体->label(name);
    }
    观看界面->button("从此处继续", "从此处继续", [this] { 从此处继续(); });
    观看界面->button("控制观看界面显示", "关闭", [this] { 关闭观看界面(); });
    观看界面->hide();
}

void HuiFangManager::构建入口() {
    auto& 读档界面 = *g.cunDangManager.读档界面;
    for (int32_t i = 0; i <= 4; ++i) {
        ui::Node* 行 = 读档界面.find(text::连接("读档_档位", i));
        if (行) 行->button(text::连接("分享人生_", i), "分享", [this, i] { 分享人生(i); });
    }
}

// --- 分享人生 ----------------------------------------------------------------------------------------

void HuiFangManager::分享人生(int32_t 序号) {
    auto& ui = g.gameUIManager;
    auto& cd = g.cunDangManager;
    if (!cd.存档文件是否存在(序号)) return ui.弹出提示("该档位没有存档！");
    const auto 摘要 = cd.备份().当前摘要(序号);
    if (!摘要) return ui.弹出提示(cundang::存档损坏);
    auto bytes = g.services.storage.read(CunDangManager::附属路径(g.huiFangData, 序号));
    // A save from before lives were recorded: its replay begins once it is loaded and saved again.
    if (!bytes) return ui.弹出提示("这个存档还没有人生回放：读取它玩下去，再存档后就能分享。");
    if (!读入回放(*bytes)) return ui.弹出提示("这个存档的人生回放已损坏，无法分享。");
    std::string 文件名 = CunDangManager::返回导出文件名(序号, *摘要, 扩展名);
    // Said once the browser has the file; a share the player cancelled says nothing.
    g.services.saveFiles.offer(文件名, *bytes, [&ui, 文件名](bool 交出) {
        if (交出) ui.弹出提示(text::连接("已导出：", 文件名));
    });
}

// --- 观看人生 ----------------------------------------------------------------------------------------

void HuiFangManager::观看人生() {
    g.services.saveFiles.pick([this](std::string bytes) { 打开回放文件(bytes); });
}

void HuiFangManager::打开回放文件(std::string_view bytes) {
    auto& ui = g.gameUIManager;
    回放 r;
    switch (读取回放(bytes, r)) {
        case persistence::附属结果::已读:
            break;
        case persistence::附属结果::较新:
            return ui.弹出提示("这个人生回放来自更新版本的游戏，请先更新游戏再观看。");
        case persistence::附属结果::损坏:
            return ui.弹出提示("这不是人生回放文件，或文件已损坏。");
    }
    auto 新 = std::make_unique<回放器>(std::move(r));
    if (!新->可用()) return ui.弹出提示("这个人生回放已损坏，无法观看。");
    停止播放();
    回放器_ = std::move(新);
    刷新观看界面();
    观看界面->show();
}

// --- the viewer ----------------------------------------------------------------------------------------

void HuiFangManager::观看_播放() {
    if (!回放器_ || 播放中()) return;
    if (回放器_->分歧月()) {
        if (回放器_->当前月() >= *回放器_->分歧月()) return;
    } else if (回放器_->当前月() >= 回放器_->总月数()) {
        // At the end, playing again starts from the beginning.
        前往(0);
    }
    计时器_ = g.services.scheduler.every(KuaiJinManager::每月毫秒, [this] { 播放一月(); });
}

void HuiFangManager::观看_暂停() { 停止播放(); }

void HuiFangManager::播放一月() {
    if (!回放器_ || !观看界面->visible()) return 停止播放();
    const bool 还有 = 回放器_->前进一月();
    const bool 到头 = !还有 || 回放器_->当前月() >= 回放器_->总月数();
    if (到头 && !回放器_->分歧月()) 回放器_->到结尾();
    刷新观看界面();
    if (到头) 停止播放();
}

void HuiFangManager::停止播放() {
    if (计时器_ == 0) return;
    g.services.scheduler.cancel(计时器_);
    计时器_ = 0;
}

void HuiFangManager::观看_前往(double 位置) {
    if (!回放器_) return;
    停止播放();
    const int32_t 总 = 回放器_->总月数();
    const int32_t 现 = 回放器_->当前月();
    位置 = std::clamp(位置, 0.0, 1.0);
    auto 月 = static_cast<int32_t>(std::lround(位置 * 总));
    // A small move (a key press on a long life) still moves a month, in the direction it went.
    if (月 == 现 && 总 > 0) {
        const double 此处 = static_cast<double>(现) / 总;
        if (位置 > 此处 + 1e-9) 月 = std::min(总, 现 + 1);
        if (位置 < 此处 - 1e-9) 月 = std::max(0, 现 - 1);
    }
    前往(月);
}

void HuiFangManager::观看_末月() {
    if (!回放器_) return;
    停止播放();
    前往(回放器_->总月数());
}

void HuiFangManager::前往(int32_t 月) {
    // The last month is shown as the life was saved, with what was done in it.
    if (月 >= 回放器_->总月数()) {
        回放器_->到结尾();
    } else {
        回放器_->前往(月);
    }
    刷新观看界面();
}

void HuiFangManager::关闭观看界面() {
    停止播放();
    观看界面->hide();
    g.tree.destroyChildren(*观看家族列表父物体);
    回放器_.reset();
}

void HuiFangManager::刷新观看界面() {
    回放器& q = *回放器_;
    Game& 回放 = q.游戏();
    const int32_t 总 = q.总月数();
    const int32_t 现 = q.当前月();
    观看_月份滑块->setValue(总 > 0 ? static_cast<double>(现) / 总 : 0.0);
    观看界面_进度显示->setText(text::连接("月份：第", text::蓝(现), "月，共", text::蓝(总), "月"));

    const auto 分歧 = q.分歧月();
    const bool 已分歧 = 分歧 && 现 >= *分歧;
    // A life this build plays differently is not shown as if it were the one recorded.
    观看界面_分歧说明->setVisible(已分歧);
    观看界面_信息区->setVisible(!已分歧);
    观看界面_家族区->setVisible(!已分歧);
    if (已分歧) {
        观看界面_分歧说明->setText(text::连接("这段人生由另一版本的游戏记录，自", 月份文本(回放.timeData),
                                              "起，本版本演出的人生与原来的不同，无法继续观看。"));
        return;
    }
    回放.playerManager.刷新游戏界面UI显示();
    观看界面_月份显示->setText(回放.playerManager.游戏界面_日期显示->text());
    for (size_t i = 0; i < 头项表.size(); ++i) {
        观看界面_信息区->child(i + 1).setText((回放.playerManager.*头项表[i].原)->text());
    }
    刷新家族列表(回放);
}

void HuiFangManager::刷新家族列表(const Game& 回放) {
    const auto& 成员 = 回放.jiaZuData.家族成员列表;
    auto& 父 = *观看家族列表父物体;
    // Rows are kept while the family keeps its size: playing rewrites their texts, not the rows.
    if (父.childCount() != 成员.size()) {
        g.tree.destroyChildren(父);
        for (size_t i = 0; i < 成员.size(); ++i) g.tree.instantiate(*观看家族条预制体, 父);
    }
    for (size_t i = 0; i < 成员.size(); ++i) {
        const auto& m = 成员[i];
        ui::Node& 行 = 父.child(i);
        行.setRowId(m.序号);
        行.child(0).setText(text::连接(m.姓氏, m.名称));
        行.child(1).setText(text::连接(m.年龄));
        行.child(2).setText(JiaZuData::返回家族成员关系名称(m.关系序号));
        行.child(3).setText(JiaZuData::返回家族成员状态名称(m.生命值, m.健康值));
        ui::labelCells(行, 家族表头);
    }
    观看界面_空家族提示->setVisible(成员.empty());
}

// --- checking that lives replay ------------------------------------------------------------------------

std::string HuiFangManager::核对回放() {
    std::string out;
    auto 记 = [&out](std::string_view 谁, auto&&... 怎样) {
        text::追加(out, out.empty() ? "" : "; ", 谁, " ", 怎样...);
    };
    auto 核对 = [&记](std::string_view 谁, const 回放& r, std::string_view 应得) {
        回放器 q(r);
        if (!q.可用()) return 记(谁, "does not load its start");
        q.到结尾();
        if (auto m = q.分歧月()) return 记(谁, "diverges in month ", *m, " of ", r.总月数());
        if (q.当前存档() != 应得) 记(谁, "gives another slot file after its ", r.总月数(), " months");
    };
    // The life in play, when one was begun or loaded here.
    if (g.huiFangData.记录中() && !g.huiFangData.当前().起点存档.empty()) {
        核对("the life in play", g.huiFangData.当前(), g.cunDangManager.写出当前存档());
    }
    auto& storage = g.services.storage;
    for (int32_t i = 0; i <= 4; ++i) {
        auto 档 = storage.read(CunDangManager::存档路径(i));
        auto 回放文件 = storage.read(CunDangManager::附属路径(g.huiFangData, i));
        if (!档 || !回放文件) continue;
        const std::string 谁 = text::连接("slot ", i);
        auto r = 读入回放(*回放文件);
        if (!r) {
            记(谁, "has a replay file that does not read");
        } else if (!r->起点存档.empty()) {
            核对(谁, *r, *档);
        }
    }
    return out;
}

// --- 从此处继续 --------------------------------------------------------------------------------------

void HuiFangManager::从此处继续() {
    if (!回放器_) return;
    停止播放();
    回放器& q = *回放器_;
    if (q.分歧月() && q.当前月() >= *q.分歧月()) {
        return g.gameUIManager.弹出提示("这个月的人生已与原来的不同，请退回到之前的月份再继续。");
    }
    std::string 存档 = q.当前存档();
    auto 摘要 = SlotBackups::读取摘要(存档);
    if (!摘要) return g.gameUIManager.弹出提示(cundang::存档损坏);
    // The slot gets the watched game's side files as they stand now (its chronicle, its account
    // book), and for its replay the recording up to this month, so the life goes on being recorded.
    存档文件 f{std::move(存档), {}};
    const auto& 此处附属 = q.游戏().cunDangManager.附属列表();
    for (size_t i = 0; i < g.cunDangManager.附属列表().size(); ++i) {
        const auto* a = g.cunDangManager.附属列表()[i];
        if (a == &g.huiFangData) {
            std::string bytes;
            写出回放(q.截至当前(), bytes);
            f.附属.emplace_back(std::move(bytes));
        } else if (i < 此处附属.size() && 此处附属[i]->文件前缀() == a->文件前缀()) {
            f.附属.emplace_back(此处附属[i]->写出());
        } else {
            f.附属.emplace_back();
        }
    }
    g.cunDangManager.导入人生(std::move(f), std::move(*摘要), [this](int32_t 序号) {
        关闭观看界面();
        g.cunDangManager.读取存档(序号);
    });
}
