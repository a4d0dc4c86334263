#pragma once
// The four save slots: the save and load screens, manual, in-game and automatic saving, loading and
// deleting. A slot is the file "Config/save_N" under the data directory.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Nrbf.h"
#include "persistence/SaveManager.h"
#include "persistence/SlotSideFile.h"
#include "ui/Node.h"

class Game;

class CunDangManager {
  public:
    explicit CunDangManager(Game& g) : g(g) {}

    ui::Node* 存档界面 = nullptr;
    ui::Node* 读档界面 = nullptr;
    static constexpr std::string_view 存档前缀 = "save_";
    ui::Node* 读档_存档[4] = {};
    ui::Node* 写档_存档[4] = {};
    ui::Node* 自动存档选择框 = nullptr;
    // The current slot: last written through the save screen or last loaded; 0 until then.
    int32_t 操作档号 = 0;

    void 构建界面(ui::Node& root);

    void 控制存档界面显示();
    void 控制读档界面显示();
    void 刷新全部存档状态();
    void 刷新存档状态(ui::Node& 文本, int32_t 序号);
    bool 存档文件是否存在(int32_t 序号) const;
    void 设置档号(int32_t 序号) { 操作档号 = 序号; }
    void 保存手动存档(int32_t 存档号);
    void 读取存档(int32_t 存档号);
    void 游戏中存档();
    void 游戏中自动存档();
    void 删除存档();
    SaveManager 创建存档() const;
    // The same record borrowing the holders' lists instead of copying them: what every save writes.
    存档引用 引用存档() const;
    void 设置游戏数据(SaveManager&& save);
    void 自动存档检测逻辑();

    static std::string 存档路径(int32_t 序号);
    static std::string 附属路径(const 槽位附属& 附属, int32_t 序号);

    // The files kept beside each slot. Their owners add them once when the game is built.
    void 登记附属(槽位附属& 附属) { 附属文件.push_back(&附属); }
    const std::vector<槽位附属*>& 附属列表() const { return 附属文件; }
    // A new game starts every side file afresh.
    void 重置附属数据();

  private:
    // Writes the running game to a slot; false (and nothing replaced) when it could not be written.
    bool 写入存档(int32_t 序号);
    // Reads the slot's side files after its save was loaded: a missing file starts fresh, a damaged
    // one starts fresh with a notice; neither touches the loaded game.
    void 读入附属(int32_t 序号);
    std::vector<槽位附属*> 附属文件;
    // Kept from save to save, so the every-turn save reuses its room and its unchanged opening part.
    persistence::存档写出器 存档写出;
    Game& g;
};
