// The matchmaker: a wife for the player, and marriages for his grown sons and daughters.

#include "town/XingDongManager.h"

#include <string>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "family/QinShu.h"

namespace {

// The bride price: paid for a wife or a son's bride, received when a daughter marries.
constexpr int64_t 聘礼 = 10000;
// Old enough to marry, for the player and for his children alike.
constexpr int32_t 成婚岁数 = 18;

}  // namespace

void XingDongManager::构建相亲界面(ui::Node& root) {
    相亲界面 = &root.screen("相亲界面", "相亲");
    相亲界面->label("相亲界面_说明",
                    "年满十八岁尚未娶妻者可在此说一门亲事，聘礼铜钱一万文。年满十八岁未婚的子女也可在此成婚："
                    "儿子娶亲付聘礼一万文，女儿出嫁收聘礼一万文。点选要成婚的人。");
    相亲列表父物体 = &相亲界面->list("相亲列表父物体");
    相亲信息条预制体 = &相亲界面->templ("相亲信息条预制体", ui::Role::Row);
    auto& 条 = 相亲信息条预制体->button("相亲界面_相亲", "");
    条.label("相亲信息条_姓名");
    条.label("相亲信息条_年龄");
    g.caoZuoTai.登记(
        "相亲界面_相亲", [this](const 操作& op) { 相亲界面_相亲逻辑(op.序号()); },
        [this](const 操作& op) { return 相亲检查(op); });
    相亲界面->button("控制相亲界面显示", "关闭", [this] { 控制相亲界面显示(); });
}

// --- matchmaker --------------------------------------------------------------------------------------

void XingDongManager::控制相亲界面显示() {
    if (相亲界面->visible()) {
        相亲界面->hide();
        销毁相亲列表();
        return;
    }
    生成相亲列表();
    相亲界面->show();
}

void XingDongManager::生成相亲列表() {
    销毁相亲列表();
    auto 加一行 = [this](int32_t 序号, std::string_view 姓名, int32_t 年龄) {
        auto& row = g.tree.instantiate(*相亲信息条预制体, *相亲列表父物体);
        auto& button = NoItem::挂接(row, 序号, g.gameUIManager.统一序号);
        button.child(0).setText(姓名);
        button.child(1).setText(text::连接(年龄, "岁"));
        button.addAction([this] { 相亲界面_相亲(); });
    };
    const auto& p = g.playerData;
    const auto& d = g.jiaZuData;
    // One wife at a time: the player's own row comes back only once no wife of his is living.
    if (p.获取玩家年龄() >= 成婚岁数 && !d.获取家族成员关系存在状态(3))
        加一行(0, p.获取玩家姓名(), p.获取玩家年龄());
    for (const auto& m : d.家族成员列表) {
        const bool 子女 = 亲属::是子女(m.关系序号);
        if (子女 && m.状态 && !m.成婚状态 && m.年龄 >= 成婚岁数) 加一行(m.序号, m.姓氏 + m.名称, m.年龄);
    }
}

void XingDongManager::销毁相亲列表() { g.tree.destroyChildren(*相亲列表父物体); }

// The row pressed is who marries: 0 for the player, otherwise a son's or daughter's id.
void XingDongManager::相亲界面_相亲() {
    预操作相亲号 = g.gameUIManager.统一序号;
    const int32_t 序号 = 预操作相亲号;
    std::string 确认语 = "您确定要成婚吗？您将花费铜钱<color=blue>10000</color>文作为聘礼！";
    if (序号 != 0) {
        const auto& d = g.jiaZuData;
        const int32_t 关系 = d.获取家族成员关系序号(序号);
        const std::string 姓名 = d.获取家族成员姓名(序号);
        if (关系 == 亲属::子)
            确认语 = text::连接("您确定要为【<color=blue>子</color>】<color=blue>", 姓名,
                                "</color>成婚吗？您将花费铜钱<color=blue>10000</color>文作为聘礼！");
        if (关系 == 亲属::女)
            确认语 = text::连接("您确定要为【<color=blue>女</color>】<color=blue>", 姓名,
                                "</color>成婚吗？您将收到聘礼<color=blue>10000</color>文铜钱！");
    }
    g.tiShiManager.询问(确认语, 操作{"相亲界面_相亲", {序号}});
}

bool XingDongManager::相亲检查(const 操作& op) const {
    const auto& d = g.jiaZuData;
    const int32_t 序号 = op.序号();
    // Only a son or a daughter is married off; anyone else is no match and nothing is asked.
    if (序号 != 0) {
        const int32_t 关系 = d.获取家族成员关系序号(序号);
        return 亲属::是子女(关系);
    }
    // A wife moves in, so the main residence must have room for one more.
    const auto& f = g.fangChanData;
    const int32_t 容纳上限 = FangChanData::获取房产容纳上限(f.获取房产等级(d.获取家族主要房产序号()));
    if (容纳上限 < d.获取家族需容纳成员人数() + 1) {
        g.gameUIManager.弹出提示("您的房产无法容纳这么多人！");
        return false;
    }
    return true;
}

void XingDongManager::相亲界面_相亲逻辑(int32_t 序号) {
    const int32_t 关系 = g.jiaZuData.获取家族成员关系序号(序号);
    if (序号 == 0) {
        玩家成婚();
    } else if (关系 == 亲属::子) {
        为子成婚(序号);
    } else if (关系 == 亲属::女) {
        为女成婚(序号);
    }
    // Whoever married drops off the list.
    生成相亲列表();
}

void XingDongManager::为子成婚(int32_t 序号) {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 聘礼) return g.gameUIManager.弹出提示("您的铜钱不足！");
    auto* m = g.jiaZuData.查找成员(序号);
    if (!m) return;
    p.扣除玩家铜钱(聘礼);
    // The bride gets no record of her own: the son is simply married from now on.
    m->成婚状态 = true;
    const std::string 姓名 = m->姓氏 + m->名称;
    g.gameUIManager.新增日志(
        text::连接("家族通知：你为【子】<color=blue>", 姓名, "</color>支付了聘礼，婚礼如期举行！"));
    g.gameUIManager.弹出提示("成婚完成！");
    p.新增生平(text::连接("你的儿子", 姓名, "成婚了！"));
    g.events.发生(事件类型::成员成婚, 4, 序号);
}

void XingDongManager::为女成婚(int32_t 序号) {
    auto* m = g.jiaZuData.查找成员(序号);
    if (!m) return;
    auto& p = g.playerData;
    p.增加玩家铜钱(聘礼);
    m->成婚状态 = true;
    const std::string 姓名 = m->姓氏 + m->名称;
    g.gameUIManager.新增日志(text::连接("家族通知：你收到了对方的聘礼，婚礼如期举行，【女】<color=blue>",
                                        姓名, "</color>出嫁时你心有不舍..."));
    g.gameUIManager.弹出提示("成婚完成！");
    p.新增生平(text::连接("你的女儿", 姓名, "出嫁了！"));
    g.events.发生(事件类型::成员成婚, 5, 序号);
}

void XingDongManager::玩家成婚() {
    auto& p = g.playerData;
    if (p.获取玩家铜钱() < 聘礼) return g.gameUIManager.弹出提示("您的铜钱不足！");
    p.扣除玩家铜钱(聘礼);
    auto& d = g.jiaZuData;
    auto& r = g.services.random;
    // One statement per draw: the bride is drawn surname, name, age, lifespan, charm, in that order.
    const auto 姓氏 = d.返回随机姓氏();
    const auto 名称 = d.返回随机女名();
    const int32_t 年龄 = r.range32(18, 22);
    const int32_t 生命值 = r.range32(600, 792);
    const int32_t 魅力值 = r.range32(50, 101);
    d.新增家族成员(姓氏, 名称, 年龄, 生命值, 魅力值, 0, 0, 0, 0, 100, 亲属::妻, 0, 0);
    for (auto& m : d.家族成员列表) {
        if (m.状态 && m.关系序号 == 亲属::妻) {
            d.设置家族成员出生年月(m.序号, g.timeData.获取年() - m.年龄, r.range32(1, 13));
            break;
        }
    }
    g.gameUIManager.弹出提示("成婚完成！");
    g.gameUIManager.新增日志("家族通知：您与对方的婚礼如期举行！");
    p.新增生平("你成婚了！");
    g.events.发生(事件类型::成员成婚, 0, 0);
}
