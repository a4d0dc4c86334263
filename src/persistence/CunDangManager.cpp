#include "persistence/CunDangManager.h"

#include "core/Game.h"
#include "core/Text.h"
#include "persistence/Nrbf.h"

namespace {
constexpr std::string_view 存档目录 = "Config";
constexpr std::string_view 保存失败 = "存档保存失败，请检查设备存储空间！";
constexpr std::string_view 备份位名称[] = {"", "上次替换的存档", "上一年的最后存档", "再上一年的最后存档",
                                           "上一段人生的最后存档"};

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
        } else if (!f->读入(*bytes)) {
            f->重置();
            g.gameUIManager.弹出提示(text::连接(f->显示名称(), "文件已损坏，已重新记录。"));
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
    自动存档选择框->setSelected(1);  // saving every turn loses the least when a phone closes the page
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

std::string CunDangManager::返回导出文件名(int32_t 序号, const 存档摘要& m) {
    const std::string 档 = 序号 == 0 ? std::string("自动存档") : text::连接("存档", 序号);
    return 文件名安全(text::连接("锦年旧梦录-", 档, "-", m.姓名, "-", m.日期, ".sav"));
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
    s.玩家数据 = g.playerData.玩家数据;
    s.日期数据 = g.timeData.日期数据;
    s.土地列表 = g.nongYeData.土地列表;
    s.买地列表 = g.nongYeData.买地列表;
    s.卖地列表 = g.nongYeData.卖地列表;
    s.游戏序号基数数据 = g.playerData.游戏序号基数数据;
    s.地方列表 = g.diFangData.地方列表;
    s.家族成员列表 = g.jiaZuData.家族成员列表;
    s.钱庄数据 = g.qianZhuangData.钱庄数据;
    s.官府数据 = g.guanFuData.官府数据;
    s.粮铺数据 = g.liangPuData.粮铺数据;
    s.家族数据 = g.jiaZuData.家族数据;
    s.怀孕列表 = g.jiaZuData.怀孕列表;
    s.房产列表 = g.fangChanData.房产列表;
    s.商业数据 = g.shangYeData.商业数据;
    s.商业地方列表 = g.shangYeData.商业地方列表;
    s.就业数据 = g.jiuYeData.就业数据;
    s.就业工作列表 = g.jiuYeData.就业工作列表;
    s.荣誉列表 = g.rongYuData.荣誉列表;
    s.疾病列表 = g.yiGuanData.疾病列表;
    s.家族世系列表 = g.jiaZuData.家族世系列表;
    s.玩家生平数据 = g.playerData.玩家生平数据;
    s.国家数据 = g.guoJiaData.国家数据;
    s.官职数据 = g.guanZhiData.官职数据;
    s.推送次数 = g.rewardManager.推送次数;
    return s;
}

void CunDangManager::设置游戏数据(SaveManager&& s) {
    g.playerData.玩家数据 = std::move(s.玩家数据);
    g.timeData.日期数据 = std::move(s.日期数据);
    g.nongYeData.土地列表 = std::move(s.土地列表);
    g.nongYeData.买地列表 = std::move(s.买地列表);
    g.nongYeData.卖地列表 = std::move(s.卖地列表);
    g.playerData.游戏序号基数数据 = std::move(s.游戏序号基数数据);
    g.diFangData.地方列表 = std::move(s.地方列表);
    g.jiaZuData.家族成员列表 = std::move(s.家族成员列表);
    g.qianZhuangData.钱庄数据 = std::move(s.钱庄数据);
    g.guanFuData.官府数据 = std::move(s.官府数据);
    g.liangPuData.粮铺数据 = std::move(s.粮铺数据);
    g.jiaZuData.家族数据 = std::move(s.家族数据);
    g.jiaZuData.怀孕列表 = std::move(s.怀孕列表);
    g.fangChanData.房产列表 = std::move(s.房产列表);
    g.shangYeData.商业数据 = std::move(s.商业数据);
    g.shangYeData.商业地方列表 = std::move(s.商业地方列表);
    g.jiuYeData.就业数据 = std::move(s.就业数据);
    g.jiuYeData.就业工作列表 = std::move(s.就业工作列表);
    g.rongYuData.荣誉列表 = std::move(s.荣誉列表);
    g.yiGuanData.疾病列表 = std::move(s.疾病列表);
    g.jiaZuData.家族世系列表 = std::move(s.家族世系列表);
    g.playerData.玩家生平数据 = std::move(s.玩家生平数据);
    g.guoJiaData.国家数据 = std::move(s.国家数据);
    g.guanZhiData.官职数据 = std::move(s.官职数据);
    g.rewardManager.推送次数 = s.推送次数;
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
    if (!写入存档(存档号, 获取当前摘要())) {
        // The previous file is untouched; the player can try again or pick another slot.
        g.gameUIManager.弹出提示(保存失败);
        return;
    }
    存档界面->hide();
}

void CunDangManager::游戏中存档() {
    if (auto m = 返回另一段人生(操作档号, 获取当前摘要().人生)) {
        return g.tiShiManager.打开提示(另一段人生提示(操作档号, *m), [this] { 游戏中存档逻辑(); });
    }
    游戏中存档逻辑();
}

void CunDangManager::游戏中存档逻辑() {
    if (!写入存档(操作档号, 获取当前摘要())) {
        g.gameUIManager.弹出提示(保存失败);
        return;
    }
    if (自动存档暂停档号 == 操作档号) 自动存档暂停档号 = -1;
    g.gameUIManager.弹出提示("存档保存成功！");
    g.gameUIManager.新增日志("存档：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。");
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
    if (!写入存档(操作档号, 摘要)) g.gameUIManager.弹出提示("自动存档失败，请检查设备存储空间！");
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
        g.gameUIManager.弹出提示("存档已损坏，无法读取！");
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
}

void CunDangManager::删除存档() {
    // The slot and what belonged to that game go; its backups stay until they age out.
    备份_.删除存档(操作档号);
}

void CunDangManager::自动存档检测逻辑() {
    if (!g.playerData.获取玩家状态()) return;
    int mode = 自动存档选择框->selected();
    if (mode == 1 || (mode == 2 && g.timeData.获取月() == 1)) 游戏中自动存档();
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
    if (!备份_.恢复(序号, 位)) return g.gameUIManager.弹出提示(保存失败);
    刷新全部存档状态();
    读取存档(序号);
}

void CunDangManager::导出存档(int32_t 序号) {
    auto bytes = g.services.storage.read(存档路径(序号));
    if (!bytes) return g.gameUIManager.弹出提示("该档位没有存档！");
    auto m = SlotBackups::读取摘要(*bytes);
    if (!m) return g.gameUIManager.弹出提示("存档已损坏，无法读取！");
    g.services.saveFiles.offer(返回导出文件名(序号, *m), *bytes);
}

void CunDangManager::导出备份(int 位) {
    auto f = 备份_.读取备份(备份档号, 位);
    auto m = f ? SlotBackups::读取摘要(f->存档) : std::nullopt;
    if (!m) return g.gameUIManager.弹出提示("存档已损坏，无法读取！");
    g.services.saveFiles.offer(返回导出文件名(备份档号, *m), f->存档);
}

void CunDangManager::导入存档() {
    g.services.saveFiles.pick([this](std::string bytes) { 导入文件(std::move(bytes)); });
}

void CunDangManager::导入文件(std::string bytes) {
    // The whole file is read and checked before anything is written.
    auto m = SlotBackups::读取摘要(bytes);
    if (!m) return g.gameUIManager.弹出提示("存档已损坏，无法读取！");
    待导入 = std::move(bytes);
    待导入摘要 = std::move(*m);
    导入界面_内容显示->setText(text::连接("存档文件：", 待导入摘要.姓名, "，", 待导入摘要.日期, "，铜钱",
                                          待导入摘要.铜钱, "文，白银", 待导入摘要.白银,
                                          "两。\r\n导入到哪个档位？"));
    for (int32_t i = 1; i <= 4; ++i) {
        auto cur = 存档文件是否存在(i) ? 备份_.当前摘要(i) : std::nullopt;
        导入_存档内容[i - 1]->setText(cur                   ? 返回摘要文本(*cur)
                                      : 存档文件是否存在(i) ? "存档已损坏"
                                                            : "无存档");
    }
    导入界面->show();
}

void CunDangManager::控制导入界面显示() {
    待导入.clear();
    GameUIManager::切换(*导入界面);
}

void CunDangManager::导入到存档(int32_t 序号) {
    if (auto m = 返回另一段人生(序号, 待导入摘要.人生)) {
        return g.tiShiManager.打开提示(另一段人生提示(序号, *m), [this, 序号] { 导入到存档逻辑(序号); });
    }
    导入到存档逻辑(序号);
}

void CunDangManager::导入到存档逻辑(int32_t 序号) {
    if (待导入.empty()) return;
    auto& storage = g.services.storage;
    if (!storage.exists(存档目录)) storage.createDirectory(存档目录);
    // An imported save brings no side files: the slot's old ones go to the backups with its old save.
    if (!备份_.替换(序号, 存档文件{待导入, {}}, 待导入摘要)) return g.gameUIManager.弹出提示(保存失败);
    待导入.clear();
    导入界面->hide();
    刷新全部存档状态();
    g.gameUIManager.弹出提示(text::连接("已导入到存档", 序号, "。"));
}

void CunDangManager::每帧逻辑() {
    auto& storage = g.services.storage;
    using State = platform::Storage::State;
    const State state = storage.state();
    if (state == State::TakenOver) {
        存档状态显示->setText("已在另一页继续");
        if (!已提示接管) {
            已提示接管 = true;
            g.gameUIManager.系统提示(
                "游戏已在另一个标签页中打开并在那里继续，此页不再保存存档。请关闭此页。");
        }
        return;
    }
    if (storage.failedStreaks() > 已提示失败) {
        已提示失败 = storage.failedStreaks();
        g.gameUIManager.弹出提示(保存失败);
    }
    刷新存档状态显示();
}

void CunDangManager::刷新存档状态显示() {
    using State = platform::Storage::State;
    const State state = g.services.storage.state();
    if (!本局已存档 || state == State::TakenOver) return;
    存档状态显示->setText(上次写入失败 || state == State::Failed ? "存档失败"
                          : state == State::Saving               ? "正在存档…"
                                                                 : "已存档");
}
