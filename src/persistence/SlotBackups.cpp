#include "persistence/SlotBackups.h"

#include <bit>
#include <cstring>

#include "core/Text.h"
#include "core/TimeData.h"
#include "persistence/ContentHash.h"
#include "persistence/Nrbf.h"
#include "persistence/SideFile.h"

namespace {
constexpr std::string_view 存档目录 = "Config";
constexpr std::string_view 存档前缀 = "save_";
constexpr std::string_view 套前缀 = "set_";
constexpr std::string_view 套魔数 = "SSET";

// A save must hold exactly one record in each single list the game reads element 0 of; anything
// else is not a game this build can continue.
bool 单条列表齐全(const SaveManager& s) {
    return s.玩家数据.size() == 1 && s.游戏序号基数数据.size() == 1 && s.玩家生平数据.size() == 1 &&
           s.日期数据.size() == 1 && s.家族数据.size() == 1 && s.钱庄数据.size() == 1 &&
           s.官府数据.size() == 1 && s.粮铺数据.size() == 1 && s.国家数据.size() == 1 &&
           s.官职数据.size() == 1 && s.商业数据.size() == 1 && s.就业数据.size() == 1;
}

// Side file i of a set, or none where the set has fewer.
const std::optional<std::string>& 第(const 存档文件& f, size_t i) {
    static const std::optional<std::string> 无;
    return i < f.附属.size() ? f.附属[i] : 无;
}
}  // namespace

std::string SlotBackups::存档路径(int32_t 序号) { return text::连接(存档目录, "/", 存档前缀, 序号); }

std::string SlotBackups::附属路径(const 槽位附属& 附属, int32_t 序号) {
    return text::连接(存档目录, "/", 附属.文件前缀(), 序号);
}

std::string SlotBackups::备份路径(std::string_view 文件, int 位) { return text::连接(文件, ".bak", 位); }

std::string SlotBackups::套路径(int32_t 序号) { return text::连接(存档目录, "/", 套前缀, 序号); }

uint64_t 槽位附属::套哈希(std::string_view bytes) const { return SlotBackups::内容哈希(bytes); }

套项 SlotBackups::项(const 槽位附属& 附属, const std::optional<std::string>& bytes, uint64_t 次数) {
    if (!bytes) return {};
    return {true, bytes->size(), 附属.写时套哈希(*bytes, 次数)};
}

namespace {
// The second version's entry after its prefix: whether the file is there, then its length and hash
// in eight bytes each, little-endian.
constexpr size_t 套项长 = 1 + 8 + 8;

void 放定长(char* p, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (int k = 0; k < 8; ++k) p[k] = static_cast<char>(v >> (8 * k));
    }
}

// A set file of `数` entries, entry k its prefix and 套项 from `第k(k)`.
template <class F>
void 写套(std::string& out, size_t 数, F&& 第k, std::vector<uint32_t>* 项处) {
    persistence::附属写出 w(std::move(out), 套魔数, SlotBackups::套版本);
    w.无符号(数);
    for (size_t k = 0; k < 数; ++k) {
        const auto [前缀, x] = 第k(k);
        // Named by its prefix, so a later build with other kinds or another order still finds it.
        w.文本(前缀);
        if (项处) 项处->push_back(static_cast<uint32_t>(w.字节().size()));
        w.真假(x.有);
        w.定长64(x.长);
        w.定长64(x.哈希);
    }
    out = std::move(w).取出();
}
}  // namespace

void SlotBackups::写出套(std::string& out, const std::vector<套项>& 附属,
                         const std::vector<槽位附属*>& 附属表, std::vector<uint32_t>* 项处) {
    std::vector<size_t> 名;
    for (size_t i = 0; i < 附属表.size(); ++i) {
        if (附属表[i]->随存档写出()) 名.push_back(i);
    }
    std::vector<uint32_t> 处;
    写套(
        out, 名.size(),
        [&](size_t k) {
            const size_t i = 名[k];
            return std::pair{附属表[i]->文件前缀(), i < 附属.size() ? 附属[i] : 套项{}};
        },
        项处 ? &处 : nullptr);
    if (!项处) return;
    项处->assign(附属表.size(), 套项处无);
    for (size_t k = 0; k < 名.size(); ++k) (*项处)[名[k]] = 处[k];
}

void SlotBackups::填套(std::string& out, const std::vector<套项>& 附属, const std::vector<uint32_t>& 项处) {
    for (size_t i = 0; i < 项处.size(); ++i) {
        if (项处[i] == 套项处无) continue;
        const 套项 x = i < 附属.size() ? 附属[i] : 套项{};
        char* p = out.data() + 项处[i];
        p[0] = x.有 ? 1 : 0;
        放定长(p + 1, x.长);
        放定长(p + 9, x.哈希);
    }
}

void SlotBackups::写出套文件(std::string& out, const std::vector<套文件项>& 项) {
    写套(
        out, 项.size(),
        [&](size_t k) {
            return std::pair{std::string_view(项[k].前缀), 项[k].x};
        },
        nullptr);
}

std::optional<std::vector<SlotBackups::套文件项>> SlotBackups::读取套(std::string_view bytes,
                                                                      uint16_t* 版本) {
    persistence::附属读入 in(bytes, 套魔数);
    const uint16_t v = in.version();
    if (!in.ok() || (v != 1 && v != 2)) return std::nullopt;
    std::vector<套文件项> 名单;
    const uint32_t 数 = in.条数(64, v == 1 ? 4 : 1 + 套项长);
    for (uint32_t k = 0; k < 数 && in.ok(); ++k) {
        套文件项 m;
        m.前缀 = in.文本(64);
        m.x.有 = in.真假();
        m.x.长 = v == 1 ? in.无符号() : in.定长64();
        m.x.哈希 = v == 1 ? in.无符号() : in.定长64();
        // A file not there has neither length nor hash: the second version has that one form only, and
        // the first (whose writer never wrote another) is taken so.
        if (!m.x.有 && (m.x.长 != 0 || m.x.哈希 != 0)) {
            if (v == 2) in.失败();
            m.x = {};
        }
        名单.push_back(std::move(m));
    }
    if (!in.完整()) return std::nullopt;
    if (版本) *版本 = v;
    return 名单;
}

套检查 SlotBackups::检查套(const std::vector<std::optional<std::string>>& 附属,
                           const std::optional<std::string>& 套文件, const std::vector<槽位附属*>& 附属表) {
    套检查 r;
    if (!套文件) return r;
    const auto 名单 = 读取套(*套文件);
    if (!名单) return r;
    static const std::optional<std::string> 无;
    for (size_t i = 0; i < 附属表.size(); ++i) {
        if (!附属表[i]->随存档写出()) continue;
        for (const auto& m : *名单) {
            if (m.前缀 != 附属表[i]->文件前缀()) continue;
            const auto& 实 = i < 附属.size() ? 附属[i] : 无;
            const bool 符 = m.x.有 == 实.has_value() &&
                            (!实 || (m.x.长 == 实->size() && 附属表[i]->套哈希相符(*实, m.x.哈希)));
            if (!符) (m.x.有 && !实 ? r.缺失 : r.不符).push_back(i);
            break;
        }
    }
    return r;
}

std::optional<SaveManager> SlotBackups::读取完整存档(std::string_view bytes) {
    persistence::读档结果 r = persistence::读入存档(bytes);
    if (!r || !单条列表齐全(*r.存档)) return std::nullopt;
    return std::move(r.存档);
}

std::optional<存档摘要> SlotBackups::读取摘要(std::string_view bytes) {
    auto s = 读取完整存档(bytes);
    if (!s) return std::nullopt;
    return 生成摘要(s->玩家数据[0], s->日期数据[0], s->家族世系列表);
}

存档摘要 SlotBackups::生成摘要(const 玩家属性& 玩家, const 日期属性& 日期,
                               const std::vector<家族世系属性>& 世系) {
    存档摘要 m;
    生成摘要到(m, 玩家, 日期, 世系);
    return m;
}

void SlotBackups::生成摘要到(存档摘要& m, const 玩家属性& 玩家, const 日期属性& 日期,
                             const std::vector<家族世系属性>& 世系) {
    m.姓名.clear();
    text::追加(m.姓名, 玩家.姓氏, 玩家.名称);
    m.日期.clear();
    text::追加(m.日期, 日期.年号, TimeData::返回大写年份(日期.纪年), "年", 日期.月, "月");
    m.年 = 日期.年;
    m.铜钱 = 玩家.铜钱;
    m.白银 = 玩家.白银;
    m.人生.clear();
    if (世系.empty()) {
        text::追加(m.人生, m.姓名, "/", 玩家.出生年份, "/", 玩家.出生月份);
    } else {
        const auto& 始祖 = 世系.front();
        text::追加(m.人生, 始祖.姓名, "/", 始祖.出生年份, "/", 始祖.出生月份);
    }
}

std::optional<存档文件> SlotBackups::读取文件(int32_t 序号, std::string_view 后缀) const {
    auto bytes = storage_.read(text::连接(存档路径(序号), 后缀));
    if (!bytes) return std::nullopt;
    存档文件 f{std::move(*bytes), {}};
    for (auto* a : 附属_) f.附属.push_back(storage_.read(text::连接(附属路径(*a, 序号), 后缀)));
    return f;
}

const SlotBackups::路径组& SlotBackups::路径(int32_t 序号) {
    auto& p = 路径_.at(序号);
    const auto 填 = [](各后缀& 各, std::string 文件) {
        for (int 位 = 1; 位 <= 备份数; ++位) 各[位] = 备份路径(文件, 位);
        各[搁置] = 搁置路径(文件);
        各[本身] = std::move(文件);
    };
    if (p.存档[本身].empty() || p.附属.size() != 附属_.size()) {
        填(p.存档, 存档路径(序号));
        填(p.套, 套路径(序号));
        p.附属.resize(附属_.size());
        for (size_t i = 0; i < 附属_.size(); ++i) 填(p.附属[i], 附属路径(*附属_[i], 序号));
    }
    return p;
}

void SlotBackups::删除文件组(int32_t 序号, int 后缀) {
    const auto& p = 路径(序号);
    for (const 各后缀* 各 : {&p.存档, &p.套}) {
        if (storage_.exists((*各)[后缀])) storage_.remove((*各)[后缀]);
    }
    for (const auto& 各 : p.附属) {
        if (storage_.exists(各[后缀])) storage_.remove(各[后缀]);
    }
}

bool SlotBackups::复制文件组(int32_t 序号, int 从, int 到) {
    const auto& p = 路径(序号);
    // A file the set lacks is lacking in the copy too.
    auto 复制 = [&](const 各后缀& 各) {
        if (storage_.exists(各[从])) return storage_.copyAtomically(各[从], 各[到]);
        if (storage_.exists(各[到])) storage_.remove(各[到]);
        return true;
    };
    auto 全部 = [&] {
        for (const auto& 各 : p.附属) {
            if (!复制(各)) return false;
        }
        return storage_.copyAtomically(p.存档[从], p.存档[到]) && 复制(p.套);
    };
    if (全部()) return true;
    // A set cut short would pair a record with side files of another save: none is better.
    删除文件组(序号, 到);
    return false;
}

bool SlotBackups::写入上次(int32_t 序号, 档位& c) {
    const auto& p = 路径(序号);
    const 存档文件& f = *c.当前;
    c.上次同当前.resize(附属_.size(), 0);
    // The slot's files become bak1 without their bytes being written again: the storage gives them a
    // second name, and the slot's own names are then replaced by the new save.
    auto 复制 = [&] {
        for (size_t i = 0; i < 附属_.size(); ++i) {
            if (c.上次同当前[i]) continue;
            const auto& 各 = p.附属[i];
            if (第(f, i)) {
                if (!storage_.copyAtomically(各[本身], 各[上次])) return false;
            } else if (storage_.exists(各[上次])) {
                storage_.remove(各[上次]);
            }
        }
        if (!storage_.copyAtomically(p.存档[本身], p.存档[上次])) return false;
        if (storage_.exists(p.套[本身])) return storage_.copyAtomically(p.套[本身], p.套[上次]);
        if (storage_.exists(p.套[上次])) storage_.remove(p.套[上次]);
        return true;
    };
    const bool ok = 复制();
    // As any backup cut short: the record and its side files go together.
    if (!ok) 删除文件组(序号, 上次);
    std::fill(c.上次同当前.begin(), c.上次同当前.end(), ok);
    return ok;
}

bool SlotBackups::写入存档文件(int32_t 序号, 存档文件& 文件, const std::string* 套,
                               const std::vector<char>* 做法) {
    const auto& p = 路径(序号);
    文件.附属.resize(附属_.size());
    // Side files first: until the record and the set file follow, the set file on the storage names
    // the old files, and a load finds any that changed. One that cannot be written keeps its old bytes.
    for (size_t i = 0; i < 附属_.size(); ++i) {
        const auto& path = p.附属[i][本身];
        const char 法 = 做法 ? (*做法)[i] : static_cast<char>(写);
        if (法 == 留) continue;
        auto& side = 文件.附属[i];
        if (!side) {
            if (storage_.exists(path)) storage_.remove(path);
        } else if (!(法 == 交 ? storage_.writeAtomicallyTaking(path, *side)
                              : storage_.writeAtomically(path, *side))) {
            return false;
        }
    }
    if (!storage_.writeAtomicallyTaking(p.存档[本身], 文件.存档)) return false;
    if (套) return storage_.writeAtomically(p.套[本身], *套);
    if (storage_.exists(p.套[本身])) storage_.remove(p.套[本身]);
    return true;
}

SlotBackups::档位& SlotBackups::载入(int32_t 序号) {
    auto& c = 缓存_.at(序号);
    if (c.已载入) return c;
    c = {};
    c.已载入 = true;
    c.当前 = 读取文件(序号, "");
    if (c.当前) {
        c.摘要 = 读取摘要(c.当前->存档);
        c.附属项.clear();
        for (size_t i = 0; i < c.当前->附属.size(); ++i)
            c.附属项.push_back(项(*附属_.at(i), c.当前->附属[i]));
        c.检查 = 检查套(c.当前->附属, storage_.read(路径(序号).套[本身]), 附属_);
        // Only the side files are kept: the storage holds the record, and copies it as a whole.
        std::string().swap(c.当前->存档);
        c.字节已知.assign(附属_.size(), 1);
    }
    for (int 位 = 1; 位 <= 备份数; ++位) {
        if (auto b = storage_.read(路径(序号).存档[位])) c.备份[位] = 读取摘要(*b);
    }
    return c;
}

bool SlotBackups::附属照旧(int32_t 序号, size_t i, uint64_t 次数) {
    const auto& c = 载入(序号);
    return 次数 != 0 && c.当前 && i < c.写时次数.size() && c.写时次数[i] == 次数 && 第(*c.当前, i);
}

bool SlotBackups::替换(int32_t 序号, 存档文件& 新, const 存档摘要& 新摘要,
                       const std::vector<uint64_t>* 次数) {
    auto& c = 载入(序号);
    // The side files not encoded again take the slot's own bytes, which are theirs; the buffers they
    // leave go to the slot's set, whose side files are swapped back out below.
    新.附属.resize(附属_.size());
    照旧_.assign(附属_.size(), 0);
    for (size_t i = 0; 次数 && i < 附属_.size(); ++i) {
        if (!附属照旧(序号, i, (*次数)[i])) continue;
        if (!新.附属[i]) 新.附属[i].emplace();
        std::swap(*新.附属[i], *c.当前->附属[i]);
        照旧_[i] = 1;
    }
    c.写时次数.clear();
    // After a failure, what is on the storage is read afresh before the next save relies on it.
    auto 失败 = [&c] {
        c.已载入 = false;
        return false;
    };
    // The backups are copies of what the storage holds: a slot whose record went behind our back (the
    // folder cleared) has nothing left to back up, and is written as a new one.
    if (c.当前 && !storage_.exists(路径(序号).存档[本身])) {
        c.当前.reset();
        c.摘要.reset();
        照旧_.assign(附属_.size(), 0);
    }
    bool 上次已写 = false;
    if (c.当前 && (!c.摘要 || !c.检查.完整())) {
        // A file that no longer reads is no backup, nor is a set that is not whole (a save cut short):
        // either is put aside instead, never deleted, and the backups keep the last whole sets.
        if (!复制文件组(序号, 本身, 搁置)) return 失败();
    } else if (c.当前) {
        const 存档摘要& 旧 = *c.摘要;
        auto 写备份 = [&](int 位, int 从, const 存档摘要& m) {
            if (!复制文件组(序号, 从, 位)) {
                c.备份[位].reset();
                return false;
            }
            c.备份[位] = m;
            return true;
        };
        if (旧.人生 != 新摘要.人生) {
            // Another life takes the slot: its last save stays, the years of the life that left go.
            if (!写备份(前世, 本身, 旧)) return 失败();
            for (int 位 : {去年, 前年}) {
                if (c.备份[位] && c.备份[位]->人生 != 新摘要.人生) {
                    storage_.remove(路径(序号).存档[位]);
                    c.备份[位].reset();
                }
            }
        } else if (旧.年 < 新摘要.年) {
            // The old file is the last save of its year. The year before moves down a place.
            if (c.备份[去年] && c.备份[去年]->年 < 旧.年 && !写备份(前年, 去年, *c.备份[去年])) return 失败();
            if (!写备份(去年, 本身, 旧)) return 失败();
        }
        if (!写入上次(序号, c)) return 失败();
        c.备份[上次] = 旧;
        上次已写 = true;
    }
    // A side file is left alone when it is known to be unchanged: by its holder's count, or by its
    // bytes where those are known. One whose holder counts its changes is handed over as it is.
    做法_.assign(附属_.size(), 写);
    c.字节已知.resize(附属_.size(), 0);
    for (size_t i = 0; i < 附属_.size(); ++i) {
        const auto& side = 第(新, i);
        if (c.当前 && (照旧_[i] || (第(*c.当前, i) == side && (c.字节已知[i] || !side)))) {
            做法_[i] = 留;
        } else if (side && 次数 && (*次数)[i] != 0) {
            做法_[i] = 交;
        }
    }
    // What the set file names: what this save writes is hashed, what it leaves keeps its 项.
    新附属项_.resize(附属_.size());
    for (size_t i = 0; i < 附属_.size(); ++i) {
        新附属项_[i] = 做法_[i] == 留 ? c.附属项.at(i) : 项(*附属_[i], 第(新, i), 次数 ? (*次数)[i] : 0);
    }
    if (套项处_.size() == 附属_.size() && !套字节_.empty()) {
        填套(套字节_, 新附属项_, 套项处_);
    } else {
        套项处_.clear();
        写出套(套字节_, 新附属项_, 附属_, &套项处_);
    }
    c.备份完整.fill(0);
    if (!写入存档文件(序号, 新, &套字节_, &做法_)) return 失败();
    // bak1 now holds the old files: those the new save did not change are the slot's too.
    auto& 同 = c.上次同当前;
    同.assign(附属_.size(), 0);
    for (size_t i = 0; 上次已写 && i < 附属_.size(); ++i) 同[i] = 做法_[i] == 留;
    // The record went to the storage, which handed back a buffer for the next one; so did the side
    // files handed over. The others are kept, to leave those that do not change alone.
    for (size_t i = 0; i < 附属_.size(); ++i) {
        if (做法_[i] != 留) c.字节已知[i] = 做法_[i] == 写;  // a side file left keeps what it was
    }
    if (!c.当前) c.当前.emplace();
    std::swap(c.当前->附属, 新.附属);
    c.摘要 = 新摘要;
    std::swap(c.附属项, 新附属项_);
    c.检查 = {};
    if (次数) c.写时次数 = *次数;
    return true;
}

const std::optional<存档摘要>& SlotBackups::当前摘要(int32_t 序号) { return 载入(序号).摘要; }

std::optional<存档摘要> SlotBackups::备份摘要(int32_t 序号, int 位) { return 载入(序号).备份.at(位); }

std::optional<存档文件> SlotBackups::读取备份(int32_t 序号, int 位) const {
    return 读取文件(序号, text::连接(".bak", 位));
}

bool SlotBackups::备份完整(int32_t 序号, int 位) {
    auto& c = 载入(序号);
    char& known = c.备份完整.at(位);
    if (known == 0) {
        const auto f = 读取备份(序号, 位);
        bool whole = false;
        if (f) {
            whole = 检查套(f->附属, storage_.read(路径(序号).套[位]), 附属_).完整();
        }
        known = whole ? 1 : 2;
    }
    return known == 1;
}

int SlotBackups::最新可读备份(int32_t 序号) {
    auto& c = 载入(序号);
    for (int 位 = 1; 位 <= 备份数; ++位) {
        if (c.备份[位] && 备份完整(序号, 位)) return 位;
    }
    return 0;
}

bool SlotBackups::恢复(int32_t 序号, int 位) {
    auto 备份 = 读取备份(序号, 位);
    if (!备份 || !读取摘要(备份->存档)) return false;
    auto& c = 载入(序号);
    if (c.当前 && !复制文件组(序号, 本身, 搁置)) return false;
    c.已载入 = false;
    // The backup's own set file comes along: it names these very files (or, from an earlier build,
    // there is none).
    const auto 套 = storage_.read(路径(序号).套[位]);
    return 写入存档文件(序号, *备份, 套 ? &*套 : nullptr);
}

void SlotBackups::删除存档(int32_t 序号) {
    auto& c = 载入(序号);
    // The side files first, the set file last: whatever is left of a deletion cut short is not whole.
    for (auto* f : 附属_) {
        const auto side = 附属路径(*f, 序号);
        if (storage_.exists(side)) storage_.remove(side);
    }
    for (const auto& path : {存档路径(序号), 套路径(序号)}) {
        if (storage_.exists(path)) storage_.remove(path);
    }
    c.当前.reset();
    c.摘要.reset();
    c.写时次数.clear();
}
