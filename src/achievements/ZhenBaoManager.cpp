#include "achievements/ZhenBaoManager.h"

#include "achievements/ChengJiuManager.h"
#include "core/Game.h"
#include "core/Text.h"

using enum 珍宝编号;

void ZhenBaoManager::构建界面(ui::Node& root) {
    珍宝界面 = &root.screen("珍宝界面", "家传珍宝");
    珍宝界面_空列表提示 =
        &珍宝界面->label("珍宝界面_空列表提示",
                         "家中尚无传家之宝。考中秀才，便可得到第一件珍宝“秀才蓝衫”；成家、得子、入仕、封爵……"
                         "家族的每一桩大事，都会留下一件珍宝，代代相传。");
    珍宝列表父物体 = &珍宝界面->list("珍宝列表父物体");
    珍宝信息条预制体 = &珍宝界面->templ("珍宝信息条预制体", ui::Role::Row);
    珍宝信息条预制体->label("珍宝信息条_名称");
    珍宝信息条预制体->label("珍宝信息条_介绍");
    珍宝信息条预制体->label("珍宝信息条_来历");
    珍宝界面->button("控制珍宝界面显示", "关闭", [this] { 控制珍宝界面显示(); });
}

void ZhenBaoManager::启动() {
    g.events.订阅([this](const 游戏事件& e) { 事件判定(e); });
}

void ZhenBaoManager::控制珍宝界面显示() {
    if (珍宝界面->visible()) {
        珍宝界面->hide();
        销毁珍宝列表();
        return;
    }
    生成珍宝列表();
    珍宝界面->show();
}

void ZhenBaoManager::生成珍宝列表() {
    销毁珍宝列表();
    // In the order they came to the family.
    for (const auto& r : d.珍宝列表) {
        const 珍宝项* z = ZhenBaoData::查找珍宝(r.编号);
        if (!z) continue;
        auto& row = g.tree.instantiate(*珍宝信息条预制体, *珍宝列表父物体);
        row.setRowId(r.编号);
        row.child(0).setText(text::蓝(z->名称));
        row.child(1).setText(z->介绍);
        row.child(2).setText(text::连接("先人", text::蓝(r.人物), "得于", 获得记录表::日期文本(r)));
    }
    珍宝界面_空列表提示->setVisible(d.珍宝列表.empty());
}

void ZhenBaoManager::销毁珍宝列表() { g.tree.destroyChildren(*珍宝列表父物体); }

void ZhenBaoManager::获得(珍宝编号 id) {
    const int32_t n = static_cast<int32_t>(id);
    const 珍宝项* z = ZhenBaoData::查找珍宝(n);
    if (!z || d.查找(n)) return;
    d.珍宝列表.push_back(获得记录表::此刻(g, n));
    // Kept with the family's file when the slot is next written.
    g.chengJiuManager.稍后提示(
        text::连接("获得家传珍宝：", z->名称),
        text::连接("家族通知：家中新添传家之宝<color=blue>【", z->名称, "】</color>。"));
}

void ZhenBaoManager::事件判定(const 游戏事件& e) {
    switch (e.类型) {
        case 事件类型::考试通过:
            if (e.值 == 1) 获得(秀才蓝衫);
            if (e.值 == 3 && e.数额 >= 90) 获得(解元朱卷);
            if (e.值 == 4 && e.数额 >= 90) 获得(会元墨卷);
            if (e.值 == 5) 获得(进士题名碑拓);
            if (e.值 == 5 && e.数额 >= 95) 获得(御赐金匾);
            break;
        case 事件类型::授予官职:
            获得(初任官凭);
            break;
        case 事件类型::官职晋升:
            if (e.值 >= 18) 获得(一品朝珠);
            break;
        case 事件类型::地方升级:
            if (e.值 >= 3) 获得(万民伞);
            break;
        case 事件类型::晋升爵位:
            获得(诰命文书);
            if (e.值 >= 27) 获得(丹书铁券);
            break;
        case 事件类型::成员成婚:
            if (e.值 == 0) 获得(凤冠霞帔);
            break;
        case 事件类型::子嗣诞生:
            if (e.值 == 4) 获得(长命金锁);
            break;
        case 事件类型::家族继承:
            获得(传家玉佩);
            break;
        case 事件类型::家族升级:
            if (e.值 >= 4) 获得(名门匾额);
            break;
        case 事件类型::商号升级:
            if (e.值 >= 3) 获得(金字招牌);
            break;
        case 事件类型::购置房产:
            if (e.值 == 3) 获得(祖宅地契);
            break;
        case 事件类型::月末:
            if (g.jiaZuData.获取家族存世年份() >= 100) 获得(族谱真本);
            if (g.playerData.获取玩家年龄() >= 100) 获得(御赐鸠杖);
            if (g.playerData.获取玩家官职序号() >= 16 && g.guoJiaData.获取国家皇帝信任值() >= 90)
                获得(御赐如意);
            break;
        default:
            break;
    }
}
