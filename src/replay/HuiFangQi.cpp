#include "replay/HuiFangQi.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "persistence/CunDangManager.h"
#include "replay/HuiFangFuWu.h"

namespace {
// The slot a replay's start is loaded from, in its own storage.
constexpr int32_t 起点档号 = 0;
int64_t 绝对月(const Game& g) {
    const auto& d = g.timeData.日期数据.at(0);
    return int64_t{d.年} * 12 + (int64_t{d.月} - 1);
}
}  // namespace

struct 回放器::内部 {
    回放 r;
    std::unique_ptr<huifang::回放服务> s;
    std::unique_ptr<Game> g;
    size_t 下条 = 0;    // the next entry to play
    size_t 下月末 = 0;  // the recorded month end the next one is compared with
    int64_t 起点月 = 0;
    std::optional<int32_t> 分歧;
    bool 可用 = false;

    int32_t 当前月() const {
        if (!g) return 0;
        return static_cast<int32_t>(std::clamp<int64_t>(绝对月(*g) - 起点月, 0, INT32_MAX));
    }

    // A fresh game at the start: the start's slot file loaded through the game's own load, then the
    // draws set where they stood.
    void 重来() {
        g.reset();
        s = std::make_unique<huifang::回放服务>(r.游戏版本);
        下条 = 下月末 = 0;
        分歧.reset();
        可用 = false;
        g = std::make_unique<Game>(s->services());
        g->huiFangData.停止记录();
        if (r.起点存档.empty()) return;
        g->events.订阅([this](const 游戏事件& e) {
            if (e.类型 == 事件类型::月末) 比对月末();
        });
        s->storage.createDirectory("Config");
        s->storage.writeAtomically(CunDangManager::存档路径(起点档号), r.起点存档);
        g->cunDangManager.读取存档(起点档号);
        if (!g->gameUIManager.游戏主界面->visible() || !s->random.setState(r.起点随机)) return;
        起点月 = 绝对月(*g);
        可用 = true;
        清理提示();
    }

    void 比对月末() {
        if (分歧) return;
        // Past the last month end recorded (a death saves within its month's turn, before the end):
        // nothing to compare with, and the life as saved is what the turn leaves.
        if (下月末 >= r.月末表.size() && 下条 >= r.条目表.size()) return;
        const int32_t 月 = 当前月();
        // A month the recording has no end of: the player died in it, the death's own save went into
        // the slot before the month's end was noted, and that save was loaded. Nothing to compare.
        if (下月末 < r.月末表.size() && r.月末表[下月末].月序 > 月) return;
        const bool 同 =
            下月末 < r.月末表.size() && r.月末表[下月末].月序 == 月 && r.月末表[下月末].指纹 == 月末指纹(*g);
        ++下月末;
        if (!同) 分歧 = 月;
    }

    void 执行(const 回放::条目& e) {
        if (e.op.名称 != 回放::读档条目) return g->caoZuoTai.提交(e.op);
        // The player loaded the slot this replay was saved with: the game here is what was saved
        // then, so it saves and loads itself the same way, and the draws go on from where the
        // player's did.
        const int32_t 档 = std::clamp(e.op.序号(0), 0, 4);
        g->cunDangManager.保存手动存档逻辑(档);
        g->cunDangManager.读取存档(档);
        platform::Random::State st{};
        for (size_t i = 0; i < st.size(); ++i) st[i] = static_cast<uint64_t>(e.op.参数(i + 1));
        if (!s->random.setState(st)) 分歧 = 当前月();
    }

    // Nothing moves a replay's clock, so its notices would stay for ever: each month clears them.
    void 清理提示() {
        for (ui::Node* n : g->gameUIManager.系统画布->findAll("弹出提示预制体"))
            if (n->kind() != ui::Kind::Template) g->tree.destroy(n->id());
    }

    void 前往(int32_t m) {
        if (!可用) return;
        if (m < 当前月()) 重来();
        while (可用 && !分歧 && 下条 < r.条目表.size() && 当前月() < m) {
            const auto& e = r.条目表[下条];
            // An entry of a later month while this one has not ended: the game did not end its month
            // where the recording did.
            if (e.月序 > 当前月()) {
                分歧 = 当前月() + 1;
                break;
            }
            ++下条;
            const int32_t 前 = 当前月();
            执行(e);
            if (当前月() != 前) 清理提示();
        }
    }
};

回放器::回放器(回放 r) : d_(std::make_unique<内部>()) {
    d_->r = std::move(r);
    d_->重来();
}

回放器::~回放器() = default;

bool 回放器::可用() const { return d_->可用; }
int32_t 回放器::总月数() const { return d_->r.总月数(); }
int32_t 回放器::当前月() const { return d_->当前月(); }
void 回放器::前往(int32_t m) { d_->前往(std::clamp(m, 0, 总月数())); }

void 回放器::到结尾() {
    auto& d = *d_;
    d.前往(总月数());
    while (d.可用 && !d.分歧 && d.下条 < d.r.条目表.size()) d.执行(d.r.条目表[d.下条++]);
    if (d.g) d.清理提示();
}

bool 回放器::前进一月() {
    const int32_t 前 = 当前月();
    if (!可用() || 分歧月() || 前 >= 总月数()) return false;
    前往(前 + 1);
    return 当前月() > 前 && !分歧月();
}

std::optional<int32_t> 回放器::分歧月() const { return d_->分歧; }
Game& 回放器::游戏() { return *d_->g; }

std::string 回放器::当前存档() const {
    if (!d_->g) return {};
    return d_->g->cunDangManager.写出当前存档();
}

回放 回放器::截至当前() const {
    回放 r = d_->r;
    r.条目表.resize(std::min(r.条目表.size(), d_->下条));
    r.月末表.resize(std::min(r.月末表.size(), d_->下月末));
    return r;
}
