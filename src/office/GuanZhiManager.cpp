#include "office/GuanZhiManager.h"

#include <array>
#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace {

// Ten questions an attempt, ten points each; sixty points pass.
constexpr int32_t 每场题数 = 10;
constexpr int32_t 每题分数 = 10;
constexpr int32_t 及格分数 = 60;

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

// What a tax level takes: silver per inhabitant, grain per mu, and the court's share of it.
struct 税率项 {
    int32_t 白银 = 0;
    int32_t 粮食 = 0;
    float 上缴 = 0;
};

税率项 获取税率(int32_t 赋税等级) {
    switch (赋税等级) {
        case 2:
            return {1, 50, 0.1f};
        case 3:
            return {2, 100, 0.2f};
        case 4:
            return {3, 150, 0.3f};
        default:
            return {};
    }
}

// What a scale upgrade asks of the county: population and farmland, every building level, and the
// treasury silver it costs.
struct 升级条件 {
    int32_t 人口田亩;
    int32_t 建筑等级;
    int64_t 白银;
};

std::optional<升级条件> 获取升级条件(int32_t 地方等级) {
    if (地方等级 == 1) return 升级条件{10000, 5, 500000};
    if (地方等级 == 2) return 升级条件{20000, 10, 1000000};
    return std::nullopt;
}

// The construction drop-down's projects, by index: what each costs and the prompt that asks.
struct 建设项目 {
    int64_t 花费;
    std::string_view 提示;
};

constexpr std::array<建设项目, 5> 建设项目表 = {{
    {50000, "您确定要花费官库白银<color=blue>5万</color>两修建基建吗？"},
    {30000, "您确定要花费官库白银<color=blue>3万</color>两修建学堂吗？"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建集市吗？同时增长商业值<color=blue>2</color>～<color="
     "blue>4</color>点！"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建官库吗？官库白银容量上限+<color=blue>30万</"
     "color>两！"},
    {30000,
     "您确定要花费官库白银<color=blue>3万</color>两修建粮仓吗？粮仓粮食容量上限+<color=blue>30万</"
     "color>斤！"},
}};

const 建设项目* 查找建设项目(int 下标) {
    if (下标 < 1 || 下标 > static_cast<int>(建设项目表.size())) return nullptr;
    return &建设项目表[static_cast<size_t>(下标 - 1)];
}

const std::vector<std::string>& 赋税选项() {
    static const std::vector<std::string> 表 = {"请选择赋税等级", "免税", "低税", "中税", "高税"};
    return 表;
}

const std::vector<std::string>& 建设选项() {
    static const std::vector<std::string> 表 = {"请选择建设项目", "基建", "学堂", "集市", "官库", "粮仓"};
    return 表;
}

const std::vector<std::string>& 政策选项() {
    static const std::vector<std::string> 表 = {"请选择地方政策", "休养生息", "整顿税务", "劝课农桑"};
    return 表;
}

// A rate of a stored amount, in double precision, truncated toward zero; it never leaves int64.
int64_t 按比例(int64_t 数额, double 比例) {
    double r = static_cast<double>(数额) * 比例;
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(r);
}

// The same in single precision, as the court's books keep it.
int64_t 按单精度比例(int64_t 数额, float 比例) {
    float r = static_cast<float>(数额) * 比例;
    if (r >= 9.2e18f) return INT64_MAX;
    if (r <= -9.2e18f) return INT64_MIN;
    return static_cast<int64_t>(r);
}

}  // namespace

void GuanZhiManager::构建界面(ui::Node& root) {
    g.gameUIManager.游戏界面_功能区->button("控制官职界面显示", "官职", [this] { 控制官职界面显示(); });
    构建官职界面(root);
    构建科举考试界面(root);
    构建地方界面(root);
    构建爵位界面(root);
    构建地方巡视界面(root);
}

void GuanZhiManager::构建官职界面(ui::Node& root) {
    官职界面 = &root.screen("官职界面", "官职");

    无官职界面 = &官职界面->panel("无官职界面");
    无官职_内容显示 = &无官职界面->label("无官职_内容显示");
    无官职_说明 = &无官职界面->label("无官职_说明",
                                     "科举共五场，每场十题，每题十分，得六十分即为通过。每月只可应考一次。");
    无官职_考试区 = &无官职界面->panel("无官职_考试区", ui::Role::Bar);
    无官职_考试区->button("科举界面_参加考试", "参加考试", [this] { 科举界面_参加考试(); });
    无官职_考试区->button("科举界面_跳过考试", "跳过考试", [this] { 科举界面_跳过考试(); });
    无官职_永不录用说明 = &无官职界面->label(
        "无官职_永不录用说明",
        "此生已辞官或被罢免，不能再参加科举，也不能再做官。爵位与功勋照旧，可在“爵位”中查看；"
        "子嗣继承家业后可重新应考。");
    无官职_永不录用说明->hide();
    无官职界面->hide();

    有官职界面 = &官职界面->panel("有官职界面");
    有官职_内容显示 = &有官职界面->label("有官职_内容显示");
    // Two rows of four: the long captions stay on one line on a phone.
    auto& 政务 = 有官职界面->panel("有官职_政务区", ui::Role::Bar);
    政务.button("官职界面_处理事务", "处理事务", [this] { 官职界面_处理事务(); });
    政务.button("官职界面_打击贪腐", "打击贪腐", [this] { 官职界面_打击贪腐(); });
    政务.button("控制赋税调整界面显示", "赋税调整", [this] { 控制赋税调整界面显示(); });
    政务.button("控制地方建设界面显示", "地方建设", [this] { 控制地方建设界面显示(); });
    auto& 政务2 = 有官职界面->panel("有官职_政务区2", ui::Role::Bar);
    政务2.button("控制地方捐献界面显示", "地方捐献", [this] { 控制地方捐献界面显示(); });
    政务2.button("控制地方政策界面显示", "地方政策", [this] { 控制地方政策界面显示(); });
    政务2.button("控制朝廷任务界面显示", "朝廷任务", [this] { 控制朝廷任务界面显示(); });
    政务2.button("开启关闭自动处理", "自动处理", [this] { 开启关闭自动处理(); });
    auto& 仕途 = 有官职界面->panel("有官职_仕途区", ui::Role::Bar);
    仕途.button("官职界面_地方巡视", "地方巡视", [this] { 官职界面_地方巡视(); });
    仕途.button("官职界面_晋升", "晋升官职", [this] { 官职界面_晋升(); });
    仕途.button("官职界面_辞官", "辞官", [this] { 官职界面_辞官(); });
    有官职界面->hide();

    // Ranks do not depend on the post, so the way to them is open on both pages.
    官职界面->button("控制爵位界面显示", "爵位", [this] { 控制爵位界面显示(); });
    官职界面->button("控制官职界面显示", "关闭", [this] { 控制官职界面显示(); });
}

void GuanZhiManager::构建爵位界面(ui::Node& root) {
    爵位界面 = &root.screen("爵位界面", "爵位");
    爵位界面_内容显示 = &爵位界面->label("爵位界面_内容显示");
    爵位界面->label("爵位界面_说明",
                    "为官每年正月可得功勋。功勋达到所需即可晋爵，功勋并不消耗；爵位每月发放俸禄，"
                    "辞官后照常领取。辞爵将失去爵位并损失一半功勋。");
    auto& 操作 = 爵位界面->panel("爵位界面_操作区", ui::Role::Bar);
    操作.button("爵位详情界面_晋爵", "晋爵", [this] { 爵位详情界面_晋爵(); });
    操作.button("爵位详情界面_辞爵", "辞爵", [this] { 爵位详情界面_辞爵(); });
    爵位界面->button("控制爵位界面显示", "返回", [this] { 控制爵位界面显示(); });
    爵位界面->hide();
}

void GuanZhiManager::构建科举考试界面(ui::Node& root) {
    // No way out but the tenth answer: an attempt is finished once begun.
    科举考试界面 = &root.screen("科举考试界面", "科举考试");
    科举考试_进度显示 = &科举考试界面->label("科举考试_进度显示");
    科举考试_内容显示 = &科举考试界面->label("科举考试_内容显示");
    auto& 选项区 = 科举考试界面->panel("科举考试_选项区", ui::Role::Bar);
    for (std::string_view 选项 : {"A", "B", "C", "D"}) {
        选项区.button(text::连接("科举考试界面_回答_", 选项), 选项,
                      [this, 选项] { 科举考试界面_回答(选项); });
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

// --- screens -------------------------------------------------------------------------------------

void GuanZhiManager::控制官职界面显示() {
    无官职界面->hide();
    有官职界面->hide();
    if (官职界面->visible()) {
        官职界面->hide();
        return;
    }
    官职界面->show();
    if (g.playerData.获取玩家官职序号() <= 0) {
        刷新无官职界面UI显示();
        无官职界面->show();
    } else {
        刷新有官职界面UI显示();
        有官职界面->show();
    }
}

void GuanZhiManager::刷新无官职界面UI显示() {
    // After resigning or a dismissal the exam buttons could only refuse; the page says why instead.
    const bool 可应考 = g.playerData.获取可否当官状态();
    无官职_内容显示->setVisible(可应考);
    无官职_说明->setVisible(可应考);
    无官职_考试区->setVisible(可应考);
    无官职_永不录用说明->setVisible(!可应考);
    int32_t 阶段 = g.playerData.获取科举阶段序号();
    无官职_内容显示->setText(
        text::连接("当前阶段：<color=blue>", 返回科举阶段名称(阶段), "</color>\r\n考试月份：",
                   返回科举考试月份名称(获取科举考试月份(阶段)), "\r\n考试地点：<color=blue>",
                   返回科举考试地方名称(阶段), "</color>"));
}

void GuanZhiManager::刷新有官职界面UI显示() {
    const auto& p = g.playerData;
    const auto& c = g.guanZhiData;
    int32_t 官职 = p.获取玩家官职序号();
    有官职_内容显示->setText(text::连接(
        "官职：<color=blue>", PlayerData::返回官职名称(官职), "</color>\r\n官俸：<color=blue>",
        PlayerData::获取官职俸禄(官职), "</color>文\r\n人口：<color=blue>", c.获取官职人口(),
        "</color>人\r\n地方规模：<color=blue>", GuanZhiData::返回官职地方等级名称(c.获取官职地方等级()),
        "</color>\r\n赋税：<color=blue>", GuoJiaData::返回国家赋税等级名称(c.获取官职赋税等级序号()),
        "</color>\r\n民心值：<color=blue>", c.获取官职民心值(), "</color>\r\n农业值：<color=blue>",
        c.获取官职农业值(), "</color>\r\n商业值：<color=blue>", c.获取官职商业值(),
        "</color>\r\n贪腐值：<color=blue>", c.获取官职贪腐值(), "</color>\r\n政绩值：<color=blue>",
        p.获取玩家政绩值(), "</color>\r\n府库储银：<color=blue>", c.获取官职府库储银(),
        "</color>两\r\n府库储粮：<color=blue>", c.获取官职府库储粮(),
        "</color>斤\r\n待处理事件：<color=blue>", c.获取官职待处理事务(),
        "</color>件\r\n自动处理：<color=blue>", PlayerData::返回自动处理状态名称(p.获取自动处理状态()),
        "</color>"));
}

// --- one attempt ---------------------------------------------------------------------------------

void GuanZhiManager::科举界面_参加考试() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    if (!p.获取可否当官状态()) return ui.弹出提示("您此生已永不录用！");
    if (!获取当前月份可否科举()) return ui.弹出提示("当前月份并未开考！");
    if (!p.获取科举考试状态()) return ui.弹出提示("您已经考过了，请下次再来！");
    int32_t 阶段 = p.获取科举阶段序号();
    if (阶段 < 4 || p.获取玩家位置序号() == 获取考试地点序号(阶段)) return 初始化考试();
    ui.弹出提示("请前往规定地方进行考试！");
}

void GuanZhiManager::初始化考试() {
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
    g.tiShiManager.打开提示("您确定要通过观看广告跳过考试直接升为从九品吗？",
                            [this] { 科举界面_跳过考试逻辑(); });
}

void GuanZhiManager::科举界面_跳过考试逻辑() { g.rewardManager.SetID(11); }

void GuanZhiManager::判断科举考试状态重置逻辑() { g.playerData.设置科举考试状态(true); }

// --- the county's sheets -------------------------------------------------------------------------

void GuanZhiManager::构建地方界面(ui::Node& root) {
    赋税调整界面 = &root.screen("赋税调整界面", "赋税调整");
    赋税调整界面_内容显示 = &赋税调整界面->label("赋税调整界面_内容显示");
    赋税调整界面->label("赋税调整界面_说明",
                        "每年正月按地方赋税征收钱粮。赋税越高，收入越多；高税令民心大降。");
    赋税调整选择框 = &赋税调整界面->dropdown("赋税调整选择框", 赋税选项());
    赋税调整界面->button("赋税调整_调整", "调整", [this] { 赋税调整_调整(); });
    赋税调整界面->button("控制赋税调整界面显示", "返回", [this] { 控制赋税调整界面显示(); });

    地方建设界面 = &root.screen("地方建设界面", "地方建设");
    地方建设界面_信息显示 = &地方建设界面->label("地方建设界面_信息显示");
    地方建设选择框 = &地方建设界面->dropdown("地方建设选择框", 建设选项());
    地方建设界面->button("地方建设_建设", "修建", [this] { 地方建设_建设(); });
    地方建设界面->button("地方建设_开垦", "开垦农田", [this] { 地方建设_开垦(); });
    地方建设界面->button("地方建设_升级", "升级规模", [this] { 地方建设_升级(); });
    地方建设界面->button("控制地方建设界面显示", "返回", [this] { 控制地方建设界面显示(); });

    地方捐献界面 = &root.screen("地方捐献界面", "地方捐献");
    地方捐献界面->label("地方捐献界面_说明", "以私人白银捐入官库，每捐十两得政绩值一点。");
    地方捐献输入框 = &地方捐献界面->input("地方捐献输入框", ui::Digits, "白银数额(两)");
    地方捐献界面->button("地方捐献_捐献", "捐献", [this] { 地方捐献_捐献(); });
    地方捐献界面->button("控制地方捐献界面显示", "返回", [this] { 控制地方捐献界面显示(); });

    地方政策界面 = &root.screen("地方政策界面", "地方政策");
    地方政策界面_内容显示 = &地方政策界面->label("地方政策界面_内容显示");
    地方政策界面->label("地方政策界面_说明",
                        "休养生息：每年正月人口增长千分之八。\r\n整顿税务：每年正月所征钱粮多收百分之二。\r\n"
                        "劝课农桑：每年正月农田增长百分之二。");
    地方政策选择框 = &地方政策界面->dropdown("地方政策选择框", 政策选项());
    地方政策界面->button("地方政策界面_调整", "调整", [this] { 地方政策界面_调整(); });
    地方政策界面->button("控制地方政策界面显示", "返回", [this] { 控制地方政策界面显示(); });

    朝廷任务界面 = &root.screen("朝廷任务界面", "朝廷任务");
    朝廷任务界面_内容显示 = &朝廷任务界面->label("朝廷任务界面_内容显示");
    朝廷任务界面->label("朝廷任务界面_说明",
                        "朝廷每年正月核定赋税任务，以官库白银、粮仓粮食上缴；逾期未缴者政绩受罚。");
    朝廷任务输入框 = &朝廷任务界面->input("朝廷任务输入框", ui::Digits, "上缴数额");
    朝廷任务界面->button("朝廷任务界面_上缴白银", "上缴白银", [this] { 朝廷任务界面_上缴白银(); });
    朝廷任务界面->button("朝廷任务界面_上缴粮食", "上缴粮食", [this] { 朝廷任务界面_上缴粮食(); });
    朝廷任务界面->button("朝廷任务_一键上缴", "一键上缴", [this] { 朝廷任务_一键上缴(); });
    朝廷任务界面->button("控制朝廷任务界面显示", "返回", [this] { 控制朝廷任务界面显示(); });

    for (ui::Node* 界面 : {赋税调整界面, 地方建设界面, 地方捐献界面, 地方政策界面, 朝廷任务界面})
        界面->hide();
}

bool GuanZhiManager::在任() const { return g.playerData.获取玩家官职序号() > 0; }

void GuanZhiManager::切换地方界面(ui::Node& 界面, void (GuanZhiManager::*刷新)()) {
    if (界面.visible()) {
        界面.hide();
        刷新有官职界面UI显示();
        return;
    }
    if (刷新) (this->*刷新)();
    界面.show();
}

// --- the county, month by month ------------------------------------------------------------------

void GuanZhiManager::官职地方人口增长逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职人口(num::饱和加(c.获取官职人口(), g.services.random.range32(80, 121)));
}

void GuanZhiManager::官职俸禄发放逻辑() {
    if (!在任()) return;
    g.playerData.增加玩家铜钱(PlayerData::获取官职俸禄(g.playerData.获取玩家官职序号()));
    g.gameUIManager.新增日志("官职通知：您的官职俸禄已发放！");
}

void GuanZhiManager::官职事务积压判断逻辑() {
    // Unhandled affairs simply carry over into the new year; the official is only reminded of them.
    if (g.timeData.获取月() != 1 || !在任()) return;
    int32_t 积压 = g.guanZhiData.获取官职待处理事务();
    if (积压 > 0) g.gameUIManager.新增日志(text::连接("官职通知：去年尚有", 积压, "件地方事务未处理！"));
}

void GuanZhiManager::官职待处理事务发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职待处理事务(num::饱和加(c.获取官职待处理事务(), g.services.random.range32(3, 6)));
}

void GuanZhiManager::官职地方巡视状态重置逻辑() {
    if (g.timeData.获取月() == 1) g.guanZhiData.设置官职可否巡视状态(true);
}

void GuanZhiManager::官职地方公款发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    int64_t 储银 = num::饱和加<int64_t>(c.获取官职府库储银(), c.获取官职人口());
    c.设置官职府库储银(num::饱和加<int64_t>(储银, 60000));
    g.gameUIManager.新增日志("官职通知：今年的朝廷补助白银已发放！");
}

void GuanZhiManager::官职地方赋税征收逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const 税率项 税率 = 获取税率(c.获取官职赋税等级序号());
    // Even a tax-free county pays on its commerce and agriculture.
    const int64_t 白银 = num::饱和加(num::饱和乘<int64_t>(c.获取官职人口(), 税率.白银),
                                     num::饱和乘<int64_t>(c.获取官职商业值(), 50));
    const int64_t 粮食 = num::饱和加(num::饱和乘<int64_t>(c.获取官职农田亩数(), 税率.粮食),
                                     num::饱和乘<int64_t>(c.获取官职农业值(), 500));
    c.设置官职府库储银(num::饱和加(c.获取官职府库储银(), 白银));
    c.设置官职府库储粮(num::饱和加(c.获取官职府库储粮(), 粮食));
    if (c.获取官职地方政策序号() == 2) {
        c.设置官职府库储银(num::饱和加(c.获取官职府库储银(), 按比例(白银, 0.02)));
        c.设置官职府库储粮(num::饱和加(c.获取官职府库储粮(), 按比例(粮食, 0.02)));
    }
    ui.新增日志("官职通知：今年的赋税已征收完成！");

    switch (c.获取官职赋税等级序号()) {
        case 4:
            c.设置官职民心值(num::饱和减(c.获取官职民心值(), 30));
            ui.新增日志("官职通知：由于官府赋税过高，民心大幅降低！");
            break;
        case 2:
            c.设置官职民心值(num::饱和加(c.获取官职民心值(), 2));
            break;
        case 1:
            c.设置官职民心值(num::饱和加(c.获取官职民心值(), 5));
            break;
        default:
            break;
    }
    if (c.获取官职民心值() > 100) c.设置官职民心值(100);
    if (c.获取官职民心值() < 0) c.设置官职民心值(0);
}

void GuanZhiManager::官职地方储备溢出逻辑() {
    // What does not fit goes to the court's treasury: it is gone from the county and counts for nothing.
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const int64_t 银上限 = GuanZhiData::获取官职官库白银上限(c.获取官职官库等级());
    if (c.获取官职府库储银() > 银上限) {
        c.设置官职府库储银(银上限);
        ui.新增日志(
            "官职通知：由于官库容量不足，无法储备更多的白银，溢出的白银已运至朝廷国库，请您及时修建官库！");
    }
    const int64_t 粮上限 = GuanZhiData::获取官职粮仓粮食上限(c.获取官职粮仓等级());
    if (c.获取官职府库储粮() > 粮上限) {
        c.设置官职府库储粮(粮上限);
        ui.新增日志(
            "官职通知：由于粮仓容量不足，无法储备更多的粮食，溢出的粮食已运至朝廷国库，请您及时修建粮仓！");
    }
}

void GuanZhiManager::官职朝廷任务核税逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& c = g.guanZhiData;
    auto& p = g.playerData;
    // Last year's quota not paid in full costs a tenth of the performance points; little is left of few.
    if (c.获取官职待上缴白银() > 0 || c.获取官职待上缴粮食() > 0) {
        int32_t 政绩 = p.获取玩家政绩值();
        政绩 = num::饱和减(政绩, static_cast<int32_t>(static_cast<float>(政绩) * 0.1f));
        if (政绩 <= 20) 政绩 = 0;
        p.设置玩家政绩值(政绩);
    }
    // The court reckons on the national level, whatever the county itself levies.
    const 税率项 税率 = 获取税率(g.guoJiaData.获取国家赋税等级序号());
    const int64_t 白银 = 按单精度比例(num::饱和乘<int64_t>(c.获取官职人口(), 税率.白银), 税率.上缴);
    const int64_t 粮食 = 按单精度比例(num::饱和乘<int64_t>(c.获取官职农田亩数(), 税率.粮食), 税率.上缴);
    c.设置官职待上缴白银(num::饱和加(c.获取官职待上缴白银(), 白银));
    c.设置官职待上缴粮食(num::饱和加(c.获取官职待上缴粮食(), 粮食));
    g.gameUIManager.新增日志("官职通知：今年赋税任务已发放，请及时上缴！");
}

void GuanZhiManager::官职地方政策效果逻辑() {
    if (g.timeData.获取月() != 1) return;
    auto& c = g.guanZhiData;
    switch (c.获取官职地方政策序号()) {
        case 1:
            c.设置官职人口(num::饱和加(c.获取官职人口(),
                                       static_cast<int32_t>(static_cast<double>(c.获取官职人口()) * 0.008)));
            break;
        case 3:
            c.设置官职农田亩数(
                num::饱和加(c.获取官职农田亩数(),
                            static_cast<int32_t>(static_cast<double>(c.获取官职农田亩数()) * 0.02)));
            break;
        default:
            break;
    }
}

void GuanZhiManager::官职功勋值发放逻辑() {
    if (g.timeData.获取月() != 1 || !在任()) return;
    auto& p = g.playerData;
    // A larger county earns more merit: the bounds of the draw by scale.
    int32_t 低 = 0;
    int32_t 高 = 0;
    switch (g.guanZhiData.获取官职地方等级()) {
        case 1:
            低 = 3;
            高 = 6;
            break;
        case 2:
            低 = 6;
            高 = 10;
            break;
        case 3:
            低 = 10;
            高 = 15;
            break;
        default:
            break;
    }
    const int32_t 官职 = p.获取玩家官职序号();
    const int32_t 功勋 = g.services.random.range32(num::饱和加(官职, 低 + 5), num::饱和加(官职, 高 + 8));
    p.设置玩家功勋值(num::饱和加(p.获取玩家功勋值(), 功勋));
}

void GuanZhiManager::官职自动处理任务判断逻辑() {
    auto& p = g.playerData;
    auto& c = g.guanZhiData;
    if (!在任()) {
        if (p.获取自动处理状态()) p.设置自动处理状态(false);
        return;
    }
    if (!p.获取自动处理状态() || c.获取官职待处理事务() <= 0) return;
    const int32_t 每件 = g.services.random.range32(8, 13);
    const int32_t 政绩 = num::饱和乘(c.获取官职待处理事务(), 每件);
    c.设置官职待处理事务(0);
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 政绩));
    g.gameUIManager.新增日志(text::连接("官职通知：自动处理完成，政绩值+<color=blue>", 政绩, "</color>点！"));
}

void GuanZhiManager::官职地方数值上限判断逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    if (c.获取官职农业值() > 300) c.设置官职农业值(300);
    if (c.获取官职商业值() > 300) c.设置官职商业值(300);
    if (c.获取官职民心值() > 100) c.设置官职民心值(100);
    if (c.获取官职贪腐值() > 100) c.设置官职贪腐值(100);
}

void GuanZhiManager::官职贪腐值增长逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    c.设置官职贪腐值(num::饱和加(c.获取官职贪腐值(), g.services.random.range32(1, 3)));
}

void GuanZhiManager::官职贪腐值判断逻辑() {
    if (!在任()) return;
    auto& c = g.guanZhiData;
    if (c.获取官职贪腐值() < 60) return;
    c.设置官职府库储银(num::饱和减(c.获取官职府库储银(), 按单精度比例(c.获取官职府库储银(), 0.1f)));
    c.设置官职府库储粮(num::饱和减(c.获取官职府库储粮(), 按单精度比例(c.获取官职府库储粮(), 0.1f)));
    g.gameUIManager.新增日志("官职通知：由于地方贪腐值过高，部分钱粮不翼而飞。");
}

// --- affairs and corruption ----------------------------------------------------------------------

void GuanZhiManager::官职界面_处理事务() {
    auto& c = g.guanZhiData;
    auto& p = g.playerData;
    if (c.获取官职待处理事务() <= 0) return g.gameUIManager.弹出提示("没有待处理的事件！");
    c.设置官职待处理事务(c.获取官职待处理事务() - 1);
    g.gameUIManager.弹出提示("处理完成！");
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), g.services.random.range32(8, 13)));
    刷新有官职界面UI显示();
}

void GuanZhiManager::官职界面_打击贪腐() {
    g.tiShiManager.打开提示("您确定要花费官库白银1万两、粮仓粮食20万斤支持打击贪腐吗？",
                            [this] { 官职界面_打击贪腐逻辑(); });
}

void GuanZhiManager::官职界面_打击贪腐逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if (c.获取官职府库储银() <= 9999) return ui.弹出提示("官库白银不足！");
    if (c.获取官职府库储粮() <= 199999) return ui.弹出提示("粮仓粮食不足！");
    if (c.获取官职贪腐值() <= 0) return ui.弹出提示("无需打击贪腐！");
    c.设置官职府库储银(c.获取官职府库储银() - 10000);
    c.设置官职府库储粮(c.获取官职府库储粮() - 200000);
    int32_t 贪腐 = num::饱和减(c.获取官职贪腐值(), g.services.random.range32(13, 21));
    c.设置官职贪腐值(贪腐 <= 0 ? 0 : 贪腐);
    刷新有官职界面UI显示();
    ui.弹出提示("打击贪腐完成！");
}

// --- taxes ---------------------------------------------------------------------------------------

void GuanZhiManager::控制赋税调整界面显示() {
    if (!赋税调整界面->visible()) {
        int32_t 等级 = g.guanZhiData.获取官职赋税等级序号();
        const int 选项数 = static_cast<int>(赋税调整选择框->options().size());
        赋税调整选择框->setSelected(等级 > 0 && 等级 < 选项数 ? 等级 : 0);
    }
    切换地方界面(*赋税调整界面, &GuanZhiManager::刷新赋税调整界面UI显示);
}

void GuanZhiManager::刷新赋税调整界面UI显示() {
    赋税调整界面_内容显示->setText(text::连接(
        "国家赋税\r\n<color=blue>", GuoJiaData::返回国家赋税等级名称(g.guoJiaData.获取国家赋税等级序号()),
        "</color>\r\n地方赋税\r\n<color=blue>",
        GuoJiaData::返回国家赋税等级名称(g.guanZhiData.获取官职赋税等级序号()), "</color>"));
}

void GuanZhiManager::赋税调整_调整() {
    if (赋税调整选择框->selected() == 0) return g.gameUIManager.弹出提示("请选择赋税等级！");
    g.tiShiManager.打开提示("您确定要调整赋税等级吗？", [this] { 赋税调整_调整逻辑(); });
}

void GuanZhiManager::赋税调整_调整逻辑() {
    g.guanZhiData.设置官职赋税等级序号(赋税调整选择框->selected());
    g.gameUIManager.弹出提示("调整完成！");
    刷新赋税调整界面UI显示();
}

// --- construction --------------------------------------------------------------------------------

void GuanZhiManager::控制地方建设界面显示() {
    切换地方界面(*地方建设界面, &GuanZhiManager::刷新地方建设界面UI显示);
}

void GuanZhiManager::刷新地方建设界面UI显示() {
    const auto& c = g.guanZhiData;
    地方建设界面_信息显示->setText(text::连接(
        "地方规模：<color=blue>", GuanZhiData::返回官职地方等级名称(c.获取官职地方等级()),
        "</color>\r\n官库白银：<color=blue>", c.获取官职府库储银(), "</color>两\r\n官库粮食：<color=blue>",
        c.获取官职府库储粮(), "</color>斤\r\n地方基建：<color=blue>", c.获取官职基建等级(),
        "</color>级\r\n地方学堂：<color=blue>", c.获取官职学堂等级(), "</color>所\r\n地方集市：<color=blue>",
        c.获取官职集市等级(), "</color>个\r\n地方农田：<color=blue>", c.获取官职农田亩数(),
        "</color>亩\r\n地方官库：<color=blue>", c.获取官职官库等级(), "</color>级\r\n地方粮仓：<color=blue>",
        c.获取官职粮仓等级(), "</color>级\r\n官库上限：<color=blue>",
        GuanZhiData::获取官职官库白银上限(c.获取官职官库等级()), "</color>两\r\n粮仓上限：<color=blue>",
        GuanZhiData::获取官职粮仓粮食上限(c.获取官职粮仓等级()), "</color>斤"));
}

void GuanZhiManager::地方建设_升级() {
    switch (g.guanZhiData.获取官职地方等级()) {
        case 1:
            return g.tiShiManager.打开提示(
                "您确定要升级至<color=blue>中规模</color>吗？人口需达到<color=blue>1万</"
                "color>、农田需达到<color="
                "blue>1万</color>亩、基建需达到<color=blue>5级</color>、学堂需达到<color=blue>5所</"
                "color>、集市需达"
                "到<color=blue>5个</color>、官库需达到<color=blue>5级</color>、粮仓需达到<color=blue>5级</"
                "color>，"
                "同时需花费官库白银<color=blue>50万</color>两！",
                [this] { 地方建设_升级逻辑(); });
        case 2:
            return g.tiShiManager.打开提示(
                "您确定要升级至<color=blue>大规模</color>吗？人口需达到<color=blue>2万</"
                "color>、农田需达到<color="
                "blue>2万</color>亩、基建需达到<color=blue>10级</color>、学堂需达到<color=blue>10所</"
                "color>、集市"
                "需达到<color=blue>10个</color>、官库需达到<color=blue>10级</"
                "color>、粮仓需达到<color=blue>10级</"
                "color>，同时需花费官库白银<color=blue>100万</color>两！",
                [this] { 地方建设_升级逻辑(); });
        default:
            return g.gameUIManager.弹出提示("地方等级已达到最高！");
    }
}

void GuanZhiManager::地方建设_升级逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const auto 条件 = 获取升级条件(c.获取官职地方等级());
    if (!条件) return;
    if (c.获取官职人口() < 条件->人口田亩) return ui.弹出提示("人口不满足条件！");
    if (c.获取官职农田亩数() < 条件->人口田亩) return ui.弹出提示("农田不满足条件！");
    if (c.获取官职基建等级() < 条件->建筑等级) return ui.弹出提示("基建不满足条件！");
    if (c.获取官职学堂等级() < 条件->建筑等级) return ui.弹出提示("学堂不满足条件！");
    if (c.获取官职集市等级() < 条件->建筑等级) return ui.弹出提示("集市不满足条件！");
    if (c.获取官职官库等级() < 条件->建筑等级) return ui.弹出提示("官库不满足条件！");
    if (c.获取官职粮仓等级() < 条件->建筑等级) return ui.弹出提示("粮仓不满足条件！");
    if (c.获取官职府库储银() < 条件->白银) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 条件->白银);
    c.设置官职地方等级(c.获取官职地方等级() + 1);
    刷新地方建设界面UI显示();
    ui.弹出提示("升级完成！");
    g.events.发生(事件类型::地方升级, c.获取官职地方等级());
}

void GuanZhiManager::地方建设_建设() {
    const 建设项目* 项目 = 查找建设项目(地方建设选择框->selected());
    if (!项目) return g.gameUIManager.弹出提示("请选择地方建设项目！");
    g.tiShiManager.打开提示(项目->提示, [this] { 地方建设_建设逻辑(); });
}

void GuanZhiManager::地方建设_建设逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const int 下标 = 地方建设选择框->selected();
    const 建设项目* 项目 = 查找建设项目(下标);
    if (!项目) return ui.弹出提示("请选择地方建设项目！");
    if (c.获取官职府库储银() < 项目->花费) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 项目->花费);
    switch (下标) {
        case 1:
            c.设置官职基建等级(num::饱和加(c.获取官职基建等级(), 1));
            break;
        case 2:
            c.设置官职学堂等级(num::饱和加(c.获取官职学堂等级(), 1));
            break;
        case 3:
            c.设置官职集市等级(num::饱和加(c.获取官职集市等级(), 1));
            c.设置官职商业值(num::饱和加(c.获取官职商业值(), g.services.random.range32(2, 5)));
            官职地方数值上限判断逻辑();
            break;
        case 4:
            c.设置官职官库等级(num::饱和加(c.获取官职官库等级(), 1));
            break;
        case 5:
            c.设置官职粮仓等级(num::饱和加(c.获取官职粮仓等级(), 1));
            break;
        default:
            break;
    }
    ui.弹出提示("修建完成！");
    刷新地方建设界面UI显示();
}

void GuanZhiManager::地方建设_开垦() {
    g.tiShiManager.打开提示(
        "您确定要花费官库白银<color=blue>2万</color>两开垦农田吗？农田面积+<color=blue>150</"
        "color>～<color=blue>"
        "200</color>亩，同时增长农业值<color=blue>2</color>～<color=blue>4</color>点！",
        [this] { 地方建设_开垦逻辑(); });
}

void GuanZhiManager::地方建设_开垦逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    if (c.获取官职府库储银() <= 19999) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 20000);
    const int32_t 亩数 = g.services.random.range32(150, 201);
    c.设置官职农田亩数(num::饱和加(c.获取官职农田亩数(), 亩数));
    ui.弹出提示(text::连接("开垦完成！农田面积+", 亩数, "亩"));
    c.设置官职农业值(num::饱和加(c.获取官职农业值(), g.services.random.range32(2, 5)));
    刷新地方建设界面UI显示();
    官职地方数值上限判断逻辑();
}

// --- donations -----------------------------------------------------------------------------------

namespace {

// A donation is read as a 32-bit amount: anything else is no amount at all.
std::optional<int32_t> 读取捐献数额(const ui::Node& 输入框) {
    auto n = num::读取数额(输入框.text());
    if (!n || *n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*n);
}

}  // namespace

void GuanZhiManager::控制地方捐献界面显示() { 切换地方界面(*地方捐献界面, nullptr); }

void GuanZhiManager::地方捐献_捐献() {
    const auto 数额 = 读取捐献数额(*地方捐献输入框);
    if (!数额) return g.gameUIManager.弹出提示("请输入白银数额！");
    g.tiShiManager.打开提示(
        text::连接("您确定要捐献<color=blue>", *数额, "</color>两白银吗？您将获得政绩值<color=blue>",
                   *数额 / 10, "</color>点！"),
        [this] { 地方捐献_捐献逻辑(); });
}

void GuanZhiManager::地方捐献_捐献逻辑() {
    const auto 记账 = g.zhangBenData.来源(账目来源::官职捐献);
    auto& p = g.playerData;
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const auto 数额 = 读取捐献数额(*地方捐献输入框);
    if (!数额) return ui.弹出提示("请输入白银数额！");
    if (p.获取玩家白银() < *数额) return ui.弹出提示("您的白银不足！");
    p.扣除玩家白银(*数额);
    p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), *数额 / 10));
    c.设置官职府库储银(num::饱和加<int64_t>(c.获取官职府库储银(), *数额));
    ui.弹出提示(text::连接("捐献完成！政绩值+", *数额 / 10));
}

// --- policy --------------------------------------------------------------------------------------

void GuanZhiManager::控制地方政策界面显示() {
    切换地方界面(*地方政策界面, &GuanZhiManager::刷新地方政策界面UI显示);
}

void GuanZhiManager::刷新地方政策界面UI显示() {
    const auto& 选项 = 地方政策选择框->options();
    const int32_t 政策 = g.guanZhiData.获取官职地方政策序号();
    std::string_view 名称;
    if (政策 >= 0 && 政策 < static_cast<int32_t>(选项.size())) 名称 = 选项[static_cast<size_t>(政策)];
    地方政策界面_内容显示->setText(text::连接("当前政策\r\n<color=blue>", 名称, "</color>"));
}

void GuanZhiManager::地方政策界面_调整() {
    if (地方政策选择框->selected() == 0) return g.gameUIManager.弹出提示("请选择地方政策！");
    g.tiShiManager.打开提示("您确定要调整地方政策吗？", [this] { 地方政策界面_调整逻辑(); });
}

void GuanZhiManager::地方政策界面_调整逻辑() {
    g.guanZhiData.设置官职地方政策序号(地方政策选择框->selected());
    刷新地方政策界面UI显示();
    g.gameUIManager.弹出提示("调整完成！");
}

// --- the court's quota ---------------------------------------------------------------------------

void GuanZhiManager::控制朝廷任务界面显示() {
    切换地方界面(*朝廷任务界面, &GuanZhiManager::刷新朝廷任务界面UI显示);
}

void GuanZhiManager::刷新朝廷任务界面UI显示() {
    const auto& c = g.guanZhiData;
    if (c.获取官职待上缴白银() <= 0 && c.获取官职待上缴粮食() <= 0) {
        朝廷任务界面_内容显示->setText(
            "待上缴白银\r\n<color=blue>0</color>两\r\n待上缴粮食\r\n<color=blue>0</"
            "color>斤\r\n完成状态\r\n<color="
            "blue>已完成</color>");
        return;
    }
    朝廷任务界面_内容显示->setText(text::连接(
        "待上缴白银\r\n<color=blue>", c.获取官职待上缴白银(), "</color>两\r\n待上缴粮食\r\n<color=blue>",
        c.获取官职待上缴粮食(), "</color>斤\r\n完成状态\r\n<color=blue>未完成</color>"));
}

void GuanZhiManager::朝廷任务界面_上缴白银() {
    auto& ui = g.gameUIManager;
    if (g.guanZhiData.获取官职待上缴白银() <= 0) return ui.弹出提示("没有所需上缴的白银！");
    if (!num::读取数额(朝廷任务输入框->text())) return ui.弹出提示("请输入数值！");
    g.tiShiManager.打开提示("您确定要上缴官库白银至国库吗？", [this] { 朝廷任务界面_上缴白银逻辑(); });
}

void GuanZhiManager::朝廷任务界面_上缴白银逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const auto 数额 = num::读取数额(朝廷任务输入框->text());
    if (!数额) return ui.弹出提示("请输入数值！");
    if (c.获取官职待上缴白银() < *数额) return ui.弹出提示("超出所需上缴白银！");
    if (c.获取官职府库储银() < *数额) return ui.弹出提示("官库白银不足！");
    c.设置官职待上缴白银(c.获取官职待上缴白银() - *数额);
    c.设置官职府库储银(c.获取官职府库储银() - *数额);
    ui.弹出提示("上缴完成！");
    刷新朝廷任务界面UI显示();
}

void GuanZhiManager::朝廷任务界面_上缴粮食() {
    auto& ui = g.gameUIManager;
    if (g.guanZhiData.获取官职待上缴粮食() <= 0) return ui.弹出提示("没有所需上缴的粮食！");
    if (!num::读取数额(朝廷任务输入框->text())) return ui.弹出提示("请输入数值！");
    g.tiShiManager.打开提示("您确定要上缴粮仓粮食至国库吗？", [this] { 朝廷任务界面_上缴粮食逻辑(); });
}

void GuanZhiManager::朝廷任务界面_上缴粮食逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const auto 数额 = num::读取数额(朝廷任务输入框->text());
    if (!数额) return ui.弹出提示("请输入数值！");
    if (c.获取官职待上缴粮食() < *数额) return ui.弹出提示("超出所需上缴粮食！");
    if (c.获取官职府库储粮() < *数额) return ui.弹出提示("粮仓粮食不足！");
    c.设置官职待上缴粮食(c.获取官职待上缴粮食() - *数额);
    c.设置官职府库储粮(c.获取官职府库储粮() - *数额);
    ui.弹出提示("上缴完成！");
    刷新朝廷任务界面UI显示();
}

void GuanZhiManager::朝廷任务_一键上缴() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    const int64_t 白银 = c.获取官职待上缴白银();
    const int64_t 粮食 = c.获取官职待上缴粮食();
    if (白银 <= 0 && 粮食 <= 0) return ui.弹出提示("您没有待上缴的白银或粮食！");
    // All or nothing: the court takes no part payment this way.
    if (c.获取官职府库储银() < 白银 || c.获取官职府库储粮() < 粮食)
        return ui.弹出提示("您没有足够的白银或粮食！");
    c.设置官职府库储银(c.获取官职府库储银() - 白银);
    c.设置官职府库储粮(c.获取官职府库储粮() - 粮食);
    c.设置官职待上缴白银(0);
    c.设置官职待上缴粮食(0);
    ui.弹出提示("一键上缴完成！");
    刷新朝廷任务界面UI显示();
}

// --- automatic handling --------------------------------------------------------------------------

void GuanZhiManager::开启关闭自动处理() {
    auto& p = g.playerData;
    if (!p.获取自动处理权限()) {
        g.tiShiManager.打开提示("您当前还没有自动处理权限，您确定要观看广告获取自动处理权限吗？",
                                [this] { 获取自动处理权限逻辑(); });
    } else if (p.获取自动处理状态()) {
        p.设置自动处理状态(false);
        g.gameUIManager.弹出提示("自动处理已关闭！");
    } else {
        p.设置自动处理状态(true);
        g.gameUIManager.弹出提示("自动处理已开启！");
    }
    刷新有官职界面UI显示();
}

void GuanZhiManager::获取自动处理权限逻辑() { g.rewardManager.SetID(13); }

// --- the yearly inspection -----------------------------------------------------------------------

namespace {

constexpr int32_t 巡视最低官职 = 15;
constexpr int64_t 巡视花费 = 10000;
constexpr int32_t 巡视行动点 = 4;
// A find lowers the official's pass rate by this much; two draws of eleven are finds.
constexpr int32_t 发现扣减 = 20;
constexpr int32_t 发现下限 = 9;

}  // namespace

void GuanZhiManager::构建地方巡视界面(ui::Node& root) {
    // No way out but an arrest or the end: the silver is spent once the inspection begins.
    地方巡视界面 = &root.screen("地方巡视界面", "地方巡视");
    地方巡视界面_信息显示 = &地方巡视界面->label("地方巡视界面_信息显示");
    地方巡视界面->label("地方巡视界面_说明",
                        "每巡视一处花费一点行动点。查出不法之事，官员合格率降二十。"
                        "捉拿贪官可得政绩，冤枉清官或放过贪官都会受朝廷问责。");
    auto& 去处 = 地方巡视界面->panel("地方巡视_去处区", ui::Role::Bar);
    去处.button("官职巡视_巡视官府", "巡视官府", [this] { 官职巡视_巡视官府(); });
    去处.button("官职巡视_巡视街市", "巡视街市", [this] { 官职巡视_巡视街市(); });
    去处.button("官职巡视_巡视村庄", "巡视村庄", [this] { 官职巡视_巡视村庄(); });
    去处.button("官职巡视_巡视农田", "巡视农田", [this] { 官职巡视_巡视农田(); });
    auto& 了结 = 地方巡视界面->panel("地方巡视_了结区", ui::Role::Bar);
    了结.button("官职巡视_捉拿官员", "捉拿官员", [this] { 官职巡视_捉拿官员(); });
    了结.button("地方巡视_结束", "结束巡视", [this] { 地方巡视_结束(); });
    地方巡视界面->hide();
}

void GuanZhiManager::官职界面_地方巡视() {
    auto& ui = g.gameUIManager;
    if (!g.guanZhiData.获取官职可否巡视状态()) return ui.弹出提示("每年仅可巡视一次！");
    if (g.playerData.获取玩家官职序号() < 巡视最低官职) return ui.弹出提示("您的官职没有达到从二品！");
    g.tiShiManager.打开提示("您确定要进行地方巡视吗？巡视需花费官库白银*10000两，每年仅可巡视一次！",
                            [this] { 官职界面_地方巡视逻辑(); });
}

void GuanZhiManager::官职界面_地方巡视逻辑() {
    auto& c = g.guanZhiData;
    auto& ui = g.gameUIManager;
    // A second prompt confirmed after the first must not pay twice for the year's one inspection.
    if (!c.获取官职可否巡视状态()) return ui.弹出提示("每年仅可巡视一次！");
    if (c.获取官职府库储银() < 巡视花费) return ui.弹出提示("官库白银不足！");
    c.设置官职府库储银(c.获取官职府库储银() - 巡视花费);
    c.设置官职可否巡视状态(false);
    初始化巡视数据();
    地方巡视界面->show();
    刷新地方巡视界面UI显示();
    ui.弹出提示("开始巡视！");
}

void GuanZhiManager::初始化巡视数据() {
    临时变量_官员姓氏 = g.jiaZuData.返回随机姓氏();
    临时变量_官员品级 = g.services.random.range32(1, 19);
    临时变量_巡视合格率 = 100;
    临时变量_巡视点数 = 巡视行动点;
}

void GuanZhiManager::刷新地方巡视界面UI显示() {
    地方巡视界面_信息显示->setText(text::连接(
        "地方官员：<color=blue>", 临时变量_官员姓氏, "</color>大人\r\n官员品级：<color=blue>",
        PlayerData::返回官职名称(临时变量_官员品级), "</color>\r\n巡视合格率：<color=blue>",
        临时变量_巡视合格率, "</color>%\r\n巡视行动点：<color=blue>", 临时变量_巡视点数, "</color>点"));
}

void GuanZhiManager::巡视(void (SuiJiShiJianManager::*事件)()) {
    if (临时变量_巡视点数 <= 0) return g.gameUIManager.弹出提示("巡视点数不足！");
    临时变量_巡视点数 -= 1;
    if (g.services.random.range32(0, 11) < 发现下限) {
        g.gameUIManager.弹出提示("巡视结果一切正常！");
    } else {
        临时变量_巡视合格率 -= 发现扣减;
        (g.suiJiShiJianManager.*事件)();
    }
    刷新地方巡视界面UI显示();
}

void GuanZhiManager::官职巡视_巡视官府() { 巡视(&SuiJiShiJianManager::事件5_官府查处); }
void GuanZhiManager::官职巡视_巡视街市() { 巡视(&SuiJiShiJianManager::事件6_街市检举); }
void GuanZhiManager::官职巡视_巡视村庄() { 巡视(&SuiJiShiJianManager::事件7_修缮村庄); }
void GuanZhiManager::官职巡视_巡视农田() { 巡视(&SuiJiShiJianManager::事件8_开仓放粮); }

void GuanZhiManager::官职巡视_捉拿官员() {
    g.tiShiManager.打开提示("您确定要捉拿此官员吗？", [this] { 官职巡视_捉拿官员逻辑(); });
}

void GuanZhiManager::官职巡视_捉拿官员逻辑() {
    // Only the open inspection can be settled, and only once.
    if (!地方巡视界面->visible()) return;
    auto& p = g.playerData;
    if (临时变量_巡视合格率 >= 60) {
        g.suiJiShiJianManager.事件2_问责冤案();
    } else if (临时变量_巡视合格率 >= 30) {
        g.suiJiShiJianManager.事件4_巡视通融();
    } else {
        const int32_t 增加 = g.services.random.range32(30, 51);
        p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 增加));
        g.gameUIManager.系统提示(text::连接("捉拿完成，已押送至刑部！政绩值+", 增加));
    }
    地方巡视界面->hide();
    刷新有官职界面UI显示();
    g.events.发生(事件类型::巡视结束, 临时变量_巡视合格率 < 30 ? 巡视结果::捉拿 : 巡视结果::问责);
}

void GuanZhiManager::地方巡视_结束() {
    g.tiShiManager.打开提示("您确定要结束巡视吗？", [this] { 地方巡视_结束逻辑(); });
}

void GuanZhiManager::地方巡视_结束逻辑() {
    if (!地方巡视界面->visible()) return;
    auto& p = g.playerData;
    if (临时变量_巡视合格率 <= 40) {
        g.suiJiShiJianManager.事件3_问责漏查();
    } else {
        p.设置玩家政绩值(num::饱和加(p.获取玩家政绩值(), 10));
        g.gameUIManager.弹出提示("结束巡视！政绩值+10");
    }
    地方巡视界面->hide();
    刷新有官职界面UI显示();
    g.events.发生(事件类型::巡视结束, 临时变量_巡视合格率 <= 40 ? 巡视结果::问责 : 巡视结果::圆满);
}

// --- promotion, resignation and dismissal --------------------------------------------------------

namespace {

constexpr int32_t 最高官职 = 18;
constexpr int32_t 开启朝廷官职 = 16;
constexpr int32_t 最高爵位 = 27;

}  // namespace

void GuanZhiManager::官职界面_晋升() {
    const int32_t 官职 = g.playerData.获取玩家官职序号();
    if (官职 <= 0) return;
    if (官职 >= 最高官职) return g.gameUIManager.弹出提示("您已官至顶级！");
    // The skills asked are those of the present post: four points a grade held.
    const int32_t 目标 = 官职 + 1;
    g.tiShiManager.打开提示(
        text::连接("您确定要晋升官职至<color=blue>", PlayerData::返回官职名称(目标),
                   "</color>吗？政绩值需达到<color=blue>", PlayerData::获取官职升级所需政绩(目标),
                   "</color>点、处世能力需达到<color=blue>", PlayerData::获取官职升级所需处世能力(官职),
                   "</color>点、政治能力需达到<color=blue>", PlayerData::获取官职升级所需政治能力(官职),
                   "</color>点、地方规模需达到<color=blue>",
                   GuanZhiData::返回官职地方等级名称(PlayerData::获取官职升级所需规模序号(目标)),
                   "</color>！"),
        [this] { 官职界面_晋升逻辑(); });
}

void GuanZhiManager::官职界面_晋升逻辑() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    const int32_t 官职 = p.获取玩家官职序号();
    // A second prompt confirmed after the first must not climb past the table.
    if (官职 <= 0) return;
    if (官职 >= 最高官职) return ui.弹出提示("您已官至顶级！");
    const int32_t 目标 = 官职 + 1;
    if (p.获取玩家政绩值() < PlayerData::获取官职升级所需政绩(目标)) return ui.弹出提示("您的政绩值不足！");
    if (g.guanZhiData.获取官职地方等级() < PlayerData::获取官职升级所需规模序号(目标))
        return ui.弹出提示("地方规模未满足条件！");
    if (p.获取玩家处世能力() < PlayerData::获取官职升级所需处世能力(官职))
        return ui.弹出提示("处世能力未满足条件！");
    if (p.获取玩家政治能力() < PlayerData::获取官职升级所需政治能力(官职))
        return ui.弹出提示("政治能力未满足条件！");
    // Performance points are a threshold, not a price; the county stays as it is.
    p.设置玩家官职序号(目标);
    ui.弹出提示("晋升完成！");
    刷新有官职界面UI显示();
    const std::string_view 名称 = PlayerData::返回官职名称(目标);
    ui.新增日志(text::连接("官职通知：您的官职晋升至<color=blue>", 名称, "</color>！"));
    p.新增生平(text::连接("您的官职晋升至<color=blue>", 名称, "</color>！"));
    g.events.发生(事件类型::官职晋升, 目标);
    if (目标 == 开启朝廷官职) {
        g.guoJiaData.设置国家皇帝信任值(60);
        ui.系统提示("您开启了朝廷系统！");
    }
}

void GuanZhiManager::官职界面_辞官() {
    g.tiShiManager.打开提示("您确定要辞官吗？此生将永不录用！", [this] { 官职界面_辞官逻辑(); });
}

void GuanZhiManager::官职界面_辞官逻辑() {
    auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    // Performance, identity, the county and the court's values are left as they stand.
    官职界面->hide();
    p.设置玩家官职序号(0);
    p.设置可否当官状态(false);
    ui.弹出提示("辞官完成！");
    ui.新增日志("官职通知：您已辞官！");
    p.新增生平("主动辞官！");
    g.events.发生(事件类型::辞去官职);
}

void GuanZhiManager::官职撤职判断逻辑() {
    if (!在任()) return;
    auto& p = g.playerData;
    const auto& c = g.guanZhiData;
    if (p.获取玩家政绩值() > 0 && c.获取官职民心值() > 10 && c.获取官职贪腐值() < 80) return;
    const int32_t 原因 = p.获取玩家政绩值() <= 0    ? 罢免原因::政绩
                         : c.获取官职民心值() <= 10 ? 罢免原因::民心
                                                    : 罢免原因::贪腐;
    // Rank and merit are the player's own and survive the fall.
    p.设置玩家政绩值(0);
    p.设置玩家身份序号(0);
    p.设置玩家官职序号(0);
    g.guoJiaData.设置国家皇帝信任值(0);
    g.guoJiaData.设置国家待处理事务(0);
    p.设置可否当官状态(false);
    g.gameUIManager.新增日志("官职通知：您由于政绩不佳导致被罢免官职！");
    p.新增生平("你被罢免官职！");
    g.events.发生(事件类型::罢免官职, 原因);
}

void GuanZhiManager::罢免通知(int32_t 原因) {
    std::string_view 缘由;
    switch (原因) {
        case 罢免原因::政绩:
            缘由 = "您的政绩值已耗尽";
            break;
        case 罢免原因::民心:
            缘由 = "地方民心跌到了十点或以下";
            break;
        case 罢免原因::贪腐:
            缘由 = "地方贪腐值涨到了八十点或以上";
            break;
        case 罢免原因::朝廷:
            缘由 = "皇帝信任值低于二十，圣上认为您无法胜任";
            break;
        default:
            return;
    }
    g.gameUIManager.系统提示(
        text::连接("您被罢免官职了：", 缘由, "。\r\n此生不能再参加科举，也不能再做官；爵位与功勋照旧保留。"));
}

// --- noble ranks ---------------------------------------------------------------------------------

void GuanZhiManager::控制爵位界面显示() {
    if (爵位界面->visible()) {
        爵位界面->hide();
        return;
    }
    刷新爵位界面UI显示();
    爵位界面->show();
}

void GuanZhiManager::刷新爵位界面UI显示() {
    const auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    std::string 所需 =
        爵位 < 最高爵位 ? text::连接(PlayerData::获取爵位升级所需功勋(爵位 + 1)) : "已达到最高级";
    爵位界面_内容显示->setText(text::连接(
        "我的爵位：<color=blue>", PlayerData::返回爵位名称(爵位), "</color>\r\n爵位待遇：<color=blue>",
        PlayerData::获取爵位俸禄(爵位), "</color>文\r\n我的功勋：<color=blue>", p.获取玩家功勋值(),
        "</color>\r\n晋爵所需功勋：<color=blue>", 所需, "</color>"));
}

void GuanZhiManager::爵位详情界面_晋爵() {
    const auto& p = g.playerData;
    auto& ui = g.gameUIManager;
    const int32_t 爵位 = p.获取玩家爵位序号();
    if (爵位 >= 最高爵位) return ui.弹出提示("爵位已达到最高级！");
    if (p.获取玩家功勋值() < PlayerData::获取爵位升级所需功勋(爵位 + 1))
        return ui.弹出提示("您的功勋值不足！");
    g.tiShiManager.打开提示("您确定要晋爵吗？", [this] { 爵位详情界面_晋爵逻辑(); });
}

void GuanZhiManager::爵位详情界面_晋爵逻辑() {
    auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    // Merit only changes between turns, so it is not asked again; but a second prompt confirmed
    // after the first must not lift the rank past the table.
    if (爵位 >= 最高爵位) return g.gameUIManager.弹出提示("爵位已达到最高级！");
    p.设置玩家爵位序号(爵位 + 1);
    刷新爵位界面UI显示();
    g.gameUIManager.弹出提示("晋爵完成！");
    p.新增生平(text::连接("你晋爵至", PlayerData::返回爵位名称(爵位 + 1), "！"));
    g.events.发生(事件类型::晋升爵位, 爵位 + 1);
}

void GuanZhiManager::爵位详情界面_辞爵() {
    if (g.playerData.获取玩家爵位序号() <= 0) return g.gameUIManager.弹出提示("您没有爵位！");
    g.tiShiManager.打开提示("您确定要辞爵吗？您将失去爵位且功勋值将损失50%！",
                            [this] { 爵位详情界面_辞爵逻辑(); });
}

void GuanZhiManager::爵位详情界面_辞爵逻辑() {
    auto& p = g.playerData;
    // Two prompts can be open at once; the second one confirmed finds no rank and must not halve the
    // merit again.
    if (p.获取玩家爵位序号() <= 0) return g.gameUIManager.弹出提示("您没有爵位！");
    p.设置玩家爵位序号(0);
    const int32_t 功勋 = p.获取玩家功勋值();
    // Half is lost, rounded toward zero, so an odd remainder stays with the player.
    p.设置玩家功勋值(功勋 - static_cast<int32_t>(static_cast<float>(功勋) * 0.5f));
    g.gameUIManager.弹出提示("辞爵完成！");
    p.新增生平("你辞去了爵位！");
    g.events.发生(事件类型::辞去爵位);
    刷新爵位界面UI显示();
}

void GuanZhiManager::爵位俸禄发放逻辑() {
    auto& p = g.playerData;
    const int32_t 爵位 = p.获取玩家爵位序号();
    if (爵位 <= 0) return;
    p.增加玩家铜钱(PlayerData::获取爵位俸禄(爵位));
    g.gameUIManager.新增日志("爵位通知：您的爵位供给已发放！");
}
