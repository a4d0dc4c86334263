#include "family/JiaZuData.h"

#include "core/Game.h"
#include "family/JiaZuNames.h"

JiaZuData::JiaZuData(Game& game) : 姓氏库(姓氏库内容), 男名库(男名库内容), 女名库(女名库内容), g(game) {
    家族数据.emplace_back();  // element 0 exists before the first new game or load
}

void JiaZuData::初始化数据() {
    家族成员列表.clear();
    家族数据.clear();
    怀孕列表.clear();
    家族世系列表.clear();

    auto& r = g.services.random;
    // The draws happen in a fixed order: father's name, age, lifespan; then the mother's surname,
    // name, age, lifespan; then the two birth months.
    const std::string 姓氏 = g.gameUIManager.角色创建_姓氏输入框->text();
    {
        auto 名 = 返回随机男名();
        int32_t 年龄 = r.range32(45, 51);
        int32_t 生命值 = r.range32(240, 432);
        新增家族成员(姓氏, 名, 年龄, 生命值, 0, 0, 0, 0, 0, 100, 1, 0, 0);
    }
    {
        auto 母姓 = 返回随机姓氏();
        auto 名 = 返回随机女名();
        int32_t 年龄 = r.range32(45, 51);
        int32_t 生命值 = r.range32(240, 432);
        新增家族成员(母姓, 名, 年龄, 生命值, 0, 0, 0, 0, 0, 100, 2, 0, 0);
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

std::string_view JiaZuData::随机取(std::span<const std::string_view> 库) const {
    if (库.empty()) return {};
    return 库[static_cast<size_t>(g.services.random.range(0, static_cast<int64_t>(库.size())))];
}

std::string_view JiaZuData::返回随机姓氏() const { return 随机取(姓氏库); }
std::string_view JiaZuData::返回随机男名() const { return 随机取(男名库); }
std::string_view JiaZuData::返回随机女名() const { return 随机取(女名库); }
