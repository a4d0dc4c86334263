#include "chronicle/NianPuManager.h"

#include <algorithm>
#include <array>

#include "chronicle/ZuPuManager.h"
#include "core/Game.h"
#include "core/Json.h"
#include "core/Text.h"

namespace {

// Months counted from year 0; a calendar pushed past what the chronicle keeps stops at its end.
int32_t 月序(int32_t 年, int32_t 月) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{年} * 12 + 月 - 1, 0, JiaShiData::月序最大));
}
double 年数(int32_t 月序) { return 月序 / 12.0; }

constexpr std::array<std::string_view, 6> 考试名 = {"", "县试", "科试", "乡试", "会试", "殿试"};

// The exported chart, in pixels: a landscape picture that reads on a phone and prints well.
constexpr int32_t 导出宽 = 1200, 导出高 = 800;

}  // namespace

void NianPuManager::构建界面(ui::Node& root) {
    年谱界面 = &root.screen("年谱界面", "年谱");
    年谱界面_图 = &年谱界面->panel("年谱界面_图", ui::Role::Drawing);
    年谱界面->button("年谱_导出", "导出图片", [this] { 年谱_导出(); });
    年谱界面->button("控制年谱界面显示", "返回", [this] { 控制年谱界面显示(); });
}

void NianPuManager::控制年谱界面显示() {
    if (年谱界面->visible()) {
        年谱界面->hide();
        年谱界面_图->setText("");
        return;
    }
    刷新年谱界面UI显示();
    年谱界面->show();
}

void NianPuManager::刷新年谱界面UI显示() {
    g.zuPuManager.同步族谱();  // the bands and marks name people as the tree knows them now
    年谱界面_图->setText(年谱数据());
}

void NianPuManager::年谱_导出() { 年谱界面_图->setText(年谱数据(true)); }

void NianPuManager::月末记录() {
    const auto& p = g.playerData;
    月样属性 s;
    s.月序 = 月序(g.timeData.获取年(), g.timeData.获取月());
    s.铜钱 = p.获取玩家铜钱();
    s.白银 = p.获取玩家白银();
    s.粮食 = p.获取玩家粮食();
    s.土地 = g.nongYeData.获取土地总亩数();
    s.房产 = static_cast<int32_t>(g.fangChanData.房产列表.size());
    s.人口 = g.jiaZuData.获取家族需容纳成员人数();
    s.健康 = p.获取玩家健康值();
    s.心情 = p.获取玩家心情值();
    s.官职 = p.获取玩家官职序号();
    s.爵位 = p.获取玩家爵位序号();
    s.民心 = s.官职 > 0 ? g.guanZhiData.获取官职民心值() : 0;
    s.代 = static_cast<int32_t>(g.jiaZuData.家族世系列表.size()) + 1;
    g.jiaShiData.记录月样(s);
}

void NianPuManager::处理事件(const 游戏事件& e) {
    if (e.类型 == 事件类型::月末) return 月末记录();
    事记属性 m;
    m.月序 = 月序(g.timeData.获取年(), g.timeData.获取月());
    m.类 = static_cast<int32_t>(e.类型);
    m.值 = e.值;
    m.代 = static_cast<int32_t>(g.jiaZuData.家族世系列表.size()) + 1;
    switch (e.类型) {
        case 事件类型::子嗣诞生:
        case 事件类型::成员逝世:
            m.人 = g.zuPuManager.族人序号(e.序号);
            break;
        case 事件类型::成员成婚:
            m.人 = g.zuPuManager.族人序号(e.序号);
            break;
        case 事件类型::家族继承:
            m.人 = g.jiaShiData.当前家主;
            break;
        case 事件类型::玩家逝世:
            m.人 = g.jiaShiData.当前家主;
            break;
        case 事件类型::考试通过:
        case 事件类型::授予官职:
        case 事件类型::官职晋升:
        case 事件类型::辞去官职:
        case 事件类型::罢免官职:
        case 事件类型::晋升爵位:
        case 事件类型::辞去爵位:
            break;
        default:  // a failed examination, a revival: not what a chronicle keeps
            return;
    }
    g.jiaShiData.记录事件(m);
}

std::string NianPuManager::事记名称(const 事记属性& e) const {
    const 族人属性* r = g.jiaShiData.查找族人(e.人);
    const std::string 名 = r ? text::连接(r->姓氏, r->名称) : std::string();
    switch (static_cast<事件类型>(e.类)) {
        case 事件类型::子嗣诞生:
            return text::连接(名, "诞生");
        case 事件类型::成员成婚:
            return text::连接(名, e.值 == 5 ? "出嫁" : "成婚");
        case 事件类型::成员逝世:
        case 事件类型::玩家逝世:
            return text::连接(名, "逝世");
        case 事件类型::家族继承:
            return text::连接(名, "继承家业");
        case 事件类型::考试通过:
            return e.值 >= 1 && e.值 <= 5 ? text::连接("通过", 考试名[static_cast<size_t>(e.值)])
                                          : "通过考试";
        case 事件类型::授予官职:
            return text::连接("授", PlayerData::返回官职名称(e.值));
        case 事件类型::官职晋升:
            return text::连接("升", PlayerData::返回官职名称(e.值));
        case 事件类型::辞去官职:
            return "辞官";
        case 事件类型::罢免官职:
            return "罢官";
        case 事件类型::晋升爵位:
            return text::连接("封", PlayerData::返回爵位名称(e.值));
        case 事件类型::辞去爵位:
            return "辞爵";
        default:
            return {};
    }
}

std::string NianPuManager::家主姓名(int32_t 代) const {
    // The tree knows every head it has seen; the lineage the ones before it began.
    for (const auto& r : g.jiaShiData.族人列表) {
        if (r.家主 && r.世系 == 代) return text::连接(r.姓氏, r.名称);
    }
    const int32_t 世数 = static_cast<int32_t>(g.jiaZuData.家族世系列表.size());
    if (代 >= 1 && 代 <= 世数) return g.jiaZuData.获取家族世系姓名(代);
    return 代 == 世数 + 1 ? g.playerData.获取玩家姓名() : std::string();
}

std::string NianPuManager::年谱数据(bool 导出) {
    const auto& d = g.jiaShiData;
    const auto 样 = d.月样();
    std::string out;
    out.reserve(1024 + 样.size() * 80);
    json::写出 w(out);
    const std::string 标题 = text::连接(g.playerData.获取玩家姓氏(), "氏年谱");
    w.开对象().键("类").串("年谱").键("标题").串(标题);
    w.键("时").开数组();
    for (const auto& s : 样) w.实(年数(s.月序));
    w.闭数组();

    struct 系列 {
        std::string_view 名, 单位, 刻;
        bool 阶;
        int64_t (*取)(const 月样属性&);
    };
    static constexpr 系列 全部[] = {
        {"铜钱", "文", "铜钱", false, [](const 月样属性& s) { return s.铜钱; }},
        {"白银", "两", "白银", false, [](const 月样属性& s) { return s.白银; }},
        {"粮食", "斤", "粮食", false, [](const 月样属性& s) { return s.粮食; }},
        {"田地", "亩", "田地", false, [](const 月样属性& s) { return s.土地; }},
        {"房产", "栋", "房产", true, [](const 月样属性& s) { return int64_t{s.房产}; }},
        {"人口", "人", "人口", true, [](const 月样属性& s) { return int64_t{s.人口}; }},
        {"健康值", "", "百", false, [](const 月样属性& s) { return int64_t{s.健康}; }},
        {"心情值", "", "百", false, [](const 月样属性& s) { return int64_t{s.心情}; }},
        {"民心值", "", "百", false, [](const 月样属性& s) { return int64_t{s.民心}; }},
        {"官职", "", "官职", true, [](const 月样属性& s) { return int64_t{s.官职}; }},
        {"爵位", "", "爵位", true, [](const 月样属性& s) { return int64_t{s.爵位}; }},
    };
    w.键("系").开数组();
    for (const auto& x : 全部) {
        w.开对象().键("名").串(x.名).键("单位").串(x.单位).键("刻").串(x.刻).键("阶").真假(x.阶);
        w.键("值").开数组();
        for (const auto& s : 样) w.数(x.取(s));
        w.闭数组().闭对象();
    }
    w.闭数组();
    w.键("选").开数组().串("铜钱").闭数组();
    // Posts and ranks are steps with names: the axis shows the name of each step.
    w.键("阶名").开对象().键("官职").开数组();
    for (int32_t i = 0; i <= 18; ++i) w.串(PlayerData::返回官职名称(i));
    w.闭数组().键("爵位").开数组();
    for (int32_t i = 0; i <= 27; ++i) w.串(PlayerData::返回爵位名称(i));
    w.闭数组().闭对象();

    // One band per head of the family, so a succession shows where the shading changes.
    w.键("代").开数组();
    for (size_t i = 0; i < 样.size();) {
        size_t j = i;
        while (j + 1 < 样.size() && 样[j + 1].代 == 样[i].代) ++j;
        const int32_t 代 = 样[i].代;
        w.开对象().键("起").实(年数(样[i].月序)).键("止").实(年数(样[j].月序 + 1));
        w.键("名").串(text::连接("第", 代, "代 ", 家主姓名(代))).闭对象();
        i = j + 1;
    }
    w.闭数组();
    w.键("事").开数组();
    for (const auto& e : d.事记列表) {
        const std::string 名 = 事记名称(e);
        if (名.empty()) continue;
        w.开对象().键("时").实(年数(e.月序) + 0.5 / 12).键("年").数(e.月序 / 12).键("月").数(e.月序 % 12 + 1);
        w.键("名").串(名).闭对象();
    }
    w.闭数组();
    w.键("文").开对象();
    w.键("空").串("尚无记载：每月月末记下一笔，完成回合后再来看。");
    w.键("提示").串("点按图表查看当月数值");
    w.键("年").串("年").键("月").串("月").键("大事").串("大事");
    w.闭对象();
    if (导出) {
        w.键("导出").开对象().键("号").数(++导出号).键("式").串("png");
        待交图片 = text::连接(标题, ".png");
        w.键("文件").串(待交图片).键("宽").数(导出宽).键("高").数(导出高).闭对象();
    }
    w.闭对象();
    return out;
}
