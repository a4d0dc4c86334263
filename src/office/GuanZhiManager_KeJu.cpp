// The examinations: question bank, stages, the examination screen and its answers, the skip by video.

#include "office/GuanZhiManager.h"

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "core/RewardManager.h"
#include "core/Text.h"
#include "core/TiShiManager.h"

namespace {

// Ten questions an attempt, ten points each; sixty points pass.
constexpr int32_t 每场题数 = 10;
constexpr int32_t 每题分数 = 10;
constexpr int32_t 及格分数 = 60;
// The answer buttons' letters; an answer operation carries the letter's index.
constexpr std::array<std::string_view, 4> 选项字母 = {"A", "B", "C", "D"};

struct 荣誉项 {
    std::string_view 名称;  // empty: no honour
    std::string_view 介绍;  // follows the era name and the era year
    int32_t 等级 = 0;
    int32_t 传承数 = 0;
    int32_t 价值 = 0;
    bool 永久 = false;
};

constexpr 荣誉项 秀才{"秀才", "年通过县试，荣获秀才。", 2, 1, 0, false};
constexpr 荣誉项 举人{"举人", "年通过乡试，荣获举人。", 2, 1, 0, false};
constexpr 荣誉项 解元{"解元", "年通过乡试，荣获解元。", 2, 1, 0, false};
constexpr 荣誉项 贡士{"贡士", "年通过会试，荣获贡士。", 2, 1, 0, false};
constexpr 荣誉项 会魁{"会魁", "年通过会试，荣获会魁。", 2, 1, 0, false};
constexpr 荣誉项 元魁{"元魁", "年通过会试，荣获元魁。", 2, 1, 0, false};
constexpr 荣誉项 会元{"会元", "年通过会试，荣获会元。", 2, 1, 0, false};
constexpr 荣誉项 同进士出身{"同进士出身", "年通过殿试，获赐同进士出身。", 3, 1, 0, false};
constexpr 荣誉项 进士出身{"进士出身", "年通过殿试，获赐进士出身。", 3, 1, 0, false};
constexpr 荣誉项 进士及第{"进士及第", "年通过殿试，获赐进士及第。", 3, 0, 1000, true};
constexpr 荣誉项 探花{"探花", "年通过殿试，荣获探花。", 3, 0, 1000, true};
constexpr 荣誉项 榜眼{"榜眼", "年通过殿试，荣获榜眼。", 3, 0, 2000, true};
constexpr 荣誉项 状元{"状元", "年通过殿试，荣获状元。", 3, 0, 3000, true};
constexpr 荣誉项 无{};

// What a pass brings, by stage and score band (both ends included): the honours in the order they
// are granted, the result prompt, the post (0: none yet) and the line in the life story.
struct 结果项 {
    int32_t 阶段;
    int32_t 最低分;
    int32_t 最高分;
    荣誉项 荣誉1;
    荣誉项 荣誉2;
    std::string_view 标题;
    std::string_view 提示;  // follows "你以" and the score
    int32_t 官职;
    std::string_view 生平;
};

constexpr std::array<结果项, 13> 结果表 = {{
    {1, 60, 100, 秀才, 无, "县试结果", "分通过了县试，获得了“秀才”荣誉！", 0, "你考上了秀才！"},
    {2, 60, 100, 无, 无, "科试结果", "分通过了科试，获得了正式科举资格！", 0, "你通过了科试！"},
    {3, 60, 89, 举人, 无, "乡试结果", "分通过了乡试，获得了“举人”荣誉！", 0, "你考上了举人！"},
    {3, 90, 100, 举人, 解元, "乡试结果", "分通过了乡试，获得了“解元”荣誉！", 0, "你考上了解元！"},
    {4, 60, 69, 贡士, 无, "会试结果", "分通过了会试，获得了“贡士”荣誉！", 0, "你考上了贡士！"},
    {4, 70, 79, 会魁, 无, "会试结果", "分通过了会试，获得了“会魁”荣誉！", 0, "你考上了会魁！"},
    {4, 80, 89, 元魁, 无, "会试结果", "分通过了会试，获得了“元魁”荣誉！", 0, "你考上了元魁！"},
    {4, 90, 100, 会元, 无, "会试结果", "分通过了会试，获得了“会元”荣誉！", 0, "你考上了会元！"},
    {5, 60, 69, 同进士出身, 无, "殿试结果", "分通过了殿试，获得了“同进士出身”荣誉，同时升为从八品官员！", 3,
     "你通过了殿试！"},
    {5, 70, 79, 进士出身, 无, "殿试结果", "分通过了殿试，获得了“进士出身”荣誉，同时升为正八品官员！", 4,
     "你通过了殿试！"},
    {5, 80, 89, 进士及第, 探花, "殿试结果",
     "分通过了殿试，获得了“进士及第”、“探花”荣誉，同时升为从七品官员！", 5, "你考上了探花！"},
    {5, 90, 94, 进士及第, 榜眼, "殿试结果",
     "分通过了殿试，获得了“进士及第”、“榜眼”荣誉，同时升为正七品官员！", 6, "你考上了榜眼！"},
    {5, 95, 100, 进士及第, 状元, "殿试结果",
     "分通过了殿试，获得了“进士及第”、“状元”荣誉，同时升为从六品官员！", 7, "你考上了状元！"},
}};

const 结果项* 查找结果(int32_t 阶段, int32_t 分数) {
    for (const auto& r : 结果表) {
        if (r.阶段 == 阶段 && 分数 >= r.最低分 && 分数 <= r.最高分) return &r;
    }
    return nullptr;
}

}  // namespace

void GuanZhiManager::构建科举考试界面(ui::Node& root) {
    // No way out but the tenth answer: an attempt is finished once begun.
    科举考试界面 = &root.screen("科举考试界面", "科举考试");
    科举考试_进度显示 = &科举考试界面->label("科举考试_进度显示");
    科举考试_内容显示 = &科举考试界面->label("科举考试_内容显示");
    auto& 选项区 = 科举考试界面->panel("科举考试_选项区", ui::Role::Bar);
    // An answer counts only during an attempt, and only as one of the four letters.
    g.caoZuoTai.登记(
        "科举考试界面_回答",
        [this](const 操作& op) { 科举考试界面_回答(选项字母[static_cast<size_t>(op.参数())]); },
        [this](const 操作& op) {
            return 科举考试中 && op.参数() >= 0 && op.参数() < static_cast<int64_t>(选项字母.size());
        });
    for (size_t i = 0; i < 选项字母.size(); ++i) {
        选项区.button(text::连接("科举考试界面_回答_", 选项字母[i]), 选项字母[i], [this, i] {
            g.caoZuoTai.提交(操作{"科举考试界面_回答", {static_cast<int64_t>(i)}});
        });
    }
}

// --- question bank -------------------------------------------------------------------------------

void GuanZhiManager::游戏初始化题库() {
    科举考题列表.clear();
    科举考题列表副本.clear();
    新增考题(1, "儒家五常为“仁”、“义、“礼”、？、“信”", "尊", "智", "崇", "爱", "B");
    新增考题(2, "东汉末年，刘备称帝，国号为？", "川", "汉", "蜀", "刘", "B");
    新增考题(3, "儒家学派的创始人是？", "孟子", "墨子", "老子", "孔子", "D");
    新增考题(4, "墨家学派的创始人是？", "墨子", "韩非子", "庄子", "孔子", "A");
    新增考题(5, "法家思想的集大成者是？", "老子", "韩非子", "庄子", "墨子", "B");
    新增考题(6, "战国末期，统一六国的是？", "秦国", "楚国", "魏国", "燕国", "A");
    新增考题(7, "明朝一共经历了多少代皇帝？", "24", "12", "16", "14", "C");
    新增考题(8, "科举制度始于哪个朝代？", "清朝", "宋朝", "唐朝", "隋朝", "D");
    新增考题(9, "六部制度始于哪个朝代？", "清朝", "宋朝", "隋朝", "明朝", "C");
    新增考题(10, "九品中正制的倡导者是？", "陈群", "陈登", "陈宫", "曹操", "A");
    新增考题(11, "西汉开国皇帝是？", "刘邦", "刘秀", "刘备", "刘协", "A");
    新增考题(12, "明朝开国皇帝是？", "朱瞻基", "朱由检", "朱棣", "朱元璋", "D");
    新增考题(13, "东汉末年，魏国第一位皇帝是？", "曹冲", "曹操", "曹丕", "曹植", "C");
    新增考题(14, "三国时期，蜀汉铸造的货币是？", "大泉五千", "汉五铢", "魏五铢", "直百五铢", "D");
    新增考题(15, "哪位皇帝设立了军机处？", "康熙皇帝", "雍正皇帝", "乾隆皇帝", "顺治皇帝", "B");
    新增考题(16, "唐太宗是哪位皇帝？", "李世民", "李渊", "李隆基", "李治", "A");
    新增考题(17, "宋太祖是哪位皇帝？", "赵构", "赵光义", "赵匡胤", "赵恒", "C");
    新增考题(18, "长平之战是秦国与哪国的战争？", "魏国", "赵国", "燕国", "楚国", "B");
    新增考题(19, "开元之治是哪位皇帝开创的？", "李隆基", "李世民", "李治", "李渊", "A");
    新增考题(20, "贞观之治是哪位皇帝开创的？", "李治", "李渊", "李世民", "李隆基", "C");
    新增考题(21, "八王之乱发生在哪个时期？", "西汉", "东汉", "西晋", "东晋", "C");
    新增考题(22, "七国之乱发生在哪个时期？", "西汉", "东汉", "西晋", "战国", "A");
    新增考题(23, "推恩令是谁向汉武帝建议的？", "赵高", "诸葛亮", "张骞", "主父偃", "D");
    新增考题(24, "汉武帝是哪位皇帝？", "刘秀", "刘彻", "刘协", "刘邦", "B");
    新增考题(25, "出师表是谁写的？", "刘禅", "诸葛亮", "诸葛瞻", "诸葛瑾", "B");
    新增考题(26, "三国时期，最后灭亡的是哪个国家？", "魏国", "蜀国", "汉国", "吴国", "D");
    新增考题(27, "土木堡之变哪位皇帝被俘？", "朱祁钰", "朱祁镇", "朱元璋", "朱由检", "B");
    新增考题(28, "现存最早的兵书是？", "孙子兵法", "孙膑兵法", "孟德新书", "三十六计", "A");
    新增考题(29, "资治通鉴是谁写的？", "司马懿", "司马光", "司马迁", "司马炎", "B");
    新增考题(30, "史记是谁写的？", "司马懿", "司马光", "司马迁", "司马炎", "C");
    新增考题(31, "三分归晋的晋是哪个朝代？", "西晋", "东晋", "南晋", "北晋", "A");
    新增考题(32, "东汉末年，华雄是被谁斩杀的？", "关羽", "吕布", "孙坚", "曹操", "C");
}

void GuanZhiManager::新增考题(int32_t 序号, std::string_view 题目, std::string_view 答案A,
                              std::string_view 答案B, std::string_view 答案C, std::string_view 答案D,
                              std::string_view 正确答案) {
    科举考题属性 q;
    q.序号 = 序号;
    q.内容 = text::连接(题目, "\r\nA：", 答案A, "\r\nB：", 答案B, "\r\nC：", 答案C, "\r\nD：", 答案D);
    q.答案 = 正确答案;
    科举考题列表.push_back(std::move(q));
}

std::string_view GuanZhiManager::获取科举考题题目(int32_t 序号) const {
    for (const auto& q : 科举考题列表) {
        if (q.序号 == 序号) return q.内容;
    }
    return {};
}

std::string_view GuanZhiManager::获取科举考题答案(int32_t 序号) const {
    for (const auto& q : 科举考题列表) {
        if (q.序号 == 序号) return q.答案;
    }
    return {};
}

// --- stages --------------------------------------------------------------------------------------

std::string_view GuanZhiManager::返回科举阶段名称(int32_t 阶段序号) {
    switch (阶段序号) {
        case 1:
            return "县试";
        case 2:
            return "科试";
        case 3:
            return "乡试";
        case 4:
            return "会试";
        case 5:
            return "殿试";
        default:
            return {};
    }
}

int32_t GuanZhiManager::获取科举考试月份(int32_t 阶段序号) {
    switch (阶段序号) {
        case 3:
            return 8;
        case 4:
            return 2;
        case 5:
            return 4;
        default:
            return 0;
    }
}

// The metropolitan and palace examinations are held in the capital, place 1.
int32_t GuanZhiManager::获取考试地点序号(int32_t 考试阶段序号) { return 考试阶段序号 > 3 ? 1 : 0; }

std::string GuanZhiManager::返回科举考试月份名称(int32_t 月份) {
    if (月份 == 0) return "<color=blue>每月</color>";
    return text::连接(text::蓝开, 月份, "</color>月");
}

std::string_view GuanZhiManager::返回科举考试地方名称(int32_t 阶段序号) const {
    int32_t 地点 = 获取考试地点序号(阶段序号);
    if (地点 == 0) return "无要求";
    return g.diFangData.获取地方名称(地点);
}

bool GuanZhiManager::获取当前月份可否科举() const {
    int32_t 阶段 = g.playerData.获取科举阶段序号();
    if (阶段 == 1 || 阶段 == 2) return true;
    if (阶段 >= 3 && 阶段 <= 5) return g.timeData.获取月() == 获取科举考试月份(阶段);
    return false;
}

// --- one attempt ---------------------------------------------------------------------------------

bool GuanZhiManager::参加考试检查() const {
    const auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    if (!p.获取可否当官状态()) return ui.弹出提示("您此生已永不录用！"), false;
    if (!获取当前月份可否科举()) return ui.弹出提示("当前月份并未开考！"), false;
    if (!p.获取科举考试状态()) return ui.弹出提示("您已经考过了，请下次再来！"), false;
    const int32_t 阶段 = p.获取科举阶段序号();
    if (阶段 < 4 || p.获取玩家位置序号() == 获取考试地点序号(阶段)) return true;
    return ui.弹出提示("请前往规定地方进行考试！"), false;
}

void GuanZhiManager::科举界面_参加考试() { 初始化考试(); }

void GuanZhiManager::初始化考试() {
    科举考试中 = true;
    科举考题列表副本.clear();
    科举考试_题目数据序号 = 0;
    科举考试_考试分数 = 0;
    科举考试_当前题目序号 = 0;
    科举考题列表副本 = 科举考题列表;
    科举考试界面->show();
    获取新考题();
    刷新科举考试界面UI显示();
    g.gameUIManager.弹出提示("考试开始！");
}

void GuanZhiManager::获取新考题() {
    科举考试_当前题目序号 += 1;
    // The question stays in the copy until it is answered, so it cannot come up twice in one attempt.
    int32_t 下标 = g.services.random.range32(0, static_cast<int32_t>(科举考题列表副本.size()));
    科举考试_题目数据序号 = 科举考题列表副本[下标].序号;
}

void GuanZhiManager::刷新科举考试界面UI显示() {
    科举考试_进度显示->setText(text::连接(返回科举阶段名称(g.playerData.获取科举阶段序号()),
                                          "　第<color=blue>", 科举考试_当前题目序号,
                                          "</color>题（共<color=blue>", 每场题数, "</color>题）"));
    科举考试_内容显示->setText(text::连接("题目：", 获取科举考题题目(科举考试_题目数据序号)));
}

void GuanZhiManager::科举考试界面_回答(std::string_view 内容) {
    for (auto it = 科举考题列表副本.begin(); it != 科举考题列表副本.end(); ++it) {
        if (it->序号 == 科举考试_题目数据序号) {
            科举考题列表副本.erase(it);
            break;
        }
    }
    if (内容 == 获取科举考题答案(科举考试_题目数据序号)) 科举考试_考试分数 += 每题分数;
    if (科举考试_当前题目序号 >= 每场题数) return 科举考试结算逻辑();
    获取新考题();
    刷新科举考试界面UI显示();
}

void GuanZhiManager::科举考试结算逻辑() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    科举考试中 = false;
    科举考试界面->hide();
    官职界面->hide();
    p.设置科举考试状态(false);
    ui.弹出提示("考试结束！");

    const int32_t 分数 = 科举考试_考试分数;
    if (分数 < 及格分数) {
        ui.系统提示("考试结果", text::连接("你落榜了！(", 分数, "分)"));
        p.新增生平("你落榜了！");
        g.events.发生(事件类型::考试落榜, p.获取科举阶段序号(), 0, 分数);
        return;
    }
    const 结果项* r = 查找结果(p.获取科举阶段序号(), 分数);
    if (!r) return;
    for (const 荣誉项* h : {&r->荣誉1, &r->荣誉2}) {
        if (h->名称.empty()) continue;
        std::string 介绍 = text::连接(g.timeData.获取年号(), g.timeData.获取纪年(), h->介绍);
        g.rongYuData.新增荣誉(h->名称, 介绍, h->等级, h->传承数, h->价值, h->永久);
    }
    ui.系统提示(r->标题, text::连接("你以", 分数, r->提示));
    if (r->官职 > 0) p.初始化官职数据(r->官职);
    p.新增生平(r->生平);
    const int32_t 阶段 = p.获取科举阶段序号();
    p.设置科举阶段序号(阶段 + 1);
    g.events.发生(事件类型::考试通过, 阶段, 0, 分数);
    if (r->官职 > 0) g.events.发生(事件类型::授予官职, r->官职);
}

// --- the skip by rewarded video ------------------------------------------------------------------

void GuanZhiManager::科举界面_跳过考试() {
    if (!g.playerData.获取可否当官状态()) return g.gameUIManager.弹出提示("您此生已永不录用！");
    // Asking changes nothing; the video watched to its end grants the post.
    g.tiShiManager.打开提示("您确定要通过观看广告跳过考试直接升为从九品吗？",
                            [this] { g.rewardManager.播放广告(操作{"科举界面_跳过考试奖励"}); });
}

void GuanZhiManager::科举界面_跳过考试逻辑() {
    // The office screen closes first: the appointment below makes its no-office page stale.
    if (官职界面->visible()) 控制官职界面显示();
    g.playerData.初始化官职数据(1);
    g.gameUIManager.弹出提示("您跳过了考试！");
    g.events.发生(事件类型::授予官职, 1);
}

void GuanZhiManager::判断科举考试状态重置逻辑() { g.playerData.设置科举考试状态(true); }
