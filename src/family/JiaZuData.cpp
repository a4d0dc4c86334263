#include "family/JiaZuData.h"

#include <array>

#include "core/Game.h"
#include "core/Text.h"
#include "family/JiaZuNames.h"
#include "family/QinShu.h"

namespace {

constexpr std::array<std::string_view, 5> 等级名称表 = {"-", "无名小族", "区域强族", "地方强族", "名门望族"};

// Reads one field of the member with this id, or gives the field's empty value when there is none.
template <class T>
T 成员字段(const 家族成员属性* m, T 家族成员属性::*field) {
    return m ? m->*field : T{};
}

template <class T>
T 世系字段(const 家族世系属性* e, T 家族世系属性::*field) {
    return e ? e->*field : T{};
}

}  // namespace

JiaZuData::JiaZuData(Game& game) : 姓氏库(姓氏库内容), 男名库(男名库内容), 女名库(女名库内容), g(game) {
    家族数据.emplace_back();  // element 0 exists before the first new game or load
}

void JiaZuData::初始化数据(std::string_view 姓氏) {
    家族成员列表.clear();
    家族数据.clear();
    怀孕列表.clear();
    家族世系列表.clear();

    auto& r = g.services.random;
    // The draws happen in a fixed order: father's name, age, lifespan; then the mother's surname,
    // name, age, lifespan; then the two birth months.
    {
        auto 名 = 返回随机男名();
        int32_t 年龄 = r.range32(45, 51);
        int32_t 生命值 = r.range32(240, 432);
        新增家族成员(姓氏, 名, 年龄, 生命值, 0, 0, 0, 0, 0, 100, 亲属::父, 0, 0);
    }
    {
        auto 母姓 = 返回随机姓氏();
        auto 名 = 返回随机女名();
        int32_t 年龄 = r.range32(45, 51);
        int32_t 生命值 = r.range32(240, 432);
        新增家族成员(母姓, 名, 年龄, 生命值, 0, 0, 0, 0, 0, 100, 亲属::母, 0, 0);
    }
    int32_t 今年 = g.timeData.获取年();
    for (int32_t id : {1, 2}) {
        const 家族成员属性* m = 查找成员(id);
        int32_t 年龄 = m ? m->年龄 : 0;
        设置家族成员出生年月(id, 今年 - 年龄, r.range32(1, 13));
    }

    家族数据属性 d;
    d.家族等级 = 1;
    d.家族存世 = 1;
    d.家族声望 = 0;
    d.主要房产序号 = 1;
    d.自动培养权限 = false;
    d.自动培养状态 = false;
    d.可否培养状态 = true;
    家族数据.push_back(d);
}

void JiaZuData::新增家族成员(std::string_view 姓氏, std::string_view 名称, int32_t 年龄, int32_t 生命值,
                             int32_t 魅力值, int32_t 处事能力, int32_t 政治能力, int32_t 农业能力,
                             int32_t 商业能力, int32_t 亲密值, int32_t 关系序号, int32_t 出生年份,
                             int32_t 出生月份) {
    家族成员属性 m;
    m.序号 = g.playerData.获取家族成员序号基数();
    m.姓氏 = 姓氏;
    m.名称 = 名称;
    m.年龄 = 年龄;
    m.健康值 = 100;
    m.生命值 = 生命值;
    m.魅力值 = 魅力值;
    m.亲密值 = 亲密值;
    m.关系序号 = 关系序号;
    m.铜钱 = 0;
    m.成婚年份 = 0;
    m.出生年份 = 出生年份;
    m.出生月份 = 出生月份;
    m.逝世年份 = 0;
    m.逝世月份 = 0;
    m.处世能力 = 处事能力;
    m.政治能力 = 政治能力;
    m.农业能力 = 农业能力;
    m.商业能力 = 商业能力;
    m.能力值 = 0;
    m.可否培养状态 = false;
    m.成婚状态 = false;
    m.状态 = true;
    家族成员列表.push_back(std::move(m));
}

家族成员属性* JiaZuData::查找成员(int32_t 序号) {
    for (auto& m : 家族成员列表) {
        if (m.序号 == 序号) return &m;
    }
    return nullptr;
}

const 家族成员属性* JiaZuData::查找成员(int32_t 序号) const {
    return const_cast<JiaZuData*>(this)->查找成员(序号);
}

void JiaZuData::设置家族成员出生年月(int32_t 序号, int32_t 年份, int32_t 月份) {
    if (auto* m = 查找成员(序号)) {
        m->出生年份 = 年份;
        m->出生月份 = 月份;
    }
}

std::string_view JiaZuData::随机取(const core::词列& 库) const {
    if (库.empty()) return {};
    return 库[static_cast<size_t>(g.services.random.range(0, static_cast<int64_t>(库.size())))];
}

std::string_view JiaZuData::返回随机姓氏() const { return 随机取(姓氏库); }
std::string_view JiaZuData::返回随机男名() const { return 随机取(男名库); }
std::string_view JiaZuData::返回随机女名() const { return 随机取(女名库); }

void JiaZuData::新增怀孕(int32_t 怀孕者序号, int32_t 性别序号, int32_t 剩余期限) {
    怀孕数据属性 h;
    h.序号 = g.playerData.获取怀孕序号基数();
    h.怀孕者序号 = 怀孕者序号;
    h.怀孕剩余期限 = 剩余期限;
    h.怀孕者性别序号 = 性别序号;
    怀孕列表.push_back(h);
}

void JiaZuData::新增家族世系(std::string_view 姓名, int32_t 终年, int32_t 出生年份, int32_t 出生月份,
                             int32_t 逝世年份, int32_t 逝世月份, std::string_view 生平介绍) {
    家族世系属性 e;
    e.世系 = g.playerData.获取家族世系序号基数();
    e.姓名 = 姓名;
    e.终年 = 终年;
    e.出生年份 = 出生年份;
    e.出生月份 = 出生月份;
    e.逝世年份 = 逝世年份;
    e.逝世月份 = 逝世月份;
    e.生平介绍 = 生平介绍;
    家族世系列表.push_back(std::move(e));
}

int32_t JiaZuData::获取家族成员年龄(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::年龄);
}
int32_t JiaZuData::获取家族成员关系序号(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::关系序号);
}
int32_t JiaZuData::获取家族成员出生年份(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::出生年份);
}
int32_t JiaZuData::获取家族成员出生月份(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::出生月份);
}
int32_t JiaZuData::获取家族成员健康值(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::健康值);
}
int32_t JiaZuData::获取家族成员魅力值(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::魅力值);
}
int32_t JiaZuData::获取家族成员能力值(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::能力值);
}
int32_t JiaZuData::获取家族成员处世能力(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::处世能力);
}
int32_t JiaZuData::获取家族成员政治能力(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::政治能力);
}
int32_t JiaZuData::获取家族成员农业能力(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::农业能力);
}
int32_t JiaZuData::获取家族成员商业能力(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::商业能力);
}
int32_t JiaZuData::获取家族成员成婚年数(int32_t 序号) const {
    return 成员字段(查找成员(序号), &家族成员属性::成婚年份);
}
bool JiaZuData::获取家族成员状态(int32_t 序号) const { return 成员字段(查找成员(序号), &家族成员属性::状态); }

std::string JiaZuData::获取家族成员姓名(int32_t 序号) const {
    const 家族成员属性* m = 查找成员(序号);
    return m ? m->姓氏 + m->名称 : std::string();
}

void JiaZuData::设置家族成员逝世年月(int32_t 序号, int32_t 年份, int32_t 月份) {
    if (auto* m = 查找成员(序号)) {
        m->逝世年份 = 年份;
        m->逝世月份 = 月份;
    }
}

void JiaZuData::设置家族成员能力值(int32_t 序号, int32_t value) {
    if (auto* m = 查找成员(序号)) m->能力值 = value;
}

void JiaZuData::设置家族成员名称(int32_t 序号, std::string_view txt) {
    auto* m = 查找成员(序号);
    if (!m) return;
    if (亲属::是子女(m->关系序号)) {
        g.playerData.新增生平(text::连接(m->关系序号 == 亲属::子 ? "你的儿子" : "你的女儿", m->姓氏, m->名称,
                                         "更名为", m->姓氏, txt, "！"));
    }
    m->名称 = txt;
}

std::string JiaZuData::返回家族成员成婚年份名称(int32_t 成员序号) const {
    const 家族成员属性* m = 查找成员(成员序号);
    if (!m || !m->成婚状态) return "未成婚";
    return text::连接(m->成婚年份, "年");
}

int32_t JiaZuData::获取家族存活人数() const {
    int32_t n = 1;
    for (const auto& m : 家族成员列表) {
        if (m.状态) ++n;
    }
    return n;
}

bool JiaZuData::属于户内(const 家族成员属性& m) {
    if (!m.状态) return false;
    switch (m.关系序号) {
        case 1:
        case 2:
        case 3:
            return true;
        case 4:
        case 5:
            // A married child leaves the household once the first full year of marriage is counted.
            return m.成婚年份 <= 0;
        default:
            return false;
    }
}

int32_t JiaZuData::获取家族户内人数() const {
    int32_t n = 1;
    for (const auto& m : 家族成员列表) {
        if (属于户内(m)) ++n;
    }
    return n;
}

int64_t JiaZuData::获取家族每月耗粮斤数() const { return int64_t{获取家族吃粮成员人数()} * 30; }

bool JiaZuData::获取家族成员关系存在状态(int32_t 关系序号) const {
    for (const auto& m : 家族成员列表) {
        if (m.状态 && m.关系序号 == 关系序号) return true;
    }
    return false;
}

bool JiaZuData::获取怀孕者序号存在状态(int32_t 怀孕者序号) const {
    for (const auto& h : 怀孕列表) {
        if (h.怀孕者序号 == 怀孕者序号) return true;
    }
    return false;
}

const 家族世系属性* JiaZuData::查找世系(int32_t 世系) const {
    for (const auto& e : 家族世系列表) {
        if (e.世系 == 世系) return &e;
    }
    return nullptr;
}

int32_t JiaZuData::获取家族世系代数(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::世系);
}
int32_t JiaZuData::获取家族世系终年(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::终年);
}
int32_t JiaZuData::获取家族世系出生年份(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::出生年份);
}
int32_t JiaZuData::获取家族世系出生月份(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::出生月份);
}
int32_t JiaZuData::获取家族世系逝世年份(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::逝世年份);
}
int32_t JiaZuData::获取家族世系逝世月份(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::逝世月份);
}
std::string JiaZuData::获取家族世系生平介绍(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::生平介绍);
}
std::string JiaZuData::获取家族世系姓名(int32_t 世系) const {
    return 世系字段(查找世系(世系), &家族世系属性::姓名);
}

std::string_view JiaZuData::返回家族成员关系名称(int32_t 关系序号) {
    if (关系序号 < 1 || 关系序号 >= static_cast<int32_t>(亲属::名称表.size())) return {};
    return 亲属::名称表[static_cast<size_t>(关系序号)];
}

std::string_view JiaZuData::返回家族成员状态名称(int32_t 生命值, int32_t 健康值) {
    if (生命值 <= 0) return "已逝";
    if (健康值 >= 60) return "良好";
    if (健康值 >= 30) return "抱恙";
    if (健康值 >= 0) return "重疾";
    return "濒死";
}

std::string_view JiaZuData::返回家族等级名称(int32_t 序号) {
    if (序号 < 1 || 序号 >= static_cast<int32_t>(等级名称表.size())) return 等级名称表[0];
    return 等级名称表[static_cast<size_t>(序号)];
}

int64_t JiaZuData::获取家族等级升级费用(int32_t 等级) {
    switch (等级) {
        case 1:
            return 200;
        case 2:
            return 500;
        case 3:
            return 1000;
        default:
            return 0;
    }
}

std::string_view JiaZuData::返回家族可否培养状态名称(bool 状态) { return 状态 ? "可培养" : "不可培养"; }
std::string_view JiaZuData::返回自动培养状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }
