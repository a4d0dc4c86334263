#include "core/PlayerData.h"

#include <array>
#include <limits>

#include "core/Game.h"
#include "core/Numbers.h"
#include "core/Text.h"

namespace {

constexpr std::array<std::string_view, 19> 官职名称表 = {
    "无",     "从九品", "正九品", "从八品", "正八品", "从七品", "正七品", "从六品", "正六品", "从五品",
    "正五品", "从四品", "正四品", "从三品", "正三品", "从二品", "正二品", "从一品", "正一品"};

constexpr std::array<std::string_view, 28> 爵位名称表 = {
    "无",
    "恩骑尉",
    "云骑尉",
    "骑都尉",
    "骑都尉兼一云骑尉",
    "三等轻车都尉",
    "二等轻车都尉",
    "一等轻车都尉",
    "一等轻车都尉兼一云骑尉",
    "三等男爵",
    "二等男爵",
    "一等男爵",
    "一等男爵兼一云骑尉",
    "三等子爵",
    "二等子爵",
    "一等子爵",
    "一等子爵兼一云骑尉",
    "三等伯爵",
    "二等伯爵",
    "一等伯爵",
    "一等伯爵兼一云骑尉",
    "三等侯爵",
    "二等侯爵",
    "一等侯爵",
    "一等侯爵兼一云骑尉",
    "三等公爵",
    "二等公爵",
    "一等公爵",
};

bool 在官职表内(int32_t id) { return id >= 1 && id <= 18; }
bool 在爵位表内(int32_t id) { return id >= 1 && id <= 27; }

// Adding only caps at 100 and deducting only floors at 0, so a value set outside the range by a
// setter is not pulled back by the opposite operation.
int32_t 不超100(int32_t v) { return v > 100 ? 100 : v; }
int32_t 不低于0(int32_t v) { return v < 0 ? 0 : v; }

}  // namespace

PlayerData::PlayerData(Game& game) : g(game) {
    // Element 0 exists from the start, so nothing that reads the player before the first new game or
    // load can reach past the end of a list.
    玩家数据.emplace_back();
    游戏序号基数数据.emplace_back();
    玩家生平数据.emplace_back();
}

void PlayerData::初始化数据(std::string_view 姓氏, std::string_view 名称, int32_t 出生地) {
    玩家数据.clear();
    游戏序号基数数据.clear();
    玩家生平数据.clear();
    玩家生平数据.emplace_back();

    auto& r = g.services.random;
    玩家属性 p;
    p.姓氏 = 姓氏;
    p.名称 = 名称;
    p.生命值 = r.range32(720, 876);
    p.健康值 = 100;
    p.心情值 = 100;
    p.身份序号 = 0;
    p.官职序号 = 0;
    p.爵位序号 = 0;
    p.农业能力 = r.range32(30, 41);
    p.商业能力 = r.range32(30, 41);
    p.处世能力 = r.range32(30, 41);
    p.政治能力 = r.range32(30, 41);
    p.年龄 = r.range32(18, 21);
    p.铜钱 = 2000;
    p.白银 = 0;
    p.黄金 = 0;
    p.粮食 = 1200;
    p.状态 = true;
    p.礼包码1状态 = p.礼包码2状态 = p.礼包码3状态 = true;
    p.位置序号 = 出生地;
    p.出生年份 = 0;
    p.出生月份 = 0;
    p.快速到达权限 = false;
    p.自动学习权限 = p.自动学习状态 = p.自动补料状态 = p.自动补料权限 = false;
    p.学业点 = 12;
    p.自动学习科目序号 = 0;
    p.科举阶段序号 = 1;
    p.科举考试状态 = true;
    p.荣誉序号 = 0;
    p.功勋值 = 0;
    p.可否当官状态 = true;
    p.政绩值 = 0;
    p.自动处理权限 = p.自动处理状态 = p.自动种田权限 = p.自动种田状态 = false;
    p.自动种植类型序号 = 0;
    玩家数据.push_back(std::move(p));

    游戏序号基数属性 c;
    c.房产序号基数 = c.买地序号基数 = c.卖地序号基数 = c.家族成员序号基数 = 1;
    c.疾病序号基数 = c.怀孕序号基数 = c.荣誉序号基数 = c.家族世系序号基数 = 1;
    游戏序号基数数据.push_back(c);

    设置玩家出生年月(g.timeData.获取年() - 获取玩家年龄(), r.range32(1, 13));
    新增生平("你开始探索人生！");
}

void PlayerData::增加玩家健康值(int32_t 数值) { p().健康值 = 不超100(num::饱和加(p().健康值, 数值)); }
void PlayerData::扣除玩家健康值(int32_t 数值) { p().健康值 = 不低于0(num::饱和减(p().健康值, 数值)); }
void PlayerData::增加玩家心情值(int32_t 数值) { p().心情值 = 不超100(num::饱和加(p().心情值, 数值)); }
void PlayerData::扣除玩家心情值(int32_t 数值) { p().心情值 = 不低于0(num::饱和减(p().心情值, 数值)); }

void PlayerData::设置玩家铜钱(int64_t v) {
    g.zhangBenData.记(账物::铜钱, num::饱和减(v, p().铜钱));
    p().铜钱 = v;
}
void PlayerData::设置玩家白银(int64_t v) {
    g.zhangBenData.记(账物::白银, num::饱和减(v, p().白银));
    p().白银 = v;
}
void PlayerData::设置玩家粮食(int64_t v) {
    g.zhangBenData.记(账物::粮食, num::饱和减(v, p().粮食));
    p().粮食 = v;
}
void PlayerData::增加玩家铜钱(int64_t 数值) { 设置玩家铜钱(num::饱和加(p().铜钱, 数值)); }
void PlayerData::扣除玩家铜钱(int64_t 数值) { 设置玩家铜钱(num::饱和减(p().铜钱, 数值)); }
void PlayerData::增加玩家白银(int64_t 数值) { 设置玩家白银(num::饱和加(p().白银, 数值)); }
void PlayerData::扣除玩家白银(int64_t 数值) { 设置玩家白银(num::饱和减(p().白银, 数值)); }
void PlayerData::增加玩家黄金(int64_t 数值) { p().黄金 = num::饱和加(p().黄金, 数值); }
void PlayerData::扣除玩家黄金(int64_t 数值) { p().黄金 = num::饱和减(p().黄金, 数值); }

std::string_view PlayerData::返回身份名称(int32_t 身份序号) {
    switch (身份序号) {
        case 1:
            return "官员";
        case 2:
            return "皇帝";
        case 3:
            return "商人";
        case 4:
            return "地主";
        default:
            return "百姓";
    }
}

std::string_view PlayerData::返回官职名称(int32_t id) {
    return 在官职表内(id) ? 官职名称表[id] : 官职名称表[0];
}
std::string_view PlayerData::返回爵位名称(int32_t id) {
    return 在爵位表内(id) ? 爵位名称表[id] : 爵位名称表[0];
}

// Salaries rise by 200 a grade from 600; the performance needed by 100 a grade from 0.
int64_t PlayerData::获取官职俸禄(int32_t id) { return 在官职表内(id) ? 400 + 200 * int64_t{id} : 0; }
int32_t PlayerData::获取官职升级所需政绩(int32_t id) { return 在官职表内(id) ? 100 * (id - 1) : 0; }

int32_t PlayerData::获取官职升级所需规模序号(int32_t id) { return id <= 11 ? 1 : (id <= 15 ? 2 : 3); }

// Four points of skill per grade, for any id; the result stops at the int32 limit instead of wrapping.
int32_t PlayerData::获取官职升级所需处世能力(int32_t id) { return num::饱和乘<int32_t>(4, id); }
int32_t PlayerData::获取官职升级所需政治能力(int32_t id) { return num::饱和乘<int32_t>(4, id); }

// Stipend and merit step by 200 a rank up to rank 25, then by 500.
int64_t PlayerData::获取爵位俸禄(int32_t id) {
    if (!在爵位表内(id)) return 0;
    return id <= 25 ? 200 * int64_t{id} : 5000 + 500 * int64_t{id - 25};
}
int32_t PlayerData::获取爵位升级所需功勋(int32_t id) { return static_cast<int32_t>(获取爵位俸禄(id)); }

std::string_view PlayerData::返回自动种植状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }
std::string_view PlayerData::返回自动处理状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }

int32_t PlayerData::取号(int32_t& counter) {
    int32_t id = counter;
    // A counter at the very top (only a doctored save gets there) keeps handing out its last id
    // rather than overflowing.
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
    return id;
}

void PlayerData::新增生平(std::string_view 内容) {
    auto& story = 玩家生平数据[0].生平内容;
    const auto& t = g.timeData;
    text::追加(story, t.获取年号(), text::蓝开, t.获取纪年(), "</color>年 <color=blue>", t.获取年(),
               "</color>年<color=blue>", t.获取月(), "</color>月(<color=blue>", 获取玩家年龄(),
               "</color>岁)\r\n<color=blue>", 内容, "</color>\r\n");
}

void PlayerData::初始化官职数据(int32_t 序号) {
    设置玩家官职序号(序号);
    设置玩家身份序号(1);
    设置玩家政绩值(1);
    g.guanZhiData.初始化数据();  // a new official always starts with a fresh county
}
