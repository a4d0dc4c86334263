// Export and import: a slot's whole life (its record and every side file) or every slot with the
// device's achievements, as one zip the player keeps or moves to another device, and taking such a
// file (or a bare slot file) back in, checked whole before anything is written.

#include "persistence/CunDangManager.h"

#include <memory>

#include "achievements/ChengJiuData.h"
#include "achievements/ChengJiuManager.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "persistence/CunDangManager_Shared.h"
#include "persistence/DaoChuBao.h"
#include "replay/HuiFangData.h"

using persistence::导出包;

namespace {
using cundang::保存失败;
using cundang::存档损坏;

// The small file that says what the pack is. A later game that changes the pack's layout raises the
// version; this one then refuses the file plainly instead of taking a part of it.
constexpr std::string_view 说明名 = "jinnian.txt";
constexpr std::string_view 说明首行 = "锦年旧梦录 导出包";
constexpr int 包版本 = 1;
constexpr std::string_view 一段人生 = "一段人生", 全部存档 = "全部存档";
constexpr std::string_view 档案名 = "profile";

std::string 说明(std::string_view 内容) {
    return text::连接(说明首行, "\n版本 ", 包版本, "\n内容 ", 内容, "\n");
}

enum class 包种类 { 损坏, 更新, 人生, 全部 };

包种类 读说明(const 导出包& 包) {
    const auto* f = 包.查找(说明名);
    if (!f || !f->完好()) return 包种类::损坏;
    std::string_view s = f->内容;
    auto 行 = [&s]() {
        const size_t n = s.find('\n');
        if (n == std::string_view::npos) return std::string_view("\x01");  // no line ends here
        const auto l = s.substr(0, n);
        s.remove_prefix(n + 1);
        return l;
    };
    if (行() != 说明首行) return 包种类::损坏;
    const auto 版 = 行();
    if (版.size() < 8 || 版.size() > 13 || 版.substr(0, 7) != "版本 ") return 包种类::损坏;
    int v = 0;
    for (char c : 版.substr(7)) {
        if (c < '0' || c > '9') return 包种类::损坏;
        v = v * 10 + (c - '0');
    }
    if (v > 包版本) return 包种类::更新;
    if (v < 1) return 包种类::损坏;
    const auto 内容 = 行();
    if (!s.empty()) return 包种类::损坏;
    if (内容 == text::连接("内容 ", 一段人生)) return 包种类::人生;
    if (内容 == text::连接("内容 ", 全部存档)) return 包种类::全部;
    return 包种类::损坏;
}

// A part is named after its file on the device: "save", or the side file's prefix ("chronicle_")
// without its underscore; under `目录` for the files of one slot or one backup.
std::string 条目名(std::string_view 目录, std::string_view 前缀) {
    if (!前缀.empty() && 前缀.back() == '_') 前缀.remove_suffix(1);
    return text::连接(目录, 前缀);
}
std::string 档目录(int32_t 序号) { return text::连接("slot", 序号, "/"); }
std::string 备份目录(int32_t 序号, int 位) { return text::连接("slot", 序号, "/bak", 位, "/"); }
std::string 档名(int32_t 序号) { return 序号 == 0 ? std::string("自动存档") : text::连接("存档", 序号); }

// A player's name may hold anything the name filter lets through; a file name must not become a path.
std::string 文件名安全(std::string_view s) {
    std::string out;
    for (char c : s) {
        const bool bad = static_cast<unsigned char>(c) < 0x20 ||
                         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        out += bad ? '_' : c;
    }
    return out;
}

// Said once the browser has the file, with the name it was given; a share the player cancelled says
// nothing, since the player knows.
void 交出文件(Game& g, std::string 文件名, std::string_view bytes) {
    auto& ui = g.gameUIManager;
    g.services.saveFiles.offer(文件名, bytes, [&ui, 文件名](bool 交出) {
        if (交出) ui.弹出提示(text::连接("已导出：", 文件名));
    });
}

std::string 连成一句(const std::vector<std::string>& 各) {
    std::string out;
    for (const auto& s : 各) text::追加(out, out.empty() ? "" : "、", s);
    return out;
}

// One life taken out of a pack, checked: its files as they go into a slot, what it holds.
struct 导入人生 {
    存档文件 文件;
    存档摘要 摘要;
};

// The files of one life under `目录`: nothing when its record is missing or damaged, for then there
// is nothing to import. A side part that is damaged (its CRC, or its own reader refuses it, say a
// version this game does not know) is left out and named in `未能`; the slot then starts that file
// afresh, as it does for a save made before the file existed.
std::optional<导入人生> 取出人生(const 导出包& 包, std::string_view 目录, const std::vector<槽位附属*>& 附属,
                                 std::string_view 称, std::vector<std::string>& 未能) {
    const auto* 档 = 包.查找(text::连接(目录, "save"));
    if (!档 || !档->完好()) return std::nullopt;
    auto m = SlotBackups::读取摘要(档->内容);
    if (!m) return std::nullopt;
    导入人生 x{存档文件{档->内容, {}}, std::move(*m)};
    for (const auto* a : 附属) {
        const auto* p = 包.查找(条目名(目录, a->文件前缀()));
        if (p && p->完好() && a->可读入(p->内容)) {
            x.文件.附属.emplace_back(p->内容);
        } else {
            x.文件.附属.emplace_back();
            if (p) 未能.push_back(text::连接(称, a->显示名称()));
        }
    }
    return x;
}

}  // namespace

struct CunDangManager::导入内容 {
    struct 档 {
        int32_t 序号 = 0;
        存档文件 文件;
        存档摘要 摘要;
        int 备份位 = 0;  // the backup the pack holds of this slot, and where it sat; 0: none
        存档文件 备份;
    };
    std::vector<档> 各档;
    std::optional<ChengJiuData> 成就;
    std::vector<std::string> 未能;  // the parts left out, as the player is told of them
};

namespace {
bool 装入(导出包& 包, std::string_view 目录, const 存档文件& f, const std::vector<槽位附属*>& 附属) {
    bool ok = 包.加入(text::连接(目录, "save"), f.存档);
    for (size_t i = 0; i < 附属.size() && i < f.附属.size(); ++i) {
        if (f.附属[i]) ok = 包.加入(条目名(目录, 附属[i]->文件前缀()), *f.附属[i]) && ok;
    }
    return ok;
}
}  // namespace

std::string CunDangManager::返回导出文件名(int32_t 序号, const 存档摘要& m, std::string_view 扩展名) {
    return 文件名安全(text::连接("锦年旧梦录-", 档名(序号), "-", m.姓名, "-", m.日期, 扩展名));
}

std::optional<存档文件> CunDangManager::读取档位文件(int32_t 序号) const {
    auto& storage = g.services.storage;
    auto bytes = storage.read(存档路径(序号));
    if (!bytes) return std::nullopt;
    存档文件 f{std::move(*bytes), {}};
    for (const auto* a : 附属文件) f.附属.push_back(storage.read(附属路径(*a, 序号)));
    return f;
}

// --- export ----------------------------------------------------------------------------------------

void CunDangManager::导出存档(int32_t 序号) {
    auto f = 读取档位文件(序号);
    if (!f) return g.gameUIManager.弹出提示("该档位没有存档！");
    导出一段人生(序号, *f);
}

void CunDangManager::导出备份(int 位) {
    auto f = 备份_.读取备份(备份档号, 位);
    if (!f) return g.gameUIManager.弹出提示(存档损坏);
    导出一段人生(备份档号, *f);
}

void CunDangManager::导出一段人生(int32_t 序号, const 存档文件& f) {
    auto m = SlotBackups::读取摘要(f.存档);
    if (!m) return g.gameUIManager.弹出提示(存档损坏);
    导出包 包;
    包.加入(说明名, 说明(一段人生));
    if (!装入(包, "", f, 附属文件)) return g.gameUIManager.弹出提示("存档过大，无法导出！");
    交出文件(g, 返回导出文件名(序号, *m), 包.写出());
}

void CunDangManager::导出全部() {
    导出包 包;
    bool ok = 包.加入(说明名, 说明(全部存档));
    int 档数 = 0;
    for (int32_t i = 0; i <= 4; ++i) {
        auto f = 读取档位文件(i);
        // A slot whose record no longer reads stays on this device with its backups, to be restored here.
        if (!f || !SlotBackups::读取摘要(f->存档)) continue;
        ok = 装入(包, 档目录(i), *f, 附属文件) && ok;
        备份_.遗忘(i);
        if (int 位 = 备份_.最新可读备份(i)) {
            if (auto b = 备份_.读取备份(i, 位)) ok = 装入(包, 备份目录(i, 位), *b, 附属文件) && ok;
        }
        ++档数;
    }
    if (档数 == 0) return g.gameUIManager.弹出提示("没有可导出的存档！");
    // The profile as stored, when it reads: a damaged one would only be refused on the other device.
    auto 档案 = g.services.storage.read(ChengJiuData::档案路径);
    if (档案 && ChengJiuData().读入(*档案)) ok = 包.加入(档案名, *档案) && ok;
    if (!ok) return g.gameUIManager.弹出提示("存档过大，无法导出！");
    交出文件(g, std::string(全部导出文件名), 包.写出());
}

// --- import ----------------------------------------------------------------------------------------

void CunDangManager::导入存档() {
    g.services.saveFiles.pick([this](std::string bytes) { 导入文件(std::move(bytes)); });
}

void CunDangManager::导入文件(std::string bytes) {
    // The whole file is read and checked before anything is written. A slot file opens with the
    // record's header, a pack with the zip's: the first bytes tell them apart.
    待导入未能.clear();
    待导入后 = nullptr;
    if (!导出包::像导出包(bytes)) {
        auto m = SlotBackups::读取摘要(bytes);
        // A shared life is watched, not imported; the same picker shows both kinds of file.
        回放 看;
        if (!m && 读取回放(bytes, 看) != persistence::附属结果::损坏)
            return g.gameUIManager.弹出提示("这是人生回放文件，请在开始界面用「观看人生」打开。");
        if (!m) return g.gameUIManager.弹出提示(存档损坏);
        待导入 = 存档文件{std::move(bytes), {}};
        待导入摘要 = std::move(*m);
        return 显示导入界面();
    }
    const auto 包 = 导出包::读入(bytes);
    const 包种类 种类 = 包 ? 读说明(*包) : 包种类::损坏;
    if (种类 == 包种类::更新)
        return g.gameUIManager.弹出提示("这个文件来自更新版本的游戏，请先更新游戏再导入。");
    if (种类 == 包种类::人生) {
        auto x = 取出人生(*包, "", 附属文件, "", 待导入未能);
        if (!x) return g.gameUIManager.弹出提示(存档损坏);
        待导入 = std::move(x->文件);
        待导入摘要 = std::move(x->摘要);
        return 显示导入界面();
    }
    if (种类 != 包种类::全部) return g.gameUIManager.弹出提示(存档损坏);

    导入内容 内容;
    for (int32_t i = 0; i <= 4; ++i) {
        const auto 目录 = 档目录(i);
        if (!包->查找(text::连接(目录, "save"))) continue;
        auto x = 取出人生(*包, 目录, 附属文件, text::连接(档名(i), "的"), 内容.未能);
        if (!x) return g.gameUIManager.弹出提示(存档损坏);
        导入内容::档 档{i, std::move(x->文件), std::move(x->摘要), 0, {}};
        for (int 位 = 1; 位 <= SlotBackups::备份数; ++位) {
            const auto 备目录 = 备份目录(i, 位);
            if (!包->查找(text::连接(备目录, "save"))) continue;
            // A backup is a part like any other: a damaged one is left out, the slot still comes.
            auto b = 取出人生(*包, 备目录, 附属文件, text::连接(档名(i), "备份的"), 内容.未能);
            if (b) {
                档.备份位 = 位;
                档.备份 = std::move(b->文件);
            } else {
                内容.未能.push_back(text::连接(档名(i), "的备份"));
            }
            break;
        }
        内容.各档.push_back(std::move(档));
    }
    if (const auto* p = 包->查找(档案名)) {
        ChengJiuData 成就;
        if (p->完好() && 成就.读入(p->内容)) {
            内容.成就 = std::move(成就);
        } else {
            内容.未能.push_back("成就");
        }
    }
    if (内容.各档.empty()) return g.gameUIManager.弹出提示(存档损坏);
    确认导入全部(std::move(内容));
}

void CunDangManager::显示导入界面() {
    const std::string 未能 = 待导入未能.empty()
                                 ? std::string()
                                 : text::连接("其中", 连成一句(待导入未能), "的记录已损坏，不会导入。\r\n");
    导入界面_内容显示->setText(text::连接("存档文件：", 待导入摘要.姓名, "，", 待导入摘要.日期, "，铜钱",
                                          待导入摘要.铜钱, "文，白银", 待导入摘要.白银, "两。\r\n", 未能,
                                          "导入到哪个档位？"));
    for (int32_t i = 1; i <= 4; ++i) {
        auto cur = 存档文件是否存在(i) ? 备份_.当前摘要(i) : std::nullopt;
        导入_存档内容[i - 1]->setText(cur                   ? 返回摘要文本(*cur)
                                      : 存档文件是否存在(i) ? "存档已损坏"
                                                            : "无存档");
    }
    导入界面->show();
}

void CunDangManager::导入人生(存档文件 f, 存档摘要 m, 导入完成 导入后) {
    待导入 = std::move(f);
    待导入摘要 = std::move(m);
    待导入未能.clear();
    待导入后 = std::move(导入后);
    显示导入界面();
}

void CunDangManager::控制导入界面显示() {
    待导入 = {};
    待导入未能.clear();
    待导入后 = nullptr;
    GameUIManager::切换(*导入界面);
}

void CunDangManager::导入到存档(int32_t 序号) {
    if (auto m = 返回另一段人生(序号, 待导入摘要.人生)) {
        return g.tiShiManager.打开提示(另一段人生提示(序号, *m), [this, 序号] { 导入到存档逻辑(序号); });
    }
    导入到存档逻辑(序号);
}

void CunDangManager::导入到存档逻辑(int32_t 序号) {
    if (待导入.存档.empty()) return;
    auto& storage = g.services.storage;
    if (!storage.exists(cundang::存档目录)) storage.createDirectory(cundang::存档目录);
    // The life's side files go into the slot with its record; the slot's old files go to the backups.
    // A side file the import does not bring is removed, so the record never loads with another's.
    if (!备份_.替换(序号, 待导入, 待导入摘要)) return g.gameUIManager.弹出提示(保存失败);
    待导入 = {};
    // Told once the storage holds it, as every save is.
    存储后完成(
        [this, 序号, 未能 = std::move(待导入未能), 后 = std::move(待导入后)] {
            导入界面->hide();
            刷新全部存档状态();
            告知导入(text::连接("已导入到存档", 序号, "。"), 未能);
            if (后) 后(序号);
        },
        [this] { g.gameUIManager.弹出提示(保存失败); });
    待导入未能.clear();
    待导入后 = nullptr;
}

void CunDangManager::确认导入全部(导入内容&& 内容) {
    std::string t = "全部存档文件：\r\n";
    std::string 另一段;
    for (const auto& 档 : 内容.各档) {
        text::追加(t, 档名(档.序号), "：", 返回摘要文本(档.摘要), "\r\n");
        if (auto m = 返回另一段人生(档.序号, 档.摘要.人生)) {
            text::追加(另一段, 档名(档.序号), "中现有另一段人生（", m->姓名, "，", m->日期,
                       "），导入后移入备份。\r\n");
        }
    }
    if (内容.成就) text::追加(t, "成就：", 内容.成就->已达成列表.size(), "项，与本机的成就合并。\r\n");
    if (!内容.未能.empty()) text::追加(t, "其中", 连成一句(内容.未能), "的记录已损坏，不会导入。\r\n");
    text::追加(t, 另一段, "各档位现有的存档会移入备份。确定导入吗？");
    // Held by the prompt until the player answers; a cancelled prompt lets it go.
    auto 待 = std::make_shared<导入内容>(std::move(内容));
    g.tiShiManager.打开提示(t, [this, 待] { 导入全部逻辑(*待); });
}

void CunDangManager::导入全部逻辑(导入内容& 内容) {
    auto& storage = g.services.storage;
    if (!storage.exists(cundang::存档目录)) storage.createDirectory(cundang::存档目录);
    导入界面->hide();
    // Each slot is replaced whole or not at all; a failure stops there, the slots before it imported.
    auto 失败 = [this] {
        刷新全部存档状态();
        g.gameUIManager.弹出提示(保存失败);
    };
    for (auto& 档 : 内容.各档) {
        if (!备份_.替换(档.序号, 档.文件, 档.摘要)) return 失败();
        // The pack's backup goes back where it was, unless that place now holds one of this device's.
        if (档.备份位 != 0 && !storage.exists(SlotBackups::备份路径(存档路径(档.序号), 档.备份位))) {
            const bool ok = [&] {
                // Side files first, the record last: a backup without its record is never read.
                for (size_t i = 0; i < 附属文件.size(); ++i) {
                    const auto 路径 = SlotBackups::备份路径(附属路径(*附属文件[i], 档.序号), 档.备份位);
                    const auto& side = 档.备份.附属[i];
                    if (side ? !storage.writeAtomically(路径, *side)
                             : storage.exists(路径) && !storage.remove(路径))
                        return false;
                }
                return storage.writeAtomically(SlotBackups::备份路径(存档路径(档.序号), 档.备份位),
                                               档.备份.存档);
            }();
            备份_.遗忘(档.序号);
            if (!ok) return 失败();
        }
    }
    if (内容.成就 && !g.chengJiuManager.合并档案(*内容.成就)) return 失败();
    刷新全部存档状态();
    存储后完成([this, 未能 = 内容.未能] { 告知导入("已导入全部存档。", 未能); }, 失败);
}

void CunDangManager::告知导入(std::string_view 提示, const std::vector<std::string>& 未能导入) {
    g.gameUIManager.弹出提示(提示);
    if (!未能导入.empty()) {
        g.gameUIManager.系统提示(text::连接(连成一句(未能导入), "的记录已损坏，未能导入，其余已导入。"));
    }
}
