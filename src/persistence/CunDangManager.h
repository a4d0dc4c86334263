#pragma once
// The save slots: the save and load screens, manual, in-game and automatic saving, loading and
// deleting, the backups of each slot, export and import, and the save status on the main screen. A
// slot is the file "Config/save_N" under the data directory; slot 0 is where a game saves before the
// player has picked a slot.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Nrbf.h"
#include "persistence/SaveManager.h"
#include "persistence/SlotBackups.h"
#include "persistence/SlotSideFile.h"
#include "platform/Callback.h"
#include "ui/Node.h"

class Game;

class CunDangManager {
  public:
    explicit CunDangManager(Game& g);

    ui::Node* 存档界面 = nullptr;
    ui::Node* 读档界面 = nullptr;
    static constexpr std::string_view 存档前缀 = "save_";
    ui::Node* 读档_存档[4] = {};
    ui::Node* 写档_存档[4] = {};
    ui::Node* 自动存档选择框 = nullptr;
    // When the game saves by itself: 0 never, 1 every turn, 2 each first month. A setting of this
    // run, not of the life: the slot does not keep it. Its dropdown shows it and changes it.
    int32_t 自动存档模式 = 1;
    // The current slot: last written through the save screen or last loaded; 0 until then.
    int32_t 操作档号 = 0;

    // What each slot holds, under its button ([0] is slot 0 on the load screen).
    ui::Node* 读档_存档内容[5] = {};
    ui::Node* 写档_存档内容[4] = {};
    ui::Node* 读档_自动存档行 = nullptr;
    ui::Node* 读档界面_存储说明 = nullptr;
    ui::Node* 备份界面 = nullptr;
    ui::Node* 备份界面_说明 = nullptr;
    ui::Node* 备份界面_备份行[SlotBackups::备份数 + 1] = {};
    ui::Node* 备份界面_备份[SlotBackups::备份数 + 1] = {};
    ui::Node* 导入界面 = nullptr;
    ui::Node* 导入界面_内容显示 = nullptr;
    ui::Node* 导入_存档内容[4] = {};
    ui::Node* 存档状态显示 = nullptr;
    // Over everything once another tab has taken the saves over (an instance of the template, made
    // last in the canvas so nothing opens above it).
    ui::Node* 接管界面 = nullptr;

    void 构建界面(ui::Node& root);
    // The take-over sheet's template, in the layer where prompts appear (built after the screens).
    void 构建接管界面(ui::Node& 画布);
    // One line on the death screen (built after the slots) about what ending the game keeps.
    void 构建删档说明(ui::Node& 逝世界面);

    void 控制存档界面显示();
    void 控制读档界面显示();
    void 刷新全部存档状态();
    void 刷新存档状态(ui::Node& 文本, int32_t 序号);
    bool 存档文件是否存在(int32_t 序号) const;
    void 设置档号(int32_t 序号) { 操作档号 = 序号; }
    void 保存手动存档(int32_t 存档号);
    void 保存手动存档逻辑(int32_t 存档号);
    void 读取存档(int32_t 存档号);
    void 游戏中存档();
    void 游戏中存档逻辑();
    void 游戏中自动存档();
    void 删除存档();
    SaveManager 创建存档() const;
    // The same record borrowing the holders' lists instead of copying them: what every save writes.
    存档引用 引用存档() const;
    void 设置游戏数据(SaveManager&& save);
    // The slot file the running game would write now, touching no storage (a replay's start), by the
    // writer every save uses.
    std::string 写出当前存档();
    void 自动存档检测逻辑();

    // Backups: the sheet of one slot's backups, and restoring one over the slot.
    void 控制备份界面显示(int32_t 序号);
    void 恢复备份(int 位);
    void 恢复备份逻辑(int32_t 序号, int 位);
    // Export and import (CunDangManager_DaoChu.cpp). An export is one zip holding a slot's record and
    // its side files; 导出全部 holds every slot, the newest backup of each and the device's
    // achievements. An import takes either, or a bare slot file.
    void 导出存档(int32_t 序号);
    void 导出备份(int 位);
    void 导出全部();
    void 导入存档();
    void 导入文件(std::string bytes);
    void 控制导入界面显示();
    void 导入到存档(int32_t 序号);
    void 导入到存档逻辑(int32_t 序号);
    // Once a frame: saves waiting for the storage are finished, the save status follows the storage,
    // a failing streak is told once, and a tab that was taken over stops.
    void 每帧逻辑();

    using 完成动作 = platform::Callback<void()>;
    // Finishes an operation once the writes just made have reached lasting storage: `成功` then, or
    // `失败` if the storage refused them. Where a write is stored when it returns (natively) this
    // happens at once; in the browser at a later frame. Every message that says something was stored
    // is shown from here. Either may be empty.
    void 存储后完成(完成动作 成功, 完成动作 失败);
    // Writes one side file of the current slot on its own, as the player saved it from its screen,
    // and finishes like a save. When the slot does not hold this life (another one, or none saved
    // yet) nothing is written: the file goes with the game's next save, and 随下次存档 says so.
    enum class 附属写入 { 写入, 随下次存档 };
    附属写入 写入当前附属(const 槽位附属& 附属, 完成动作 成功, 完成动作 失败);
    // Whether the player's input may reach this node: not under the take-over sheet.
    bool 接受输入(const ui::Node& n) const;
    // The take-over sheet's button: the page starts again, and a starting tab takes the saves back.
    void 在此页继续();

    // What the running game would write.
    存档摘要 获取当前摘要() const;
    // The same into `m`, whose texts keep their room (the automatic save's, made every month).
    void 生成当前摘要到(存档摘要& m) const;
    // What a slot holds when it is a life other than `人生`, else nothing.
    std::optional<存档摘要> 返回另一段人生(int32_t 序号, std::string_view 人生);
    static std::string 返回摘要文本(const 存档摘要& m);
    static std::string 返回导出文件名(int32_t 序号, const 存档摘要& m);
    static constexpr std::string_view 全部导出文件名 = "锦年旧梦录-全部存档.zip";

    static std::string 存档路径(int32_t 序号) { return SlotBackups::存档路径(序号); }
    static std::string 附属路径(const 槽位附属& 附属, int32_t 序号) {
        return SlotBackups::附属路径(附属, 序号);
    }

    // The files kept beside each slot. Their owners add them once when the game is built.
    void 登记附属(槽位附属& 附属) { 附属文件.push_back(&附属); }
    const std::vector<槽位附属*>& 附属列表() const { return 附属文件; }
    // A new game starts every side file afresh.
    void 重置附属数据();

    SlotBackups& 备份() { return 备份_; }

  private:
    // Writes the running game to a slot, its old files to the backups; false when it could not be
    // written (the old save then stays the slot's).
    bool 写入存档(int32_t 序号, const 存档摘要& 摘要);
    // Reads the slot's side files after its save was loaded: a missing file starts fresh, a damaged
    // one starts fresh with a notice; neither touches the loaded game.
    void 读入附属(int32_t 序号);
    // 读取存档, and with `查套` first whether the slot's files are one set: when they are not, the
    // newest whole backup is offered before anything is loaded.
    void 读入存档(int32_t 存档号, bool 查套);
    // Which files of a set that is not whole do not belong ("家史缺失、账本与存档不符").
    std::string 返回不全说明(const 套检查& 检查) const;
    void 刷新备份界面();
    void 刷新存档状态显示();
    std::string 另一段人生提示(int32_t 序号, const 存档摘要& m) const;
    // A slot's record and side files as the storage holds them (nothing when it has no record).
    std::optional<存档文件> 读取档位文件(int32_t 序号) const;
    void 导出一段人生(int32_t 序号, const 存档文件& f);
    // What an import holds, taken out of an export; see CunDangManager_DaoChu.cpp.
    struct 导入内容;
    void 显示导入界面();
    void 确认导入全部(导入内容&& 内容);
    void 导入全部逻辑(导入内容& 内容);
    // The one place an import tells the player it is done, and which parts were not taken.
    void 告知导入(std::string_view 提示, const std::vector<std::string>& 未能导入);
    // Runs what waits for batches the storage has answered since.
    void 完成已存储();
    // What a save says once its batch is answered: stored, or refused (lost with a taken-over tab).
    void 告知存储结果(platform::Storage::BatchState 答, 完成动作& 成功, 完成动作& 失败);
    void 显示接管界面();

    struct 待存储项 {
        uint64_t 批次;
        完成动作 成功, 失败;
    };
    std::vector<待存储项> 待存储;
    ui::Node* 接管界面预制体 = nullptr;
    bool 已提示重新载入 = false;

    std::vector<槽位附属*> 附属文件;
    SlotBackups 备份_;
    int32_t 备份档号 = 0;
    // The life picked for import, waiting for its slot: its files, what it holds, the parts dropped.
    存档文件 待导入;
    存档摘要 待导入摘要;
    std::vector<std::string> 待导入未能;
    // The slot whose other life the player chose not to overwrite by automatic saves (-1: none).
    int32_t 自动存档暂停档号 = -1;
    bool 本局已存档 = false;
    bool 上次写入失败 = false;
    bool 已有存档目录 = false;
    uint32_t 已提示失败 = 0;
    bool 已说明存储 = false;
    // Kept from save to save, so the every-turn save reuses its room and its unchanged opening part.
    persistence::存档写出器 存档写出;
    // The files of the next save, written into the room of the one before last.
    存档文件 待写;
    std::vector<uint64_t> 附属次数;  // the holders' change counts 待写's side files are of
    存档摘要 自动存档摘要;           // what the automatic save writes, kept for its texts' room
    Game& g;
};
