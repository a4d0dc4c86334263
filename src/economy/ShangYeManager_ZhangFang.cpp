// The counting house: deposits, withdrawals, and the share of the year's income that is drawn from it.

#include "economy/ShangYeManager.h"

#include <array>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

// The share of a year's income drawn from the house, by the dropdown's index (0 asks to choose).
constexpr std::array<std::string_view, 6> 提取比例选项 = {
    "请选择年收入提取比例", "一成", "二成", "三成", "四成", "五成"};

}  // namespace

void ShangYeManager::构建商号账房界面(ui::Node& root) {
    商号账房界面 = &root.screen("商号账房界面", "账房");
    商号账房界面_内容显示 = &商号账房界面->label("商号账房界面_内容显示");
    商号账房数额输入框 = &商号账房界面->input("商号账房数额输入框", ui::Digits, "铜钱数额(文)");
    auto& t = g.caoZuoTai;
    const auto 数额检查 = [this](const 操作& op) { return 商号账房界面_数额检查(op); };
    t.登记(
        "商号账房界面_账房存入", [this](const 操作& op) { 商号账房界面_账房存入逻辑(*op.数额()); }, 数额检查);
    t.登记(
        "商号账房界面_账房取出", [this](const 操作& op) { 商号账房界面_账房取出逻辑(*op.数额()); }, 数额检查);
    t.登记(
        "商号账房界面_设置提取比例", [this](const 操作& op) { 商号账房界面_设置提取比例逻辑(op.序号()); },
        [this](const 操作& op) { return 商号账房界面_设置提取比例检查(op); });
    商号账房界面->button("商号账房界面_账房存入", "存入", [this] { 商号账房界面_账房存入(); });
    商号账房界面->button("商号账房界面_账房取出", "取出", [this] { 商号账房界面_账房取出(); });
    商号事务界面_提取比例选择框 = &商号账房界面->dropdown(
        "商号事务界面_提取比例选择框", std::vector<std::string>(提取比例选项.begin(), 提取比例选项.end()));
    商号账房界面->button("商号账房界面_设置提取比例", "设置提取比例",
                         [this] { 商号账房界面_设置提取比例(); });
    商号账房界面->button("控制商号账房界面显示", "返回", [this] { 控制商号账房界面显示(); });
}

// --- counting house -------------------------------------------------------------------------------

void ShangYeManager::控制商号账房界面显示() {
    if (商号账房界面->visible()) {
        商号账房界面->hide();
        刷新商号界面UI显示();
        return;
    }
    商号事务界面_提取比例选择框->setSelected(g.shangYeData.获取商业提取比例等级());
    刷新商号账房界面UI显示();
    商号账房界面->show();
}

void ShangYeManager::刷新商号账房界面UI显示() {
    商号账房界面_内容显示->setText(
        text::连接("商号钱财\r\n<color=blue>", g.shangYeData.获取商业账房余额(), "</color>文"));
}

// Both read the amount once, at the press: the prompt holds it.
void ShangYeManager::商号账房界面_账房存入() {
    const auto 数额 = num::读取数额(商号账房数额输入框->text());
    g.tiShiManager.询问(text::连接("您确定要存入账房<color=blue>", 数额.value_or(0), "</color>文铜钱吗？"),
                        操作{"商号账房界面_账房存入", {作参数(数额)}});
}

void ShangYeManager::商号账房界面_账房取出() {
    const auto 数额 = num::读取数额(商号账房数额输入框->text());
    g.tiShiManager.询问(text::连接("您确定要从账房取出<color=blue>", 数额.value_or(0), "</color>文铜钱吗？"),
                        操作{"商号账房界面_账房取出", {作参数(数额)}});
}

// An amount is what the field can hold: a number above 0.
bool ShangYeManager::商号账房界面_数额检查(const 操作& op) const {
    const auto 数额 = op.数额();
    if (!数额 || *数额 <= 0) return g.gameUIManager.弹出提示("请输入铜钱数额！"), false;
    return true;
}

void ShangYeManager::商号账房界面_账房存入逻辑(int64_t 数额) {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 数额) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto& d = g.shangYeData;
    p.扣除玩家铜钱(数额);
    d.设置商业账房余额(num::饱和加(d.获取商业账房余额(), 数额));
    g.gameUIManager.弹出提示("存入完成！");
    刷新商号账房界面UI显示();
}

void ShangYeManager::商号账房界面_账房取出逻辑(int64_t 数额) {
    auto& d = g.shangYeData;
    if (d.获取商业账房余额() < 数额) return g.gameUIManager.弹出提示("账房钱财不足！");
    d.设置商业账房余额(d.获取商业账房余额() - 数额);
    g.playerData.增加玩家铜钱(数额);
    g.gameUIManager.弹出提示("取出完成！");
    刷新商号账房界面UI显示();
}

void ShangYeManager::商号账房界面_设置提取比例() {
    const int 选中 = 商号事务界面_提取比例选择框->selected();
    const bool 有效 = 选中 > 0 && 选中 < static_cast<int>(提取比例选项.size());
    g.tiShiManager.询问(text::连接("您确定要将年收入提取比例设置为<color=blue>",
                                   有效 ? 提取比例选项[选中] : std::string_view{}, "</color>吗？"),
                        操作{"商号账房界面_设置提取比例", {选中}});
}

bool ShangYeManager::商号账房界面_设置提取比例检查(const 操作& op) const {
    const int64_t 选中 = op.参数();
    if (选中 <= 0 || 选中 >= static_cast<int64_t>(提取比例选项.size()))
        return g.gameUIManager.弹出提示("请选择年收入提取比例！"), false;
    return true;
}

void ShangYeManager::商号账房界面_设置提取比例逻辑(int32_t 比例等级) {
    g.shangYeData.设置商业收入提取比例(比例等级);
    g.gameUIManager.弹出提示("设置完成！");
    刷新商号账房界面UI显示();
}
