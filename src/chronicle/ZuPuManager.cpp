#include "chronicle/ZuPuManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "chronicle/ZuPuLayout.h"
#include "core/Game.h"
#include "core/Json.h"
#include "core/Text.h"
#include "family/QinShu.h"

namespace {

using 亲属::父, 亲属::母, 亲属::妻, 亲属::子, 亲属::女;

bool 女性(int32_t 关系序号) { return 亲属::是女性(关系序号); }

// Texts on the card are plain: the colour mark-up of the life story is left out.
std::string 去色(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, 7, "<color=") == 0) {
            const size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        if (s.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        out += s[i++];
    }
    return out;
}

std::string 世名(int32_t 世) {
    if (世 == 1) return "一世";
    const auto 数 = TimeData::返回大写年份(世);
    return 数.empty() ? text::连接(世, "世") : text::连接(数, "世");
}

// The largest side of an exported picture: a phone's browser refuses larger canvases.
constexpr double 导出最大边 = 8192;

// An exported tree opens with its title and the date over the picture: the strip's height, the
// sizes the page draws the two lines in, and so the width they need (a character is at most as
// wide as it is tall, so counting characters never gives them too little room).
constexpr double 题高 = 60, 题字 = 22, 日期字 = 13;

// The picture stands this much lower than the layout puts it, so that the first row's generation
// name, which stands over its cards, has room above them.
constexpr double 上留 = 16;

double 字数(std::string_view s) {
    double n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

}  // namespace

void ZuPuManager::构建界面(ui::Node& root) {
    族谱界面 = &root.screen("族谱界面", "族谱");
    族谱界面_图 = &族谱界面->panel("族谱界面_图", ui::Role::Drawing);
    族谱界面->button("族谱_导出", "导出图片", [this] { 族谱_导出(); });
    族谱界面->button("族谱_导出_SVG", "导出SVG", [this] { 族谱_导出_SVG(); });
    族谱界面->button("控制族谱界面显示", "返回", [this] { 控制族谱界面显示(); });
}

void ZuPuManager::控制族谱界面显示() {
    if (族谱界面->visible()) {
        族谱界面->hide();
        族谱界面_图->setText("");  // a large text the page no longer needs
        return;
    }
    刷新族谱界面UI显示();
    族谱界面->show();
}

void ZuPuManager::刷新族谱界面UI显示() { 族谱界面_图->setText(族谱数据()); }

void ZuPuManager::族谱_导出() { 导出("png"); }
void ZuPuManager::族谱_导出_SVG() { 导出("svg"); }

void ZuPuManager::导出(std::string_view 式) { 族谱界面_图->setText(族谱数据(式)); }

std::string ZuPuManager::谱名() const { return text::连接(g.playerData.获取玩家姓氏(), "氏族谱"); }

// --- keeping the tree ----------------------------------------------------------------------------

void ZuPuManager::处理事件(const 游戏事件& e) {
    switch (e.类型) {
        case 事件类型::子嗣诞生:
            return 子嗣诞生(e.序号);
        case 事件类型::家族继承:
            return 家族继承(e.值, e.序号);
        case 事件类型::成员成婚:
        case 事件类型::成员逝世:
        case 事件类型::玩家逝世:
        case 事件类型::玩家复活:
        case 事件类型::月末:
            return 同步族谱();
        default:
            return;
    }
}

int32_t ZuPuManager::族人序号(int32_t 成员序号) {
    if (成员序号 == 0) return g.jiaShiData.当前家主;
    const 族人属性* r = g.jiaShiData.按成员查找(成员序号);
    return r ? r->序号 : 0;
}

族人属性& ZuPuManager::新增成员族人(const 家族成员属性& m) {
    auto& d = g.jiaShiData;
    族人属性& r = d.新增族人();
    const int32_t id = r.序号;
    r.成员序号 = m.序号;
    // Where a newcomer belongs follows from his relation to the player, the head of the family.
    族人属性* 主 = d.查找族人(d.当前家主);
    switch (m.关系序号) {
        case 妻:
            d.查找族人(id)->夫 = d.当前家主;
            break;
        case 子:
        case 女: {
            d.查找族人(id)->父 = d.当前家主;
            // With one wife the mother is plain; a birth names her from the pregnancy besides.
            int32_t 妻子 = 0, 妻数 = 0;
            for (const auto& p : d.族人列表) {
                if (p.夫 == d.当前家主 && p.序号 != id && d.当前家主 != 0) 妻子 = p.序号, ++妻数;
            }
            if (妻数 == 1) d.查找族人(id)->母 = 妻子;
            break;
        }
        case 父:
            if (主 && 主->父 == 0) 主->父 = id;
            break;
        case 母:
            if (主 && 主->母 == 0) {
                主->母 = id;
                if (d.查找族人(主->父)) d.查找族人(id)->夫 = 主->父;
            }
            break;
        default:  // brothers and sisters share the head's parents
            if (主) {
                d.查找族人(id)->父 = 主->父;
                d.查找族人(id)->母 = 主->母;
            }
    }
    族人属性& 新 = *d.查找族人(id);
    更新族人(新, m);
    return 新;
}

void ZuPuManager::更新族人(族人属性& r, const 家族成员属性& m) {
    r.关系序号 = m.关系序号;
    r.姓氏 = m.姓氏;
    r.名称 = m.名称;
    r.性别 = 女性(m.关系序号) ? 2 : 1;
    r.出生年份 = m.出生年份;
    r.出生月份 = m.出生月份;
    r.逝世年份 = m.逝世年份;
    r.逝世月份 = m.逝世月份;
    r.年龄 = m.年龄;
    r.在世 = m.状态;
    r.成婚 = m.成婚状态;
    r.离家年份 = 0;
    r.处世能力 = m.处世能力;
    r.政治能力 = m.政治能力;
    r.农业能力 = m.农业能力;
    r.商业能力 = m.商业能力;
}

void ZuPuManager::更新家主() {
    auto& d = g.jiaShiData;
    族人属性* 主 = d.查找族人(d.当前家主);
    if (!主) return;
    const auto& p = g.playerData;
    主->家主 = true;
    主->姓氏 = p.获取玩家姓氏();
    主->名称 = p.获取玩家名称();
    主->性别 = 1;
    主->出生年份 = p.获取玩家出生年份();
    主->出生月份 = p.获取玩家出生月份();
    主->年龄 = p.获取玩家年龄();
    主->处世能力 = p.获取玩家处世能力();
    主->政治能力 = p.获取玩家政治能力();
    主->农业能力 = p.获取玩家农业能力();
    主->商业能力 = p.获取玩家商业能力();
    主->在世 = p.获取玩家状态();
    if (主->在世) {
        主->逝世年份 = 主->逝世月份 = 0;
    } else if (主->逝世年份 == 0) {
        主->逝世年份 = g.timeData.获取年();
        主->逝世月份 = g.timeData.获取月();
    }
}

void ZuPuManager::建立族谱() {
    // A new game, or a save from before the chronicle: the lineage gives the earlier heads (their
    // wives and children were never kept), the family list the living family around the player.
    auto& d = g.jiaShiData;
    // Everyone added here, room made once.
    d.族人列表.reserve(d.族人列表.size() + g.jiaZuData.家族世系列表.size() + 1 +
                       g.jiaZuData.家族成员列表.size());
    int32_t 前 = 0;
    for (const auto& e : g.jiaZuData.家族世系列表) {
        族人属性& r = d.新增族人();
        r.名称 = e.姓名;  // the lineage keeps the full name only
        r.出生年份 = e.出生年份;
        r.出生月份 = e.出生月份;
        r.逝世年份 = e.逝世年份;
        r.逝世月份 = e.逝世月份;
        r.年龄 = e.终年;
        r.在世 = false;
        r.家主 = true;
        r.世系 = e.世系;
        r.前任 = 前;
        前 = r.序号;
    }
    族人属性& 主 = d.新增族人();
    主.前任 = 前;
    d.当前家主 = 主.序号;
    更新家主();

    const auto& 列表 = g.jiaZuData.家族成员列表;
    // Parents and wives first: the children hang from them.
    for (int 轮 = 0; 轮 < 2; ++轮) {
        for (const auto& m : 列表) {
            const bool 长辈 = m.关系序号 == 父 || m.关系序号 == 母 || m.关系序号 == 妻;
            if (长辈 != (轮 == 0)) continue;
            // After a succession the father in the list is the last head of the lineage.
            if (m.关系序号 == 父 && 前 != 0) {
                族人属性& 先 = *d.查找族人(前);
                if (先.名称 == text::连接(m.姓氏, m.名称) && 先.出生年份 == m.出生年份 &&
                    先.出生月份 == m.出生月份 && d.查找族人(d.当前家主)->父 == 0) {
                    先.成员序号 = m.序号;
                    先.关系序号 = 父;
                    d.查找族人(d.当前家主)->父 = 前;
                    continue;
                }
            }
            新增成员族人(m);
        }
    }
    记下待产();
}

void ZuPuManager::记下待产() {
    auto& 待产 = g.jiaShiData.待产列表;
    g.jiaShiData.已改();
    待产.clear();
    for (const auto& h : g.jiaZuData.怀孕列表) 待产.emplace_back(h.序号, h.怀孕者序号);
}

namespace {
// Two names the same: their lengths first, and the bytes only when those agree. Inlined, as the
// month's end compares every member's two names.
[[gnu::always_inline]] inline bool 同名(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

// The numbers are compared all at once, without a branch for each (they almost always agree): any
// difference leaves a bit in the fold. The names only when the numbers agree.
bool 同(const ZuPuManager::成员依据& a, const 家族成员属性& m) {
    const int32_t 异 = (a.序号 ^ m.序号) | (a.关系序号 ^ m.关系序号) | (a.出生年份 ^ m.出生年份) |
                       (a.出生月份 ^ m.出生月份) | (a.逝世年份 ^ m.逝世年份) | (a.逝世月份 ^ m.逝世月份) |
                       (a.年龄 ^ m.年龄) | (a.处世能力 ^ m.处世能力) | (a.政治能力 ^ m.政治能力) |
                       (a.农业能力 ^ m.农业能力) | (a.商业能力 ^ m.商业能力) | (a.状态 ^ m.状态) |
                       (a.成婚状态 ^ m.成婚状态);
    return 异 == 0 && 同名(a.姓氏, m.姓氏) && 同名(a.名称, m.名称);
}

void 记下(ZuPuManager::成员依据& a, const 家族成员属性& m) {
    a.序号 = m.序号;
    a.关系序号 = m.关系序号;
    a.姓氏 = m.姓氏;
    a.名称 = m.名称;
    a.出生年份 = m.出生年份;
    a.出生月份 = m.出生月份;
    a.逝世年份 = m.逝世年份;
    a.逝世月份 = m.逝世月份;
    a.年龄 = m.年龄;
    a.处世能力 = m.处世能力;
    a.政治能力 = m.政治能力;
    a.农业能力 = m.农业能力;
    a.商业能力 = m.商业能力;
    a.状态 = m.状态;
    a.成婚状态 = m.成婚状态;
}
}  // namespace

bool ZuPuManager::依据未变() const {
    if (!有依据 || g.jiaShiData.族人次数() != 依据族人次数) return false;
    const auto& p = g.playerData;
    const auto& 主 = 依据家主;
    const int32_t 异 = (主.出生年份 ^ p.获取玩家出生年份()) | (主.出生月份 ^ p.获取玩家出生月份()) |
                       (主.年龄 ^ p.获取玩家年龄()) | (主.处世能力 ^ p.获取玩家处世能力()) |
                       (主.政治能力 ^ p.获取玩家政治能力()) | (主.农业能力 ^ p.获取玩家农业能力()) |
                       (主.商业能力 ^ p.获取玩家商业能力()) | (主.状态 ^ p.获取玩家状态());
    if (异 != 0 || !同名(主.姓氏, p.获取玩家姓氏()) || !同名(主.名称, p.获取玩家名称())) return false;
    const auto& 列表 = g.jiaZuData.家族成员列表;
    if (列表.size() != 依据成员.size()) return false;
    for (size_t i = 0; i < 列表.size(); ++i) {
        if (!同(依据成员[i], 列表[i])) return false;
    }
    const auto& 怀孕 = g.jiaZuData.怀孕列表;
    if (怀孕.size() != 依据怀孕.size()) return false;
    for (size_t i = 0; i < 怀孕.size(); ++i) {
        if (怀孕[i].序号 != 依据怀孕[i].first || 怀孕[i].怀孕者序号 != 依据怀孕[i].second) return false;
    }
    return true;
}

void ZuPuManager::记下依据() {
    const auto& p = g.playerData;
    auto& 主 = 依据家主;
    主.姓氏 = p.获取玩家姓氏();
    主.名称 = p.获取玩家名称();
    主.出生年份 = p.获取玩家出生年份();
    主.出生月份 = p.获取玩家出生月份();
    主.年龄 = p.获取玩家年龄();
    主.处世能力 = p.获取玩家处世能力();
    主.政治能力 = p.获取玩家政治能力();
    主.农业能力 = p.获取玩家农业能力();
    主.商业能力 = p.获取玩家商业能力();
    主.状态 = p.获取玩家状态();
    const auto& 列表 = g.jiaZuData.家族成员列表;
    依据成员.resize(列表.size());
    for (size_t i = 0; i < 列表.size(); ++i) 记下(依据成员[i], 列表[i]);
    依据怀孕.clear();
    for (const auto& h : g.jiaZuData.怀孕列表) 依据怀孕.emplace_back(h.序号, h.怀孕者序号);
    依据族人次数 = g.jiaShiData.族人次数();
    // A member without an id (a save made elsewhere) is never found in the tree and is added anew
    // each time: the tree is then brought in step every time, as it always was.
    有依据 = std::none_of(列表.begin(), 列表.end(), [](const 家族成员属性& m) { return m.序号 <= 0; });
}

void ZuPuManager::同步族谱() {
    // Bringing the tree in step again with the same family changes nothing.
    if (依据未变()) return;
    auto& d = g.jiaShiData;
    d.已改();
    if (d.族人列表.empty() || !d.查找族人(d.当前家主)) {
        d.重置();
        建立族谱();
        // A tree just begun is brought in step the usual way the next time (the lineage's last head
        // then takes the father's record as the family list has it).
        有依据 = false;
        return;
    }
    更新家主();
    const auto& 列表 = g.jiaZuData.家族成员列表;
    // Whoever the list no longer holds stays in the tree as last seen; the living have left home.
    for (auto& r : d.族人列表) {
        if (r.成员序号 == 0) continue;
        const bool 在 = std::any_of(列表.begin(), 列表.end(),
                                    [&r](const 家族成员属性& m) { return m.序号 == r.成员序号; });
        if (在) continue;
        r.成员序号 = 0;
        if (r.在世) r.离家年份 = g.timeData.获取年();
    }
    for (int 轮 = 0; 轮 < 2; ++轮) {
        for (const auto& m : 列表) {
            const bool 长辈 = m.关系序号 == 父 || m.关系序号 == 母 || m.关系序号 == 妻;
            if (长辈 != (轮 == 0)) continue;
            if (族人属性* r = d.按成员查找(m.序号)) {
                更新族人(*r, m);
            } else {
                新增成员族人(m);
            }
        }
    }
    记下待产();
    记下依据();
}

void ZuPuManager::子嗣诞生(int32_t 成员序号) {
    auto& d = g.jiaShiData;
    d.已改();
    // The pregnancy that just ended: seen last time, gone now, its mother alive.
    int32_t 母成员 = 0;
    const auto& 怀孕 = g.jiaZuData.怀孕列表;
    for (auto it = d.待产列表.begin(); it != d.待产列表.end(); ++it) {
        const bool 仍在 =
            std::any_of(怀孕.begin(), 怀孕.end(), [&](const 怀孕数据属性& h) { return h.序号 == it->first; });
        if (仍在 || !g.jiaZuData.获取家族成员状态(it->second)) continue;
        母成员 = it->second;
        d.待产列表.erase(it);
        break;
    }
    const auto 余下 = d.待产列表;
    同步族谱();
    // Pregnancies still to end this month keep their notes.
    d.待产列表 = 余下;
    族人属性* 孩 = d.按成员查找(成员序号);
    族人属性* 母亲 = d.按成员查找(母成员);
    if (孩 && 母亲) 孩->母 = 母亲->序号;
}

void ZuPuManager::家族继承(int32_t 关系序号, int32_t 成员序号) {
    auto& d = g.jiaShiData;
    d.已改();
    if (d.族人列表.empty() || !d.查找族人(d.当前家主)) return 同步族谱();
    族人属性& 旧 = *d.查找族人(d.当前家主);
    const int32_t 旧号 = 旧.序号;
    if (const auto* e = g.jiaZuData.查找世系(static_cast<int32_t>(g.jiaZuData.家族世系列表.size()))) {
        旧.世系 = e->世系;
        旧.逝世年份 = e->逝世年份;
        旧.逝世月份 = e->逝世月份;
        旧.年龄 = e->终年;
    }
    旧.在世 = false;

    族人属性* 嗣 = d.按成员查找(成员序号);
    if (!嗣) {
        族人属性& r = d.新增族人();
        r.父 = 旧号;
        嗣 = &r;
    }
    const int32_t 嗣号 = 嗣->序号;
    嗣->成员序号 = 0;
    嗣->前任 = 旧号;
    嗣->家主 = true;
    d.当前家主 = 嗣号;

    if (关系序号 == 子) {
        // The game writes the dead player over the first father of the list and his wife over the
        // first mother: those records stand for them from now on. People are bound in list order.
        auto 首个 = [&d](auto 合适) -> 族人属性* {
            族人属性* 最先 = nullptr;
            for (auto& r : d.族人列表) {
                if (r.成员序号 > 0 && 合适(r) && (!最先 || r.成员序号 < 最先->成员序号)) 最先 = &r;
            }
            return 最先;
        };
        族人属性* 祖父 = 首个([](const 族人属性& r) { return r.关系序号 == 父; });
        族人属性* 祖母 = 首个([](const 族人属性& r) { return r.关系序号 == 母; });
        族人属性* 妻子 = 首个([](const 族人属性& r) { return r.关系序号 == 妻 && r.在世; });
        if (!妻子) 妻子 = 首个([](const 族人属性& r) { return r.关系序号 == 妻; });
        const int32_t 年 = g.timeData.获取年();
        if (祖父) {
            d.查找族人(旧号)->成员序号 = 祖父->成员序号;
            祖父->成员序号 = 0;
            if (祖父->在世) 祖父->离家年份 = 年;
        }
        if (祖母 && 妻子) {
            妻子->成员序号 = 祖母->成员序号;
            祖母->成员序号 = 0;
            if (祖母->在世) 祖母->离家年份 = 年;
        }
    }
    同步族谱();
    // The dead head keeps his own name, whatever record now stands for him.
    族人属性& 先 = *d.查找族人(旧号);
    先.在世 = false;
    先.家主 = true;
}

// --- the picture ------------------------------------------------------------------------------------

std::string ZuPuManager::族人卡片(const 族人属性& r) const {
    const auto& d = g.jiaShiData;
    const auto 全名 = [](const 族人属性& p) { return text::连接(p.姓氏, p.名称); };
    std::string 关系;
    const int32_t 当代 = static_cast<int32_t>(g.jiaZuData.家族世系列表.size()) + 1;
    if (r.序号 == d.当前家主) {
        关系 = text::连接("第", 当代, "代家主（本人）");
    } else if (r.家主 && r.世系 > 0) {
        关系 = text::连接("第", r.世系, "代家主");
    } else if (r.成员序号 > 0) {
        关系 = JiaZuData::返回家族成员关系名称(r.关系序号);
    } else if (const auto* h = d.查找族人(r.夫)) {
        关系 = text::连接(全名(*h), "之妻");
    } else if (const auto* f = d.查找族人(r.父)) {
        关系 = text::连接(全名(*f), r.性别 == 2 ? "之女" : "之子");
    }
    std::string t = text::连接("姓名：", 全名(r));
    if (!关系.empty()) text::追加(t, "\r\n关系：", 关系);
    if (r.出生年份 > 0) text::追加(t, "\r\n出生：", r.出生年份, "年", r.出生月份, "月");
    if (!r.在世) {
        text::追加(t, "\r\n逝世：");
        if (r.逝世年份 > 0) text::追加(t, r.逝世年份, "年", r.逝世月份, "月，");
        text::追加(t, "终年", r.年龄, "岁");
    } else if (r.离家年份 > 0) {
        text::追加(t, "\r\n", r.离家年份, "年离家，时年", r.年龄, "岁");
    } else {
        text::追加(t, "\r\n在世：", r.年龄, "岁");
    }
    if (r.成婚 && r.性别 == 2) text::追加(t, "\r\n已出嫁");
    if (r.成婚 && r.性别 == 1) text::追加(t, "\r\n已成婚");
    if (r.处世能力 || r.政治能力 || r.农业能力 || r.商业能力) {
        text::追加(t, "\r\n处世能力：", r.处世能力, "　政治能力：", r.政治能力, "\r\n农业能力：", r.农业能力,
                   "　商业能力：", r.商业能力);
    }
    std::string 生平;
    if (r.序号 == d.当前家主) {
        生平 = g.playerData.获取玩家生平内容();
    } else if (r.家主 && r.世系 > 0) {
        生平 = g.jiaZuData.获取家族世系生平介绍(r.世系);
    }
    if (!生平.empty()) text::追加(t, "\r\n\r\n生平：\r\n", 去色(生平));
    return t;
}

std::string ZuPuManager::族谱数据(std::string_view 导出式) {
    同步族谱();
    const auto& d = g.jiaShiData;
    const 谱图 图 = 排布族谱(d.族人列表);
    std::string out;
    out.reserve(256 + d.族人列表.size() * 200);
    json::写出 w(out);
    w.开对象().键("类").串("族谱").键("标题").串(谱名());
    const double 高 = 图.高 + 上留;
    w.键("宽").实(图.宽, 1).键("高").实(高, 1).键("卡宽").实(谱图::卡宽, 1).键("卡高").实(谱图::卡高, 1);
    w.键("世").开数组();
    for (int32_t i = 0; i < 图.世数; ++i) {
        w.开对象().键("y").实(上留 + 谱图::边距 + 谱图::行高 * i, 1).键("名").串(世名(i + 1)).闭对象();
    }
    w.闭数组();
    w.键("人").开数组();
    for (size_t i = 0; i < d.族人列表.size(); ++i) {
        const auto& r = d.族人列表[i];
        std::string 年 = r.出生年份 > 0 ? text::连接(r.出生年份) : std::string("?");
        if (!r.在世) text::追加(年, "—", r.逝世年份 > 0 ? text::连接(r.逝世年份) : std::string("?"));
        std::string 注 = !r.在世          ? text::连接("终年", r.年龄, "岁")
                         : r.离家年份 > 0 ? std::string(r.成婚 && r.性别 == 2 ? "出嫁离家" : "离家")
                                          : text::连接("在世 ", r.年龄, "岁");
        if (r.在世 && r.离家年份 == 0 && r.成婚 && r.性别 == 2) 注 = text::连接("已出嫁 ", r.年龄, "岁");
        w.开对象();
        w.键("x").实(图.x[i], 1).键("y").实(图.y[i] + 上留, 1);
        w.键("名").串(text::连接(r.姓氏, r.名称)).键("年").串(年).键("注").串(注);
        w.键("性").数(r.性别).键("主").真假(r.家主).键("今").真假(r.序号 == d.当前家主);
        w.键("逝").真假(!r.在世).键("户").真假(r.在世 && (r.成员序号 > 0 || r.序号 == d.当前家主));
        w.键("卡").串(族人卡片(r));
        w.闭对象();
    }
    w.闭数组();
    w.键("线").开数组();
    for (const auto& l : 图.线) {
        w.开数组().实(l.x1, 1).实(l.y1 + 上留, 1).实(l.x2, 1).实(l.y2 + 上留, 1).数(l.类).闭数组();
    }
    w.闭数组();
    w.键("文").开对象().键("放大").串("放大").键("缩小").串("缩小").键("收起").串("收起").键("家主").串(
        "家主");
    w.闭对象();
    if (!导出式.empty()) {
        const auto& 时 = g.timeData;
        const std::string 日期 = text::连接(时.获取年号(), TimeData::返回大写年份(时.获取纪年()), "年 ",
                                            时.获取年(), "年", 时.获取月(), "月");
        const std::string 题 = 谱名();
        const double 框宽 =
            std::max(图.宽, 谱图::边距 * 2 + std::max(字数(题) * 题字 * 1.2, 字数(日期) * 日期字));
        const double 框高 = 高 + 题高;
        const double 比 = std::min(2.0, 导出最大边 / std::max(框宽, 框高));
        w.键("导出").开对象().键("号").数(++导出号).键("式").串(导出式);
        待交图片 = text::连接(题, ".", 导出式);
        w.键("文件").串(待交图片).键("日期").串(日期);
        w.键("框宽").实(框宽, 1).键("框高").实(框高, 1).键("题高").实(题高, 1);
        w.键("题字").实(题字, 1).键("日期字").实(日期字, 1);
        w.键("宽").数(std::lround(框宽 * 比)).键("高").数(std::lround(框高 * 比)).闭对象();
    }
    w.闭对象();
    return out;
}
