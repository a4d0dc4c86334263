#include "achievements/ChengJiuManager.h"

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/Text.h"
#include "family/QinShu.h"

namespace {
constexpr int32_t 地方总数 = 18;
constexpr uint32_t 全部地方 = (uint32_t{1} << (地方总数 + 1)) - 2;
using 亲属::父, 亲属::母, 亲属::子, 亲属::女;
}  // namespace

using enum 成就编号;

void ChengJiuManager::构建界面(ui::Node& root) {
    成就界面 = &root.screen("成就界面", "人生成就");
    成就界面_统计显示 = &成就界面->label("成就界面_统计显示");
    成就列表父物体 = &成就界面->list("成就列表父物体");
    成就信息条预制体 = &成就界面->templ("成就信息条预制体", ui::Role::Row);
    成就信息条预制体->label("成就信息条_名称");
    成就信息条预制体->label("成就信息条_说明");
    成就信息条预制体->label("成就信息条_状态");
    成就界面->button("控制成就界面显示", "关闭", [this] { 控制成就界面显示(); });
}

void ChengJiuManager::构建模板(ui::Node& 画布) {
    成就提示预制体 = &画布.templ("成就提示预制体", ui::Role::Toast);
    成就提示预制体->label("成就提示_内容");
}

void ChengJiuManager::启动() {
    读入档案();
    g.events.订阅([this](const 游戏事件& e) { 事件判定(e); });
}

// --- the screen ----------------------------------------------------------------------------------

void ChengJiuManager::控制成就界面显示() {
    if (成就界面->visible()) {
        成就界面->hide();
        销毁成就列表();
        return;
    }
    生成成就列表();
    成就界面->show();
}

void ChengJiuManager::生成成就列表() {
    销毁成就列表();
    const auto 表 = 成就表();
    size_t 达成 = 0;
    for (const auto& c : 表) {
        const 获得记录* r = d.查找(static_cast<int32_t>(c.编号));
        auto& row = g.tree.instantiate(*成就信息条预制体, *成就列表父物体);
        row.setRowId(static_cast<int32_t>(c.编号));
        if (r) {
            ++达成;
            row.child(0).setText(text::连接("【", c.分组, "】", text::蓝(c.名称)));
            row.child(1).setText(c.说明);
            row.child(2).setText(text::连接("<color=green>已达成</color>　", 获得记录表::日期文本(*r), "　",
                                            text::蓝(r->人物)));
        } else if (c.隐藏) {
            row.child(0).setText(text::连接("<color=grey>【", c.分组, "】？？？</color>"));
            row.child(1).setText("<color=grey>？？？</color>");
            row.child(2).setText("<color=grey>未达成</color>");
        } else {
            row.child(0).setText(text::连接("<color=grey>【", c.分组, "】", c.名称, "</color>"));
            row.child(1).setText(text::连接("<color=grey>", c.说明, "</color>"));
            row.child(2).setText("<color=grey>未达成</color>");
        }
    }
    成就界面_统计显示->setText(text::连接("已达成 ", text::蓝(达成), "/", 表.size()));
}

void ChengJiuManager::销毁成就列表() { g.tree.destroyChildren(*成就列表父物体); }

// --- notices -------------------------------------------------------------------------------------

void ChengJiuManager::稍后提示(std::string 提示, std::string 日志) {
    待提示.emplace_back(std::move(提示), std::move(日志));
}

void ChengJiuManager::每帧逻辑() {
    if (待提示.empty()) return;
    auto 本帧 = std::move(待提示);
    待提示.clear();
    for (auto& [提示, 日志] : 本帧) {
        auto& notice = g.tree.instantiate(*成就提示预制体, *g.gameUIManager.系统画布);
        notice.child(0).setText(提示);
        notice.setAnimated(true);
        g.tree.destroyAfter(notice, 2000);
        if (!日志.empty()) g.gameUIManager.新增日志(日志);
    }
}

// --- the profile ---------------------------------------------------------------------------------

void ChengJiuManager::读入档案() {
    auto bytes = g.services.storage.read(ChengJiuData::档案路径);
    if (!bytes) return d.清空();
    switch (d.读取(*bytes)) {
        case persistence::附属结果::已读:
            break;
        case persistence::附属结果::损坏:
            // A damaged profile starts empty; the file itself is only replaced by the next achievement.
            g.gameUIManager.弹出提示("成就记录文件已损坏，已重新记录。");
            break;
        case persistence::附属结果::较新:
            // A later game's achievements are kept aside before this game writes a profile of its
            // own, so going back to that game loses none of them. Once kept, the profile is this
            // game's, and the player hears of it this once.
            if (persistence::另存较新文件(g.services.storage, ChengJiuData::档案路径, *bytes)) {
                g.gameUIManager.弹出提示("成就记录由较新版本的游戏写入，已另存，本版本从头记录。");
            } else {
                不写档案 = true;
                g.gameUIManager.弹出提示("成就记录由较新版本的游戏写入，另存失败，本次达成的成就不会保存。");
            }
            break;
    }
}

void ChengJiuManager::写出档案() {
    // A later game's profile that could not be kept aside is never written over.
    if (不写档案) return;
    auto& storage = g.services.storage;
    const std::string_view 路径 = ChengJiuData::档案路径;
    const std::string_view 目录 = 路径.substr(0, 路径.find('/'));
    if (!storage.exists(目录)) storage.createDirectory(目录);
    if (!storage.writeAtomically(路径, d.写出())) 稍后提示("成就记录保存失败，请检查设备存储空间！", {});
}

bool ChengJiuManager::合并档案(const ChengJiuData& 来) {
    if (!d.合并(来)) return true;
    // A later game's profile that could not be kept aside is never written over, not even to merge.
    if (不写档案) return false;
    auto& storage = g.services.storage;
    const std::string_view 路径 = ChengJiuData::档案路径;
    const std::string_view 目录 = 路径.substr(0, 路径.find('/'));
    if (!storage.exists(目录)) storage.createDirectory(目录);
    return storage.writeAtomically(路径, d.写出());
}

// --- what unlocks what ---------------------------------------------------------------------------

void ChengJiuManager::解锁(成就编号 id) {
    const int32_t n = static_cast<int32_t>(id);
    if (d.查找(n)) return;  // the month's checks ask mostly for what was earned long ago
    const 成就项* c = 查找成就(n);
    if (!c) return;
    d.已达成列表.push_back(获得记录表::此刻(g, n));
    待写出 = true;
    稍后提示(text::连接("达成成就：", c->名称),
             text::连接("成就通知：恭喜您达成成就<color=blue>【", c->名称, "】</color>！", c->说明));
    if (已达成(解元) && 已达成(会元) && 已达成(状元)) 解锁(三元及第);
}

void ChengJiuManager::解锁达到(int32_t 值, std::initializer_list<std::pair<int32_t, 成就编号>> 档次) {
    for (const auto& [门槛, id] : 档次) {
        if (值 >= 门槛) 解锁(id);
    }
}

void ChengJiuManager::子女判定() {
    int32_t 在世子女 = 0;
    for (const auto& m : g.jiaZuData.家族成员列表) {
        if (m.状态 && (m.关系序号 == 子 || m.关系序号 == 女)) ++在世子女;
    }
    解锁达到(在世子女, {{5, 儿女成行}, {10, 十全十美}});
}

void ChengJiuManager::地方判定(uint32_t& 地方, int32_t 序号, 成就编号 全部) {
    if (序号 < 1 || 序号 > 地方总数) return;
    const uint32_t 之前 = 地方;
    地方 |= uint32_t{1} << 序号;
    if (地方 != 之前) 待写出 = true;
    if (地方 == 全部地方) 解锁(全部);
}

void ChengJiuManager::事件判定(const 游戏事件& e) {
    switch (e.类型) {
        case 事件类型::考试通过: {
            constexpr 成就编号 各场[] = {县试及第, 科试过关, 乡试中举, 会试贡士, 殿试进士};
            if (e.值 >= 1 && e.值 <= 5) 解锁(各场[e.值 - 1]);
            if (e.值 == 3 && e.数额 >= 90) 解锁(解元);
            if (e.值 == 4 && e.数额 >= 90) 解锁(会元);
            if (e.值 == 5 && e.数额 >= 95)
                解锁(状元);
            else if (e.值 == 5 && e.数额 >= 90)
                解锁(榜眼);
            else if (e.值 == 5 && e.数额 >= 80)
                解锁(探花);
            if (e.数额 >= 100) 解锁(满分答卷);
            break;
        }
        case 事件类型::考试落榜:
            解锁(名落孙山);
            break;
        case 事件类型::授予官职:
            // The examinations start a career at 从八品 or above; only the sponsor's skip gives 从九品.
            if (e.值 == 1) 解锁(另辟蹊径);
            解锁(初入仕途);
            [[fallthrough]];
        case 事件类型::官职晋升:
            解锁达到(e.值, {{6, 七品知县}, {10, 五品大员}, {14, 封疆大吏}, {16, 位列朝班}, {18, 位极人臣}});
            break;
        case 事件类型::辞去官职:
            解锁(挂冠而去);
            break;
        case 事件类型::罢免官职:
            if (e.值 == 罢免原因::贪腐) 解锁(贪墨败露);
            if (e.值 == 罢免原因::民心) 解锁(民怨沸腾);
            if (e.值 == 罢免原因::朝廷) 解锁(天威难测);
            break;
        case 事件类型::晋升爵位:
            解锁达到(e.值, {{1, 恩荫初授}, {9, 男爵}, {13, 子爵}, {17, 伯爵}, {21, 侯爵}, {27, 一等公爵}});
            break;
        case 事件类型::辞去爵位:
            解锁(辞爵归田);
            break;
        case 事件类型::成员成婚:
            解锁(e.值 == 0 ? 洞房花烛 : 儿女婚嫁);
            break;
        case 事件类型::子嗣诞生:
            if (e.值 == 子) 解锁(喜得麟儿);
            if (e.值 == 女) 解锁(掌上明珠);
            子女判定();
            break;
        case 事件类型::家族继承:
            解锁(薪火相传);
            if (g.jiaZuData.家族世系列表.size() >= 4) 解锁(五世其昌);
            break;
        case 事件类型::家族升级:
            解锁达到(e.值, {{2, 区域强族}, {3, 地方强族}, {4, 名门望族}});
            break;
        case 事件类型::玩家逝世:
            if (e.值 < 30) 解锁(英年早逝);
            break;
        case 事件类型::玩家复活:
            解锁(起死回生);
            break;
        case 事件类型::医馆治愈:
            解锁(妙手回春);
            break;
        case 事件类型::到达地方:
            解锁(初次远行);
            地方判定(d.到访地方, e.值, 踏遍山河);
            break;
        case 事件类型::巡视结束:
            if (e.值 == 巡视结果::圆满) 解锁(巡按一方);
            if (e.值 == 巡视结果::捉拿) 解锁(明察秋毫);
            break;
        case 事件类型::购置房产:
            if (e.值 == 1) 解锁(安身立命);
            if (e.值 == 2) 解锁(宽宅大院);
            if (e.值 == 3) 解锁(雕梁画栋);
            break;
        case 事件类型::商号升级:
            if (e.值 >= 3) 解锁(商号兴隆);
            break;
        case 事件类型::商号出货:
            解锁(开张大吉);
            地方判定(d.出货地方, e.值, 货通天下);
            break;
        case 事件类型::地方升级:
            解锁达到(e.值, {{2, 地方兴旺}, {3, 大邑之治}});
            break;
        case 事件类型::家族断粮:
            解锁(饥肠辘辘);
            if (g.playerData.获取玩家铜钱() >= 10000) 解锁(守财挨饿);
            break;
        case 事件类型::月末:
            月末判定();
            break;
        default:
            break;
    }
    if (待写出) {
        待写出 = false;
        写出档案();
    }
}

// What the player holds and has become, looked at once a month in play (never on a load).
void ChengJiuManager::月末判定() {
    const auto& p = g.playerData;
    const int64_t 铜钱 = p.获取玩家铜钱();
    if (铜钱 >= 10'000) 解锁(小有积蓄);
    if (铜钱 >= 1'000'000) 解锁(殷实人家);
    if (铜钱 >= 10'000'000) 解锁(家财万贯);
    if (p.获取玩家白银() >= 1'000) 解锁(白银千两);
    if (p.获取玩家白银() >= 100'000) 解锁(富甲一方);
    const int64_t 亩数 = g.nongYeData.获取土地总亩数();
    if (亩数 >= 100) 解锁(良田百亩);
    if (亩数 >= 1'000) 解锁(阡陌纵横);
    解锁达到(p.获取玩家年龄(), {{70, 年逾古稀}, {100, 期颐之寿}});
    if (g.jiaZuData.获取家族存世年份() >= 100) 解锁(百年世家);
    if (p.获取玩家官职序号() >= 16 && g.guoJiaData.获取国家皇帝信任值() >= 90) 解锁(圣眷正隆);

    bool 有父母 = false, 有子女 = false;
    for (const auto& m : g.jiaZuData.家族成员列表) {
        if (!m.状态) continue;
        有父母 = 有父母 || m.关系序号 == 父 || m.关系序号 == 母;
        有子女 = 有子女 || m.关系序号 == 子 || m.关系序号 == 女;
    }
    if (有父母 && 有子女) 解锁(三代同堂);
    子女判定();
    // Where the player lives counts as reached, the birthplace among them.
    地方判定(d.到访地方, p.获取玩家位置序号(), 踏遍山河);
}
