// The fortune teller: the months left to live and the sex of a child on the way.

#include "town/XingDongManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

// The two readings are one service: paid in silver, or free after a sponsor's video; the child's
// is refused, either way, while no wife is with child.
struct XingDongManager::预测项目 {
    const char* 操作名;
    const char* 按钮文字;
    const char* 确认语;
    int64_t 白银;
    bool 须有身孕;
    void (XingDongManager::*预测)();
    const char* 免费按钮名;
    const char* 免费按钮文字;
    const char* 免费确认语;
    const char* 奖励名;
};

const XingDongManager::预测项目 XingDongManager::预测命数{
    "预测界面_预测命数",
    "预测命数",
    "您确定要花费白银50两预测命数吗？您将能获知您的剩余寿命。",
    50,
    false,
    &XingDongManager::预测剩余寿命,
    "预测界面_免费预测命数",
    "免费预测命数",
    "您确定要通过观看广告预测命数吗？您将能获知您的剩余寿命。",
    "预测界面_免费预测命数奖励"};
const XingDongManager::预测项目 XingDongManager::预测子女{
    "预测界面_预测子女",
    "预测子女",
    "您确定要花费白银10两预测子女吗？您将能获知您的下一个待产子女性别。",
    10,
    true,
    &XingDongManager::预测待产子女,
    "预测界面_免费预测子女",
    "免费预测子女",
    "您确定要通过观看广告免费预测子女吗？您将能获知您的下一个待产子女性别。",
    "预测界面_免费预测子女奖励"};

namespace {
constexpr const char* 预测完成 = "预测完成！请返回查看日志消息！";
}  // namespace

void XingDongManager::构建预测界面(ui::Node& root) {
    预测界面 = &root.screen("预测界面", "预测");
    预测界面->label("预测界面_说明",
                    "预测命数白银五十两，可知剩余寿命；预测子女白银十两，可知待产子女性别。");
    登记预测(预测命数);
    登记预测(预测子女);
    预测界面->button("控制预测界面显示", "关闭", [this] { 控制预测界面显示(); });
}

bool XingDongManager::须有身孕而无(const 预测项目& a) const {
    if (!a.须有身孕 || !g.jiaZuData.怀孕列表.empty()) return false;
    g.gameUIManager.弹出提示("您的妻子没有怀孕！");
    return true;
}

void XingDongManager::登记预测(const 预测项目& a) {
    g.caoZuoTai.登记(
        a.操作名,
        [this, &a](const 操作&) {
            auto& p = g.playerData;
            if (p.获取玩家白银() < a.白银) return g.gameUIManager.弹出提示("您的白银不足！");
            p.扣除玩家白银(a.白银);
            (this->*a.预测)();
            g.gameUIManager.弹出提示(预测完成);
        },
        [this, &a](const 操作&) { return !须有身孕而无(a); });
    g.caoZuoTai.登记(a.奖励名, [this, &a](const 操作&) {
        (this->*a.预测)();
        g.gameUIManager.弹出提示(预测完成);
    });
    预测界面->button(a.操作名, a.按钮文字, [this, &a] { g.tiShiManager.询问(a.确认语, 操作{a.操作名}); });
    // Asking changes nothing: only the video watched to its end tells the fortune.
    预测界面->button(a.免费按钮名, a.免费按钮文字, [this, &a] {
        if (须有身孕而无(a)) return;
        g.tiShiManager.打开提示(a.免费确认语, [this, &a] { g.rewardManager.播放广告(操作{a.奖励名}); });
    });
}

// --- fortune teller ----------------------------------------------------------------------------------

void XingDongManager::控制预测界面显示() { GameUIManager::切换(*预测界面); }

void XingDongManager::预测剩余寿命() {
    g.gameUIManager.新增日志(text::连接("预测通知：您的寿命剩余", g.playerData.获取玩家生命值(), "个月。"));
}

void XingDongManager::预测待产子女() {
    // Only the first pregnancy on record is told, however many there are.
    const auto& 怀孕 = g.jiaZuData.怀孕列表;
    if (怀孕.empty()) return;
    if (怀孕[0].怀孕者性别序号 == 1) g.gameUIManager.新增日志("预测通知：您的待产子女性别为男。");
    if (怀孕[0].怀孕者性别序号 == 2) g.gameUIManager.新增日志("预测通知：您的待产子女性别为女。");
}
