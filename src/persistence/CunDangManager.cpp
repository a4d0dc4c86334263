#include "persistence/CunDangManager.h"

#include "core/Game.h"
#include "core/Text.h"
#include "persistence/Nrbf.h"

namespace {
constexpr std::string_view 存档目录 = "Config";

// A save must hold exactly one record in each single list the game reads element 0 of; anything
// else is not a game this build can continue.
bool 单条列表齐全(const SaveManager& s) {
    return s.玩家数据.size() == 1 && s.游戏序号基数数据.size() == 1 && s.玩家生平数据.size() == 1 &&
           s.日期数据.size() == 1 && s.家族数据.size() == 1 && s.钱庄数据.size() == 1 &&
           s.官府数据.size() == 1 && s.粮铺数据.size() == 1 && s.国家数据.size() == 1 &&
           s.官职数据.size() == 1 && s.商业数据.size() == 1 && s.就业数据.size() == 1;
}
}  // namespace

std::string CunDangManager::存档路径(int32_t 序号) { return text::连接(存档目录, "/", 存档前缀, 序号); }

std::string CunDangManager::附属路径(const 槽位附属& 附属, int32_t 序号) {
    return text::连接(存档目录, "/", 附属.文件前缀(), 序号);
}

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

    存档界面 = &root.screen("存档界面", "选择存档位");
    存档界面->label("存档界面_说明", "选择一个档位保存当前游戏，之后的存档都会写入这个档位。");
    for (int32_t i = 1; i <= 4; ++i) {
        auto& 档 = 存档界面->button(text::连接("保存手动存档_", i), text::连接("存档", i),
                                    [this, i] { 保存手动存档(i); });
        写档_存档[i - 1] = &档.label(text::连接("写档_存档", i));
    }
    存档界面->label("存档界面_自动存档说明", "自动存档");
    自动存档选择框 =
        &存档界面->dropdown("自动存档选择框", {"不自动存档", "每回合自动存档", "每年正月自动存档"});
    自动存档选择框->setSelected(1);  // saving every turn loses the least when a phone closes the page
    存档界面->button("控制存档界面显示", "关闭", [this] { 控制存档界面显示(); });

    读档界面 = &root.screen("读档界面", "读取存档");
    for (int32_t i = 1; i <= 4; ++i) {
        auto& 档 =
            读档界面->button(text::连接("读取存档_", i), text::连接("存档", i), [this, i] { 读取存档(i); });
        读档_存档[i - 1] = &档.label(text::连接("读档_存档", i));
    }
    读档界面->button("控制读档界面显示", "关闭", [this] { 控制读档界面显示(); });
}

void CunDangManager::控制存档界面显示() {
    刷新全部存档状态();
    GameUIManager::切换(*存档界面);
}

void CunDangManager::控制读档界面显示() {
    刷新全部存档状态();
    GameUIManager::切换(*读档界面);
}

void CunDangManager::刷新全部存档状态() {
    for (int32_t i = 1; i <= 4; ++i) 刷新存档状态(*写档_存档[i - 1], i);
    for (int32_t i = 1; i <= 4; ++i) 刷新存档状态(*读档_存档[i - 1], i);
}

void CunDangManager::刷新存档状态(ui::Node& 文本, int32_t 序号) {
    文本.setText(存档文件是否存在(序号) ? "已有存档" : "无存档");
}

bool CunDangManager::存档文件是否存在(int32_t 序号) const {
    return g.services.storage.exists(存档路径(序号));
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

bool CunDangManager::写入存档(int32_t 序号) {
    auto& storage = g.services.storage;
    if (!storage.exists(存档目录)) storage.createDirectory(存档目录);
    if (!storage.writeAtomically(存档路径(序号), 存档写出.写出(引用存档()))) return false;
    // The side files follow the slot; each is whole on its own, so a failure here leaves the slot
    // and the other files as they are.
    bool ok = true;
    for (auto* f : 附属文件) ok = storage.writeAtomically(附属路径(*f, 序号), f->写出()) && ok;
    return ok;
}

void CunDangManager::保存手动存档(int32_t 存档号) {
    设置档号(存档号);
    if (!写入存档(存档号)) {
        // The previous file is untouched; the player can try again or pick another slot.
        g.gameUIManager.弹出提示("存档保存失败，请检查设备存储空间！");
        return;
    }
    存档界面->hide();
}

void CunDangManager::游戏中存档() {
    if (!写入存档(操作档号)) {
        g.gameUIManager.弹出提示("存档保存失败，请检查设备存储空间！");
        return;
    }
    g.gameUIManager.弹出提示("存档保存成功！");
    g.gameUIManager.新增日志("存档：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。");
}

void CunDangManager::游戏中自动存档() {
    if (!写入存档(操作档号)) g.gameUIManager.弹出提示("自动存档失败，请检查设备存储空间！");
}

void CunDangManager::读取存档(int32_t 存档号) {
    设置档号(存档号);
    if (!存档文件是否存在(存档号)) return g.gameUIManager.弹出提示("该档位没有存档！");
    auto bytes = g.services.storage.read(存档路径(存档号));
    persistence::读档结果 r = bytes ? persistence::读入存档(*bytes) : persistence::读档结果{};
    // A file that cannot be read, or is not a whole save of this game, changes nothing at all.
    if (!r || !单条列表齐全(*r.存档)) return g.gameUIManager.弹出提示("存档已损坏，无法读取！");
    g.gameUIManager.重置日志内容();
    设置游戏数据(std::move(*r.存档));
    g.gameUIManager.游戏主界面->show();
    读档界面->hide();
    g.gameUIManager.开始界面->hide();
    g.gameUIManager.弹出提示("存档读取成功！");
    读入附属(存档号);
    // A game saved after its player died reopens on the death screen.
    g.playerManager.玩家逝世检测逻辑();
}

void CunDangManager::删除存档() {
    auto path = 存档路径(操作档号);
    if (g.services.storage.exists(path)) g.services.storage.remove(path);
    // What belonged to that game goes with it.
    for (auto* f : 附属文件) {
        auto side = 附属路径(*f, 操作档号);
        if (g.services.storage.exists(side)) g.services.storage.remove(side);
    }
}

void CunDangManager::自动存档检测逻辑() {
    if (!g.playerData.获取玩家状态()) return;
    int mode = 自动存档选择框->selected();
    if (mode == 1 || (mode == 2 && g.timeData.获取月() == 1)) 游戏中自动存档();
}
