#include "core/PlayerManager.h"

#include "core/Game.h"
#include "core/Text.h"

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
    写(游戏界面_健康显示, "健康值:<color=blue>", p.获取玩家健康值(), "</color>");
    写(游戏界面_心情显示, "心情值:<color=blue>", p.获取玩家心情值(), "</color>");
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
    缓冲.clear();
    g.timeData.追加日期文本(缓冲);
    游戏界面_日期显示->setText(缓冲);
    写(游戏界面_我的位置显示, "我的位置:<color=blue>", g.diFangData.获取地方名称(p.获取玩家位置序号()),
       "</color>");
    写(游戏界面_家族存世显示, "家族存世:<color=blue>", g.jiaZuData.获取家族存世年份(), "</color>年");
}

void PlayerManager::游戏日志清空逻辑() {
    int32_t 月 = g.timeData.获取月();
    if (月 == 1 || 月 == 6) g.gameUIManager.游戏界面_日志内容显示->setText("");
}

void PlayerManager::游戏日志报时逻辑() { g.gameUIManager.新增日志(g.timeData.日期文本()); }

void PlayerManager::初始化全部数据() {
    // The order carries dependencies: the birth year is worked out from the calendar, the family's
    // first members take their ids from the counters the player record has just reset, and the first
    // house stands at the birthplace. Holders of domains still to come take their place in this list.
    g.rewardManager.初始化数据();
    g.timeData.初始化数据();
    g.playerData.初始化数据();
    // NongYeData
    g.qianZhuangData.初始化数据();
    // GuanFuData
    g.guanZhiData.初始化数据();
    g.guoJiaData.初始化数据();
    g.diFangData.初始化数据();
    // JiuYeData
    g.rongYuData.初始化数据();
    // ShangYeData, LiangPuData
    g.jiaZuData.初始化数据();
    // YiGuanData, FangChanData
}
