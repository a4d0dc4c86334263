#include "persistence/CunDangManager.h"

#include <algorithm>

#include "core/DataHolders.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/PlayerManager.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"
#include "fastforward/KuaiJinManager.h"
#include "persistence/CunDangManager_Shared.h"
#include "persistence/Nrbf.h"
#include "places/DiFangManager.h"

namespace {
using cundang::保存失败;
using cundang::存档损坏;
using cundang::存档目录;
constexpr std::string_view 不会长期保存 =
    "此浏览器不能长期保存存档：存档只在此页打开期间有效，请用读档界面的「导出」另存一份。";
constexpr std::string_view 备份位名称[] = {"", "上次替换的存档", "上一年的最后存档", "再上一年的最后存档",
                                           "上一段人生的最后存档"};
}  // namespace

CunDangManager::CunDangManager(Game& g) : 备份_(g.services.storage, 附属文件), g(g) {}

void CunDangManager::重置附属数据() {
    for (auto* f : 附属文件) f->重置();
}

void CunDangManager::读入附属(int32_t 序号) {
    for (auto* f : 附属文件) {
        auto bytes = g.services.storage.read(附属路径(*f, 序号));
        if (!bytes) {
            f->重置();
            continue;
        }
        switch (f->读取(*bytes)) {
            case persistence::附属结果::已读:
                break;
            case persistence::附属结果::损坏:
                f->重置();
                g.gameUIManager.弹出提示(text::连接(f->显示名称(), "文件已损坏，已重新记录。"));
                break;
            case persistence::附属结果::较新:
                // A later game's file is kept under a name of its own before this one's next save
                // replaces it, so going back to that game loses nothing.
                f->重置();
                g.gameUIManager.弹出提示(
                    persistence::另存较新文件(g.services.storage, 附属路径(*f, 序号), *bytes)
                        ? text::连接(f->显示名称(), "由较新版本的游戏写入，已另存，本版本从头记录。")
                        : text::连接(f->显示名称(), "由较新版本的游戏写入，另存失败，请检查设备存储空间！"));
                break;
        }
    }
}

void CunDangManager::构建界面(ui::Node& root) {
    auto& 功能区 = *g.gameUIManager.游戏界面_功能区;
    功能区.button("游戏中存档", "保存", [this] { 游戏中存档(); });
    功能区.button("控制存档界面显示", "存档位", [this] { 控制存档界面显示(); });
    // Quiet: it says whether the last save has reached the device, nothing more.
    存档状态显示 = &功能区.label("存档状态显示");

    存档界面 = &root.screen("存档界面", "选择存档位");
    存档界面->label("存档界面_说明", "选择一个档位保存当前游戏，之后的存档都会写入这个档位。");
    for (int32_t i = 1; i <= 4; ++i) {
        auto& 档 = 存档界面->button(text::连接("保存手动存档_", i), text::连接("存档", i),
                                    [this, i] { 保存手动存档(i); });
        写档_存档[i - 1] = &档.label(text::连接("写档_存档", i));
        写档_存档内容[i - 1] = &档.label(text::连接("写档_存档", i, "_内容"));
    }
    存档界面->label("存档界面_自动存档说明", "自动存档");
    自动存档选择框 =
        &存档界面->dropdown("自动存档选择框", {"不自动存档", "每回合自动存档", "每年正月自动存档"});
    // Saving every turn loses the least when a phone closes the page.
    自动存档选择框->setSelected(自动存档模式);
    自动存档选择框->addAction([this] { 自动存档模式 = 自动存档选择框->selected(); });
    存档界面->button("控制存档界面显示", "关闭", [this] { 控制存档界面显示(); });

    读档界面 = &root.screen("读档界面", "读取存档");
    读档界面_存储说明 =
        &读档界面->label("读档界面_存储说明",
                         "此浏览器没有允许长期保存：很久不打开游戏或清理浏览数据时，存档可能被浏览器清除。"
                         "请用每个档位的「导出」另存一份，需要时再「导入存档文件」。");
    读档界面_存储说明->hide();
    for (int32_t i = 0; i <= 4; ++i) {
        auto& 行 = 读档界面->panel(text::连接("读档_档位", i));
        auto& 档 =
            行.button(text::连接("读取存档_", i), i == 0 ? std::string("自动存档") : text::连接("存档", i),
                      [this, i] { 读取存档(i); });
        if (i > 0) 读档_存档[i - 1] = &档.label(text::连接("读档_存档", i));
        读档_存档内容[i] = &档.label(text::连接("读档_存档", i, "_内容"));
        行.button(text::连接("导出存档_", i), "导出", [this, i] { 导出存档(i); });
        行.button(text::连接("控制备份界面显示_", i), "备份", [this, i] { 控制备份界面显示(i); });
        if (i == 0) 读档_自动存档行 = &行;
    }
    读档界面->button("导入存档", "导入存档文件", [this] { 导入存档(); });
    读档界面->button("导出全部", "导出全部存档", [this] { 导出全部(); });
    读档界面->button("控制读档界面显示", "关闭", [this] { 控制读档界面显示(); });

    备份界面 = &root.screen("备份界面", "存档备份");
    备份界面_说明 = &备份界面->label("备份界面_说明");
    for (int 位 = 1; 位 <= SlotBackups::备份数; ++位) {
        auto& 行 = 备份界面->panel(text::连接("备份界面_备份行", 位));
        备份界面_备份[位] = &行.label(text::连接("备份界面_备份", 位));
        行.button(text::连接("恢复备份_", 位), "恢复", [this, 位] { 恢复备份(位); });
        行.button(text::连接("导出备份_", 位), "导出", [this, 位] { 导出备份(位); });
        备份界面_备份行[位] = &行;
    }
    备份界面->button("控制备份界面显示", "关闭", [this] { GameUIManager::切换(*备份界面); });
    备份界面->hide();

    导入界面 = &root.screen("导入界面", "导入存档");
    导入界面_内容显示 = &导入界面->label("导入界面_内容显示");
    for (int32_t i = 1; i <= 4; ++i) {
        auto& 档 = 导入界面->button(text::连接("导入到存档_", i), text::连接("存档", i),
                                    [this, i] { 导入到存档(i); });
        导入_存档内容[i - 1] = &档.label(text::连接("导入_存档", i, "_内容"));
    }
    导入界面->button("控制导入界面显示", "取消", [this] { 控制导入界面显示(); });
    导入界面->hide();
}

void CunDangManager::构建接管界面(ui::Node& 画布) {
    接管界面预制体 = &画布.templ("接管界面预制体", ui::Role::Dialog);
    接管界面预制体->label("接管界面_标题", "游戏在另一页继续");
    // The title stands alone; the explanation reads as a prompt's text does.
    接管界面预制体->panel("接管界面_内容区", ui::Role::Scroll)
        .label("接管界面_说明",
               "游戏已在另一个标签页中打开并在那里继续，此页不再保存存档，也不能再进行。"
               "按「在此页继续」会重新载入此页，在这里接着玩，另一个标签页随即停下。");
    接管界面预制体->button("在此页继续", "在此页继续", [this] { 在此页继续(); });
}

void CunDangManager::构建删档说明(ui::Node& 逝世界面) {
    // Ending a dead game deletes its slot; the player should know the backups are still there.
    逝世界面.label("逝世界面_备份说明", "结束本局只删除当前存档，它的备份仍会保留在读档界面的「备份」里。");
}

void CunDangManager::控制存档界面显示() {
    刷新全部存档状态();
    GameUIManager::切换(*存档界面);
}

void CunDangManager::控制读档界面显示() {
    // The files may have changed since we last looked (a restore, an import, another tool).
    for (int32_t i = 0; i <= 4; ++i) 备份_.遗忘(i);
    刷新全部存档状态();
    // Said once in a run, the first time the slots are looked at: a notice, not a nag.
    const bool 说明 = !已说明存储 && g.services.storage.mayBeCleared();
    读档界面_存储说明->setVisible(说明);
    已说明存储 = 已说明存储 || 说明;
    GameUIManager::切换(*读档界面);
}

void CunDangManager::刷新全部存档状态() {
    for (int32_t i = 1; i <= 4; ++i) 刷新存档状态(*写档_存档[i - 1], i);
    for (int32_t i = 1; i <= 4; ++i) 刷新存档状态(*读档_存档[i - 1], i);
    auto 内容 = [this](int32_t i) -> std::string {
        if (!存档文件是否存在(i)) return {};
        auto m = 备份_.当前摘要(i);
        return m ? 返回摘要文本(*m) : std::string("存档已损坏，可在「备份」中恢复");
    };
    for (int32_t i = 1; i <= 4; ++i) {
        const auto t = 内容(i);
        写档_存档内容[i - 1]->setText(t);
        读档_存档内容[i]->setText(t);
    }
    读档_存档内容[0]->setText(内容(0));
    读档_自动存档行->setVisible(存档文件是否存在(0) || 备份_.最新可读备份(0) != 0);
}

void CunDangManager::刷新存档状态(ui::Node& 文本, int32_t 序号) {
    文本.setText(存档文件是否存在(序号) ? "已有存档" : "无存档");
}

bool CunDangManager::存档文件是否存在(int32_t 序号) const {
    return g.services.storage.exists(存档路径(序号));
}

std::string CunDangManager::返回摘要文本(const 存档摘要& m) {
    return text::连接(m.姓名, "　", m.日期, "　铜钱", m.铜钱, "文");
}

存档摘要 CunDangManager::获取当前摘要() const {
    存档摘要 m;
    生成当前摘要到(m);
    return m;
}

void CunDangManager::生成当前摘要到(存档摘要& m) const {
    SlotBackups::生成摘要到(m, g.playerData.玩家数据.at(0), g.timeData.日期数据.at(0),
                            g.jiaZuData.家族世系列表);
}

std::optional<存档摘要> CunDangManager::返回另一段人生(int32_t 序号, std::string_view 人生) {
    const auto& m = 备份_.当前摘要(序号);
    if (m && m->人生 != 人生) return m;
    return std::nullopt;
}

std::string CunDangManager::另一段人生提示(int32_t 序号, const 存档摘要& m) const {
    return text::连接("存档", 序号, "中是另一段人生（", m.姓名, "，", m.日期, "），确定覆盖吗？");
}

SaveManager CunDangManager::创建存档() const { return persistence::复制存档(引用存档()); }

存档引用 CunDangManager::引用存档() const {
    存档引用 s;
    // Every list straight from the holder that keeps it (数据持有者::登记表), borrowed, not copied.
    数据持有者::逐个存档列(g, [&s](const auto& 列, const auto& 项) { s.*(项.引用) = 列; });
    s.推送次数 = g.rewardManager.推送次数;
    return s;
}

void CunDangManager::设置游戏数据(SaveManager&& s) {
    数据持有者::逐个存档列(g, [&s](auto& 列, const auto& 项) { 列 = std::move(s.*(项.列表)); });
    g.rewardManager.推送次数 = s.推送次数;
}

std::string CunDangManager::写出当前存档() {
    std::string out;
    存档写出.写出到(引用存档(), out);
    return out;
}

bool CunDangManager::写入存档(int32_t 序号, const 存档摘要& 摘要) {
    auto& storage = g.services.storage;
    // Looked for once, not every month; after a failed save it is looked for again.
    if (!已有存档目录 && !storage.exists(存档目录)) storage.createDirectory(存档目录);
    已有存档目录 = true;
    // Written into the buffers of the save before last, which the backups hand back after each save.
    存档写出.写出到(引用存档(), 待写.存档);
    待写.附属.resize(附属文件.size());
    附属次数.resize(附属文件.size());
    for (size_t i = 0; i < 附属文件.size(); ++i) {
        附属次数[i] = 附属文件[i]->变更次数();
        // Unchanged since it was last written to this slot: the slot's file is already these bytes.
        if (备份_.附属照旧(序号, i, 附属次数[i])) continue;
        if (!待写.附属[i]) 待写.附属[i].emplace();
        附属文件[i]->写出到(*待写.附属[i]);
    }
    const bool ok = 备份_.替换(序号, 待写, 摘要, &附属次数);
    已有存档目录 = ok;
    本局已存档 = true;
    上次写入失败 = !ok;
    刷新存档状态显示();
    return ok;
}

void CunDangManager::保存手动存档(int32_t 存档号) {
    if (auto m = 返回另一段人生(存档号, 获取当前摘要().人生)) {
        return g.tiShiManager.打开提示(另一段人生提示(存档号, *m),
                                       [this, 存档号] { 保存手动存档逻辑(存档号); });
    }
    保存手动存档逻辑(存档号);
}

void CunDangManager::保存手动存档逻辑(int32_t 存档号) {
    设置档号(存档号);
    自动存档暂停档号 = -1;
    // The previous file is untouched on a failure; the sheet stays, to try again or pick another slot.
    auto 失败 = [this] { g.gameUIManager.弹出提示(保存失败); };
    if (!写入存档(存档号, 获取当前摘要())) return 失败();
    存储后完成([this] { 存档界面->hide(); }, 失败);
}

void CunDangManager::游戏中存档() {
    if (auto m = 返回另一段人生(操作档号, 获取当前摘要().人生)) {
        return g.tiShiManager.打开提示(另一段人生提示(操作档号, *m), [this] { 游戏中存档逻辑(); });
    }
    游戏中存档逻辑();
}

void CunDangManager::游戏中存档逻辑() {
    auto 失败 = [this] { g.gameUIManager.弹出提示(保存失败); };
    if (!写入存档(操作档号, 获取当前摘要())) return 失败();
    if (自动存档暂停档号 == 操作档号) 自动存档暂停档号 = -1;
    存储后完成(
        [this] {
            // Kept only while the page is open: saying it was saved would be a promise we cannot keep.
            if (!g.services.storage.lasting()) return g.gameUIManager.弹出提示(不会长期保存);
            g.gameUIManager.弹出提示("存档保存成功！");
            g.gameUIManager.新增日志("存档：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。");
        },
        失败);
}

void CunDangManager::游戏中自动存档() {
    // A slot that holds another life is never overwritten by an automatic save without asking once.
    if (自动存档暂停档号 == 操作档号) return;
    // Made into the texts of last month's, which keep their room.
    存档摘要& 摘要 = 自动存档摘要;
    生成当前摘要到(摘要);
    if (auto m = 返回另一段人生(操作档号, 摘要.人生)) {
        const int32_t 档 = 操作档号;
        自动存档暂停档号 = 档;
        return g.tiShiManager.打开提示(另一段人生提示(档, *m), [this, 档] {
            if (操作档号 != 档) return;
            自动存档暂停档号 = -1;
            游戏中自动存档();
        });
    }
    if (!写入存档(操作档号, 摘要)) return g.gameUIManager.弹出提示("自动存档失败，请检查设备存储空间！");
    // Quiet either way: a failing streak is told once by 每帧逻辑, not every month.
    存储后完成({}, {});
}

void CunDangManager::读取存档(int32_t 存档号) { 读入存档(存档号, true); }

std::string CunDangManager::返回不全说明(const 套检查& 检查) const {
    std::string out;
    auto 加 = [&out](std::string_view 名, std::string_view 怎样) {
        text::追加(out, out.empty() ? "" : "、", 名, 怎样);
    };
    for (size_t i : 检查.缺失) 加(附属文件.at(i)->显示名称(), "缺失");
    for (size_t i : 检查.不符) 加(附属文件.at(i)->显示名称(), "与存档不符");
    return out;
}

void CunDangManager::读入存档(int32_t 存档号, bool 查套) {
    设置档号(存档号);
    if (!存档文件是否存在(存档号)) return g.gameUIManager.弹出提示("该档位没有存档！");
    备份_.遗忘(存档号);
    auto bytes = g.services.storage.read(存档路径(存档号));
    auto save = bytes ? SlotBackups::读取完整存档(*bytes) : std::nullopt;
    // A file that cannot be read, or is not a whole save of this game, changes nothing at all.
    if (!save) {
        g.gameUIManager.弹出提示(存档损坏);
        if (int 位 = 备份_.最新可读备份(存档号)) {
            const auto m = *备份_.备份摘要(存档号, 位);
            g.tiShiManager.打开提示(
                text::连接("存档", 存档号, "无法读取，可以用它的备份恢复：", m.姓名, "，", m.日期, "，铜钱",
                           m.铜钱, "文，白银", m.白银, "两。损坏的文件会另存，不会删除。确定恢复吗？"),
                [this, 存档号, 位] { 恢复备份逻辑(存档号, 位); });
        }
        return;
    }
    // A save cut short leaves a record beside side files of another save (or none): rather than start
    // a chronicle afresh unasked, the last whole set is offered. Declined, the slot loads as it is.
    const 套检查 套 = 备份_.当前套检查(存档号);
    if (查套 && !套.完整()) {
        if (int 位 = 备份_.最新可读备份(存档号)) {
            const auto m = *备份_.备份摘要(存档号, 位);
            return g.tiShiManager.打开提示(
                text::连接("存档", 存档号, "的文件不是同一次保存的（", 返回不全说明(套),
                           "），可以用它的备份恢复：", m.姓名, "，", m.日期, "，铜钱", m.铜钱, "文，白银",
                           m.白银, "两。档位中现有的文件会另存，不会删除。确定恢复吗？取消则照旧读取。"),
                [this, 存档号, 位] { 恢复备份逻辑(存档号, 位); },
                [this, 存档号] { 读入存档(存档号, false); });
        }
    }
    g.gameUIManager.重置日志内容();
    g.diFangManager.取消赶路();  // it belonged to the game this load replaces
    设置游戏数据(std::move(*save));
    g.gameUIManager.游戏主界面->show();
    读档界面->hide();
    g.gameUIManager.开始界面->hide();
    g.gameUIManager.弹出提示("存档读取成功！");
    读入附属(存档号);
    // Said of a missing file as of a damaged one: it started afresh.
    for (size_t i : 套.缺失) {
        g.gameUIManager.弹出提示(text::连接(附属文件.at(i)->显示名称(), "文件缺失，已重新记录。"));
    }
    自动存档暂停档号 = -1;
    // A game saved after its player died reopens on the death screen.
    g.playerManager.玩家逝世检测逻辑();
    // Last, so a replay of this load takes the draws where the whole load left them.
    g.huiFangData.读档后(存档号, *bytes);
}

void CunDangManager::删除存档() {
    // The slot and what belonged to that game go; its backups stay until they age out.
    备份_.删除存档(操作档号);
}

void CunDangManager::自动存档检测逻辑() {
    if (!g.playerData.获取玩家状态()) return;
    if (自动存档模式 == 1 || (自动存档模式 == 2 && g.timeData.获取月() == 1)) 游戏中自动存档();
}

void CunDangManager::控制备份界面显示(int32_t 序号) {
    备份档号 = 序号;
    刷新备份界面();
    GameUIManager::切换(*备份界面);
}

void CunDangManager::刷新备份界面() {
    bool 有 = false;
    for (int 位 = 1; 位 <= SlotBackups::备份数; ++位) {
        auto m = 备份_.备份摘要(备份档号, 位);
        备份界面_备份行[位]->setVisible(m.has_value());
        if (m) 备份界面_备份[位]->setText(text::连接(备份位名称[位], "：", 返回摘要文本(*m)));
        有 = 有 || m;
    }
    const std::string 档 = 备份档号 == 0 ? std::string("自动存档") : text::连接("存档", 备份档号);
    备份界面_说明->setText(有 ? text::连接(档, "的备份，恢复时档位中现有的文件会另存，不会删除。")
                              : text::连接(档, "还没有备份。"));
}

void CunDangManager::恢复备份(int 位) {
    const int32_t 档 = 备份档号;
    g.tiShiManager.打开提示(
        text::连接("确定用这份备份恢复", 档 == 0 ? std::string("自动存档") : text::连接("存档", 档),
                   "吗？档位中现有的文件会另存，不会删除。"),
        [this, 档, 位] {
            备份界面->hide();
            恢复备份逻辑(档, 位);
        });
}

void CunDangManager::恢复备份逻辑(int32_t 序号, int 位) {
    auto 失败 = [this] { g.gameUIManager.弹出提示(保存失败); };
    if (!备份_.恢复(序号, 位)) return 失败();
    存储后完成(
        [this, 序号] {
            刷新全部存档状态();
            读取存档(序号);
        },
        失败);
}

void CunDangManager::每帧逻辑() {
    auto& storage = g.services.storage;
    using State = platform::Storage::State;
    if (storage.state() == State::TakenOver) return 显示接管界面();
    完成已存储();
    if (storage.failedStreaks() > 已提示失败) {
        已提示失败 = storage.failedStreaks();
        g.gameUIManager.弹出提示(保存失败);
    }
    if (!已提示重新载入 && storage.answeredLate()) {
        已提示重新载入 = true;
        g.tiShiManager.打开提示(
            "存档的数据库现在有了响应。重新载入此页后，存档就能长期保存；"
            "此页中没有导出的进度不会保留。现在重新载入吗？",
            [this] { g.services.app.reload(); });
    }
    刷新存档状态显示();
}

void CunDangManager::存储后完成(完成动作 成功, 完成动作 失败) {
    auto& storage = g.services.storage;
    const uint64_t 批次 = storage.writeBatch();
    const auto 答 = storage.batchState(批次);
    // Natively the storage has answered already: the every-month save queues nothing. A batch after
    // one still waiting waits behind it, so saves are told in the order they were made.
    if (答 == platform::Storage::BatchState::Pending || !待存储.empty()) {
        待存储.push_back({批次, std::move(成功), std::move(失败)});
        return 完成已存储();
    }
    告知存储结果(答, 成功, 失败);
    刷新存档状态显示();
}

void CunDangManager::告知存储结果(platform::Storage::BatchState 答, 完成动作& 成功, 完成动作& 失败) {
    const bool ok = 答 == platform::Storage::BatchState::Stored;
    上次写入失败 = !ok;
    if (ok && 成功) 成功();
    if (!ok && 失败) {
        // The player hears of this save's failure here; the streak it began needs no second notice.
        已提示失败 = std::max(已提示失败, g.services.storage.failedStreaks());
        失败();
    }
}

void CunDangManager::完成已存储() {
    if (待存储.empty()) return;
    auto& storage = g.services.storage;
    using Batch = platform::Storage::BatchState;
    // Taken out first: what they run may save again and wait in turn.
    std::vector<待存储项> 已答;
    std::vector<Batch> 答复;
    for (auto it = 待存储.begin(); it != 待存储.end();) {
        const Batch b = storage.batchState(it->批次);
        if (b == Batch::Pending) {
            ++it;
            continue;
        }
        答复.push_back(b);
        已答.push_back(std::move(*it));
        it = 待存储.erase(it);
    }
    for (size_t i = 0; i < 已答.size(); ++i) 告知存储结果(答复[i], 已答[i].成功, 已答[i].失败);
    刷新存档状态显示();
}

CunDangManager::附属写入 CunDangManager::写入当前附属(const 槽位附属& 附属, 完成动作 成功, 完成动作 失败) {
    const int32_t 档 = 操作档号;
    // Beside a record of another life, or of none, the file would belong to no save of this game.
    const auto& m = 存档文件是否存在(档) ? 备份_.当前摘要(档) : std::nullopt;
    if (!m || m->人生 != 获取当前摘要().人生) return 附属写入::随下次存档;
    std::string bytes = 附属.写出();
    const bool ok = g.services.storage.writeAtomically(附属路径(附属, 档), bytes);
    // The slot's files changed outside a save: the backups read them afresh before relying on them.
    备份_.遗忘(档);
    if (!ok) {
        上次写入失败 = true;
        刷新存档状态显示();
        if (失败) 失败();
        return 附属写入::写入;
    }
    本局已存档 = true;
    存储后完成(std::move(成功), std::move(失败));
    return 附属写入::写入;
}

bool CunDangManager::接受输入(const ui::Node& n) const {
    if (!接管界面) return true;
    for (const ui::Node* p = &n; p; p = p->parent()) {
        if (p == 接管界面) return true;
    }
    return false;
}

void CunDangManager::在此页继续() { g.services.app.reload(); }

void CunDangManager::显示接管界面() {
    // What was waiting for the storage was dropped with the tab's writes; the sheet says it all.
    待存储.clear();
    if (!接管界面) {
        if (g.kuaiJinManager.快进中()) g.kuaiJinManager.停止快进();
        存档状态显示->setText("已在另一页继续");
    }
    // Kept the last prompt of the canvas: one opened after it (a timer's) must not come over it.
    auto& 画布 = *g.gameUIManager.系统画布;
    const ui::Node* 最上 = nullptr;
    for (const auto& c : 画布.children()) {
        if (c->kind() != ui::Kind::Template && c->role() == ui::Role::Dialog && c->visible()) 最上 = c.get();
    }
    if (接管界面 && 最上 == 接管界面) return;
    if (接管界面) g.tree.destroy(*接管界面);
    接管界面 = &g.tree.instantiate(*接管界面预制体, 画布);
    接管界面->setName("接管界面");
}

void CunDangManager::刷新存档状态显示() {
    using State = platform::Storage::State;
    const auto& storage = g.services.storage;
    const State state = storage.state();
    if (state == State::TakenOver) return;
    if (!storage.lasting()) return 存档状态显示->setText("不会保存");
    if (!本局已存档) return;
    存档状态显示->setText(上次写入失败 || state == State::Failed      ? "存档失败"
                          : !待存储.empty() || state == State::Saving ? "正在存档…"
                                                                      : "已存档");
}
