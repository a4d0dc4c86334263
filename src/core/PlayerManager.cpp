#include "core/PlayerManager.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "chronicle/NianPuManager.h"
#include "chronicle/ZuPuManager.h"
#include "core/DataHolders.h"
#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Numbers.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiDst.h"
#include "core/TiShiManager.h"
#include "core/TiXingManager.h"
#include "family/JiaZuManager.h"
#include "family/QinShu.h"
#include "fastforward/KuaiJinManager.h"
#include "honours/RongYuManager.h"
#include "office/XueYeManager.h"
#include "persistence/CunDangManager.h"
#include "places/DiFangManager.h"
#include "ui/Headings.h"

namespace {
constexpr std::array<std::string_view, 3> 继承表头 = {"姓名", "年龄", "关系"};
}  // namespace

void PlayerManager::构建界面(ui::Node& 主界面) {
    ui::Node& 信息区 = *g.gameUIManager.游戏界面_信息区;
    (void)主界面;
    游戏界面_日期显示 = &信息区.label("游戏界面_日期显示");
    游戏界面_姓名显示 = &信息区.label("游戏界面_姓名显示");
    游戏界面_年龄显示 = &信息区.label("游戏界面_年龄显示");
    游戏界面_健康显示 = &信息区.label("游戏界面_健康显示");
    游戏界面_心情显示 = &信息区.label("游戏界面_心情显示");
    游戏界面_身份显示 = &信息区.label("游戏界面_身份显示");
    游戏界面_官职显示 = &信息区.label("游戏界面_官职显示");
    游戏界面_爵位显示 = &信息区.label("游戏界面_爵位显示");
    游戏界面_荣誉显示 = &信息区.label("游戏界面_荣誉显示");
    游戏界面_铜钱显示 = &信息区.label("游戏界面_铜钱显示");
    游戏界面_白银显示 = &信息区.label("游戏界面_白银显示");
    游戏界面_粮食显示 = &信息区.label("游戏界面_粮食显示");
    游戏界面_家族存世显示 = &信息区.label("游戏界面_家族存世显示");
    游戏界面_我的位置显示 = &信息区.label("游戏界面_我的位置显示");
}

void PlayerManager::刷新游戏界面UI显示() {
    using text::追加;
    const auto& p = g.playerData;
    auto 写 = [this](ui::Node* label, auto&&... parts) {
        缓冲.clear();
        追加(缓冲, parts...);
        label->setText(缓冲);
    };
    写(游戏界面_姓名显示, "姓名:<color=blue>", p.获取玩家姓氏(), p.获取玩家名称(), "</color>");
    写(游戏界面_年龄显示, "年龄:<color=blue>", p.获取玩家年龄(), "</color>岁");
    // Below their warning lines health and mood turn red, as the grain does when it runs short.
    写(游戏界面_健康显示, "健康值:<color=", TiXingManager::健康堪忧(g) ? "red>" : "blue>", p.获取玩家健康值(),
       "</color>");
    写(游戏界面_心情显示, "心情值:<color=", TiXingManager::心情郁结(g) ? "red>" : "blue>", p.获取玩家心情值(),
       "</color>");
    写(游戏界面_官职显示, "官职:<color=blue>", PlayerData::返回官职名称(p.获取玩家官职序号()), "</color>");
    写(游戏界面_爵位显示, "爵位:<color=blue>", PlayerData::返回爵位名称(p.获取玩家爵位序号()), "</color>");
    写(游戏界面_身份显示, "身份:<color=blue>", PlayerData::返回身份名称(p.获取玩家身份序号()), "</color>");
    int32_t 荣誉 = p.获取玩家荣誉序号();
    if (荣誉 != 0) {
        写(游戏界面_荣誉显示, "荣誉:<color=blue>", g.rongYuData.获取荣誉名称(荣誉), "</color>");
    } else {
        写(游戏界面_荣誉显示, "荣誉:<color=blue>未佩戴</color>");
    }
    写(游戏界面_铜钱显示, "铜钱:<color=blue>", p.获取玩家铜钱(), "</color>文");
    写(游戏界面_白银显示, "白银:<color=blue>", p.获取玩家白银(), "</color>两");
    // The grain and how long it lasts at today's need; red when the next month's meals are short.
    if (TiXingManager::粮食不足下月(g)) {
        写(游戏界面_粮食显示, "粮食:<color=red>", p.获取玩家粮食(),
           "</color>斤<color=red>(不足一月)</color>");
    } else {
        写(游戏界面_粮食显示, "粮食:<color=blue>", p.获取玩家粮食(), "</color>斤(约",
           TiXingManager::粮食可用月数(g), "月)");
    }
    缓冲.clear();
    g.timeData.追加日期文本(缓冲);
    游戏界面_日期显示->setText(缓冲);
    写(游戏界面_我的位置显示, "我的位置:<color=blue>", g.diFangData.获取地方名称(p.获取玩家位置序号()),
       "</color>");
    写(游戏界面_家族存世显示, "家族存世:<color=blue>", g.jiaZuData.获取家族存世年份(), "</color>年");
}

void PlayerManager::构建角色界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制角色界面显示", "角色", [this] { 控制角色界面显示(); });
    角色界面 = &root.screen("角色界面", "我的角色");
    角色界面内容显示 = &角色界面->label("角色界面内容显示");
    角色界面->button("控制身份界面显示", "切换身份", [this] { 控制身份界面显示(); });
    角色界面->button("控制荣誉界面显示", "我的荣誉", [this] { g.rongYuManager.控制荣誉界面显示(); });
    角色界面->button("控制年谱界面显示", "年谱", [this] { g.nianPuManager.控制年谱界面显示(); });
    角色界面->button("控制学业界面显示", "学业", [this] {
        控制角色界面显示();  // the studies show the skills afresh; the sheet is rebuilt when opened again
        g.xueYeManager.控制学业界面显示();
    });
    角色界面->button("控制快进报告界面显示", "经营报告", [this] {
        控制角色界面显示();
        g.kuaiJinManager.控制快进报告界面显示();
    });
    角色界面->button("控制角色界面显示", "关闭", [this] { 控制角色界面显示(); });

    身份界面 = &root.screen("身份界面", "切换身份");
    身份界面->label("身份界面_说明", "选择在人前显示的身份。官员须有官职，商人须有商号。");
    g.caoZuoTai.登记(
        "身份界面_设置身份", [this](const 操作& op) { 身份界面_设置身份逻辑(op.序号()); },
        [this](const 操作& op) { return 身份界面_设置身份检查(op.参数()); });
    for (int32_t 身份 : {0, 1, 3}) {
        身份界面->button(text::连接("身份界面_设置身份_", 身份), PlayerData::返回身份名称(身份),
                         [this, 身份] { 身份界面_设置身份(身份); });
    }
    身份界面->button("控制身份界面显示", "返回", [this] { 控制身份界面显示(); });
}

void PlayerManager::控制角色界面显示() {
    if (角色界面->visible()) return 角色界面->hide();
    刷新角色界面UI显示();
    角色界面->show();
}

void PlayerManager::刷新角色界面UI显示() {
    const auto& p = g.playerData;
    const int32_t 荣誉 = p.获取玩家荣誉序号();
    const std::string_view 荣誉名 = 荣誉 != 0 ? g.rongYuData.获取荣誉名称(荣誉) : std::string_view("未佩戴");
    角色界面内容显示->setText(text::连接(
        "姓名：<color=blue>", p.获取玩家姓名(), "</color>\r\n年龄：<color=blue>", p.获取玩家年龄(),
        "</color>岁\r\n身份：<color=blue>", PlayerData::返回身份名称(p.获取玩家身份序号()),
        "</color>\r\n官职：<color=blue>", PlayerData::返回官职名称(p.获取玩家官职序号()),
        "</color>\r\n爵位：<color=blue>", PlayerData::返回爵位名称(p.获取玩家爵位序号()),
        "</color>\r\n官俸：<color=blue>", PlayerData::获取官职俸禄(p.获取玩家官职序号()),
        "</color>文/月\r\n荣誉：<color=blue>", 荣誉名, "</color>\r\n位置：<color=blue>",
        g.diFangData.获取地方名称(p.获取玩家位置序号()), "</color>\r\n铜钱：<color=blue>", p.获取玩家铜钱(),
        "</color>文\r\n白银：<color=blue>", p.获取玩家白银(), "</color>两\r\n处世能力：<color=blue>",
        p.获取玩家处世能力(), "</color>\r\n政治能力：<color=blue>", p.获取玩家政治能力(),
        "</color>\r\n农业能力：<color=blue>", p.获取玩家农业能力(), "</color>\r\n商业能力：<color=blue>",
        p.获取玩家商业能力(), "</color>\r\n出生年月：<color=blue>", p.获取玩家出生年份(),
        "</color>年<color=blue>", p.获取玩家出生月份(), "</color>月"));
}

void PlayerManager::控制身份界面显示() {
    if (!身份界面->visible()) return 身份界面->show();
    身份界面->hide();
    刷新角色界面UI显示();
}

void PlayerManager::身份界面_设置身份(int32_t 身份序号) {
    g.caoZuoTai.提交(操作{"身份界面_设置身份", {身份序号}});
}

bool PlayerManager::身份界面_设置身份检查(int64_t 身份序号) {
    auto& ui = g.gameUIManager;
    if (身份序号 == 3 && g.shangYeData.获取商业等级() <= 0) return ui.弹出提示("您未拥有商号！"), false;
    if (身份序号 == 1 && g.playerData.获取玩家官职序号() <= 0) return ui.弹出提示("您未拥有官职！"), false;
    return 身份序号 == 0 || 身份序号 == 1 || 身份序号 == 3;
}

void PlayerManager::身份界面_设置身份逻辑(int32_t 身份序号) {
    g.playerData.设置玩家身份序号(身份序号);
    g.gameUIManager.弹出提示("切换完成！");
}

void PlayerManager::构建逝世界面(ui::Node& root) {
    逝世界面 = &root.screen("逝世界面", "魂归故里");
    g.caoZuoTai.登记("逝世界面_复活奖励", [this](const 操作&) { 逝世界面_复活奖励(); });
    逝世界面_内容显示 = &逝世界面->label("逝世界面_内容显示");
    逝世界面->button("逝世界面_查看生平", "查看生平", [this] { 逝世界面_查看生平(); });
    逝世界面->button("逝世界面_复活", "复活", [this] { 逝世界面_复活(); });
    逝世界面->button("控制继承界面显示", "选择继承人", [this] { 控制继承界面显示(); });
    逝世界面->button("控制族谱界面显示", "族谱", [this] { g.zuPuManager.控制族谱界面显示(); });
    逝世界面->button("逝世界面_结束", "删档并返回", [this] { 逝世界面_结束(); });
}

void PlayerManager::构建继承界面(ui::Node& root) {
    继承界面 = &root.screen("继承界面", "选择继承人");
    g.caoZuoTai.登记("继承界面_继承", [this](const 操作& op) { 继承界面_继承逻辑(op.序号()); });
    继承界面->label("继承界面_说明", "年满十八岁的儿子或兄弟可以继承家业。");
    继承界面_空列表提示 = &继承界面->label("继承界面_空列表提示", "家中无人可以继承。");
    ui::headingRow(*继承界面, "继承列表父物体", 继承表头);
    继承列表父物体 = &继承界面->list("继承列表父物体");
    继承信息条预制体 = &继承界面->templ("继承信息条预制体", ui::Role::Row);
    auto& 条 = 继承信息条预制体->button("继承界面_继承", "");
    条.label("继承信息条_姓名");
    条.label("继承信息条_年龄");
    条.label("继承信息条_关系");
    继承界面->button("控制继承界面显示", "返回", [this] { 控制继承界面显示(); });
}

void PlayerManager::构建广告推送界面(ui::Node& root) {
    广告推送界面 = &root.screen("广告推送界面", "系统礼包");
    g.caoZuoTai.登记("广告推送_领取奖励奖励", [this](const 操作&) { 广告推送_领取奖励奖励(); });
    广告推送界面->label(
        "广告推送界面_说明",
        "恭喜您获得一份系统礼包！\r\n观看一段赞助视频即可领取大量铜钱，机会难得，每五年仅有一次。");
    广告推送界面->button("广告推送_领取奖励", "观看并领取", [this] { 广告推送_领取奖励(); });
    广告推送界面->button("广告推送_放弃领取", "放弃领取", [this] { 广告推送_放弃领取(); });
}

void PlayerManager::游戏日志清空逻辑() {
    int32_t 月 = g.timeData.获取月();
    if (月 == 1 || 月 == 6) g.gameUIManager.游戏界面_日志内容显示->setText("");
}

void PlayerManager::游戏日志报时逻辑() { g.gameUIManager.新增日期日志(g.timeData); }

void PlayerManager::玩家健康值降低逻辑() {
    auto& random = g.services.random;
    if (random.range32(0, 2) != 0) return;
    // The plain setter on purpose: health may dip below 0 here, the death check settles it.
    auto& p = g.playerData;
    p.设置玩家健康值(num::饱和减(p.获取玩家健康值(), random.range32(2, 4)));
}

void PlayerManager::玩家生命值降低逻辑() {
    auto& p = g.playerData;
    p.设置玩家生命值(num::饱和减(p.获取玩家生命值(), int32_t{1}));
}

void PlayerManager::玩家年龄增长逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& p = g.playerData;
    p.设置玩家年龄(num::饱和加(p.获取玩家年龄(), int32_t{1}));
}

void PlayerManager::广告推送逻辑() {
    auto& r = g.rewardManager;
    if (r.推送次数 <= 0) return;
    const int32_t 年 = g.timeData.获取年();
    if (g.timeData.获取月() != 5 || 年 < 1662 || 年 > 1697 || (年 - 1662) % 5 != 0) return;
    // The offer is used up when it is shown, whether or not the player takes it.
    --r.推送次数;
    广告推送界面->show();
}

void PlayerManager::广告推送_领取奖励() {
    广告推送界面->hide();
    g.rewardManager.播放广告(操作{"广告推送_领取奖励奖励"});
}

void PlayerManager::广告推送_领取奖励奖励() {
    const int64_t 数额 = g.services.random.range(6000, 9500);
    g.playerData.增加玩家铜钱(数额);
    g.gameUIManager.弹出提示(text::连接("领取完成！铜钱+", 数额));
}

void PlayerManager::广告推送_放弃领取() {
    g.tiShiManager.打开提示("您确定要放弃领取系统礼包吗？奖励极其丰厚哦~",
                            [this] { 广告推送_放弃领取逻辑(); });
}

void PlayerManager::广告推送_放弃领取逻辑() { 广告推送界面->hide(); }

void PlayerManager::玩家疾病效果逻辑() {
    auto& random = g.services.random;
    for (const auto& d : g.yiGuanData.疾病列表) {
        if (d.疾病类型 != 1) continue;
        g.playerData.扣除玩家健康值(random.range32(d.疾病下限, num::饱和加(d.疾病上限, int32_t{1})));
        g.gameUIManager.新增日志("系统通知：您已患有风寒，健康值正在持续下降，请速去医馆进行医治！");
    }
}

void PlayerManager::玩家疾病发放逻辑() {
    const int32_t 月 = g.timeData.获取月();
    if ((月 != 11 && 月 != 12 && 月 != 1) || !g.yiGuanData.疾病列表.empty()) return;
    auto& random = g.services.random;
    if (random.range32(0, 41) != 0) return;
    const int32_t 下限 = random.range32(8, 11);
    const int32_t 上限 = random.range32(12, 16);
    g.yiGuanData.新增疾病(1, 下限, 上限);
    g.playerData.扣除玩家心情值(random.range32(8, 16));
    g.gameUIManager.新增日志("个人感觉：你感觉浑身乏力，有些头晕，应该是染了风寒，请速去医馆进行医治！");
}

void PlayerManager::玩家逝世检测逻辑() {
    auto& p = g.playerData;
    // Only a death in play is news; a game loaded with its player already dead reports nothing.
    const bool 在世 = p.获取玩家状态();
    if (p.获取玩家健康值() <= 0) {
        p.设置玩家健康值(0);
        p.设置玩家状态(false);
    }
    if (p.获取玩家生命值() <= 0) {
        p.设置玩家生命值(0);
        p.设置玩家状态(false);
    }
    if (p.获取玩家心情值() <= 0) {
        p.设置玩家心情值(0);
        p.设置玩家状态(false);
    }
    if (!p.获取玩家状态()) {
        if (在世) g.events.发生(事件类型::玩家逝世, p.获取玩家年龄());
        打开逝世界面();
    }
}

void PlayerManager::打开逝世界面() {
    逝世界面->show();
    刷新逝世界面UI显示();
    // On disk at once: reloading this slot brings the player straight back to this screen.
    g.cunDangManager.游戏中存档();
    g.services.ads.showInterstitial();
}

void PlayerManager::刷新逝世界面UI显示() {
    const auto& p = g.playerData;
    const auto& t = g.timeData;
    逝世界面_内容显示->setText(text::连接(
        text::蓝开, p.获取玩家姓名(), "</color>因<color=blue>", 返回逝世原因名称(), "</color>于<color=blue>",
        g.diFangData.获取地方名称(p.获取玩家位置序号()), "</color>逝世，终年<color=blue>", p.获取玩家年龄(),
        "</color>岁。(<color=blue>", p.获取玩家出生年份(), "</color>年<color=blue>", p.获取玩家出生月份(),
        "</color>月-<color=blue>", t.获取年(), "</color>年<color=blue>", t.获取月(), "</color>月)"));
}

std::string_view PlayerManager::返回逝世原因名称() const {
    const auto& p = g.playerData;
    if (p.获取玩家心情值() <= 0) return "忧郁";
    if (p.获取玩家生命值() <= 0) return "寿终";
    if (p.获取玩家健康值() <= 0) return "重疾";
    return "";
}

void PlayerManager::逝世界面_查看生平() {
    g.tiShiManager.打开提示("您确定要观看广告查看生平吗？广告可在观看5s后关闭！",
                            [this] { 逝世界面_查看生平逻辑(); });
}

void PlayerManager::逝世界面_查看生平逻辑() {
    // The story first, so that the advertisement covers it until it is closed.
    g.gameUIManager.系统提示("我的生平", g.playerData.获取玩家生平内容());
    g.services.ads.showInterstitial();
}

void PlayerManager::逝世界面_结束() {
    g.tiShiManager.打开提示("您确定要删档并返回主界面吗？", [this] { 逝世界面_结束逻辑(); });
}

void PlayerManager::逝世界面_结束逻辑() {
    g.cunDangManager.删除存档();
    g.gameUIManager.返回开始界面();
    g.gameUIManager.弹出提示("删档完成！");
}

void PlayerManager::逝世界面_复活() {
    if (g.playerData.获取玩家生命值() <= 0) return g.gameUIManager.弹出提示("您的寿命已达到上限，无法复活！");
    g.tiShiManager.打开提示("您确定要通过观看广告复活吗？", [this] { 逝世界面_复活逻辑(); });
}

void PlayerManager::逝世界面_复活逻辑() { g.rewardManager.播放广告(操作{"逝世界面_复活奖励"}); }

void PlayerManager::逝世界面_复活奖励() {
    auto& p = g.playerData;
    // Revival restores health and mood only: the lifespan and any disease stay as they were.
    p.设置玩家健康值(80);
    p.设置玩家心情值(80);
    p.设置玩家状态(true);
    逝世界面->hide();
    g.events.发生(事件类型::玩家复活);
    g.cunDangManager.游戏中存档();
}

void PlayerManager::初始化全部数据(std::string_view 姓氏, std::string_view 名称, int32_t 出生地) {
    // The bonus-video counter, the one value of the save record no holder keeps, comes first; then
    // every holder in the order of 数据持有者::登记表 (the order carries dependencies: see there); then
    // the files beside the slot.
    g.rewardManager.初始化数据();
    数据持有者::逐个新局重置(g, {姓氏, 名称, 出生地});
    g.cunDangManager.重置附属数据();
    // A journey of the game this one replaces must not arrive in it.
    g.diFangManager.取消赶路();
}

// --- succession ------------------------------------------------------------------------------------

void PlayerManager::控制继承界面显示() {
    if (继承界面->visible()) {
        继承界面->hide();
        销毁继承列表();
        return;
    }
    继承界面->show();
    生成继承列表();
}

void PlayerManager::生成继承列表() {
    销毁继承列表();
    bool 有人 = false;
    for (const auto& m : g.jiaZuData.家族成员列表) {
        if (!JiaZuManager::可继承(m)) continue;
        有人 = true;
        auto& row = g.tree.instantiate(*继承信息条预制体, *继承列表父物体);
        auto& button = NoItem::挂接(row, m.序号, g.gameUIManager.统一序号);
        button.child(0).setText(text::连接(m.姓氏, m.名称));
        button.child(1).setText(text::连接(m.年龄, "岁"));
        button.child(2).setText(JiaZuData::返回家族成员关系名称(m.关系序号));
        ui::labelCells(button, 继承表头);
        button.addAction([this] { 继承界面_继承(); });
    }
    继承界面_空列表提示->setVisible(!有人);
}

void PlayerManager::销毁继承列表() { g.tree.destroyChildren(*继承列表父物体); }

void PlayerManager::继承界面_继承() {
    预操作继承号 = g.gameUIManager.统一序号;
    const auto& d = g.jiaZuData;
    g.tiShiManager.询问(text::连接("您确定要让【<color=blue>",
                                   JiaZuData::返回家族成员关系名称(d.获取家族成员关系序号(预操作继承号)),
                                   "</color>】", d.获取家族成员姓名(预操作继承号), "继承吗？"),
                        操作{"继承界面_继承", {预操作继承号}});
}

void PlayerManager::继承界面_继承逻辑(int32_t 继承人序号) {
    const auto 继承人关系 = g.jiaZuManager.继承家业(继承人序号);
    if (!继承人关系) return;
    // Closed whether or not it is open: a replay opens no screens.
    继承界面->hide();
    销毁继承列表();
    逝世界面->hide();
    g.events.发生(事件类型::家族继承, *继承人关系, 继承人序号);
}
