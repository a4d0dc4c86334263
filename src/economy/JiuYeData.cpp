#include "economy/JiuYeData.h"

#include <array>

#include "core/Numbers.h"

namespace {

struct 就业等级 {
    std::string_view 名称;
    int32_t 所需经验;
};

// Level 0 stands for every level that does not exist.
constexpr std::array<就业等级, 5> 等级表 = {{
    {"", 0},
    {"见习", 0},
    {"入门", 300},
    {"熟练", 700},
    {"资深", 1500},
}};

const 就业等级& 查等级(int32_t 等级) {
    return 等级 >= 1 && 等级 < static_cast<int32_t>(等级表.size()) ? 等级表[等级] : 等级表[0];
}

就业属性 新游戏就业() {
    就业属性 e;
    e.可否工作状态 = true;
    return e;
}

}  // namespace

JiuYeData::JiuYeData() {
    就业数据.push_back(新游戏就业());  // element 0 exists before the first new game or load
}

void JiuYeData::初始化数据() {
    就业数据.clear();
    就业工作列表.clear();
    就业数据.push_back(新游戏就业());
    新增就业(1, "更夫", 18, 60);
    新增就业(2, "矿工", 18, 55);
    新增就业(3, "木匠", 18, 65);
    新增就业(4, "铁匠", 18, 65);
    新增就业(5, "伙计", 18, 55);
}

void JiuYeData::新增就业(int32_t 序号, std::string_view 名称, int32_t 下限, int32_t 上限) {
    就业工作属性 j;
    j.序号 = 序号;
    j.名称 = 名称;
    j.年龄下限 = 下限;
    j.年龄上限 = 上限;
    j.录用冷却期 = 0;
    就业工作列表.push_back(std::move(j));
}

const 就业工作属性* JiuYeData::查找(int32_t 序号) const {
    for (const auto& j : 就业工作列表) {
        if (j.序号 == 序号) return &j;
    }
    return nullptr;
}

std::string_view JiuYeData::获取就业工作名称(int32_t 序号) const {
    auto* j = 查找(序号);
    return j ? std::string_view(j->名称) : std::string_view();
}
int32_t JiuYeData::获取就业工作年龄下限(int32_t 序号) const {
    auto* j = 查找(序号);
    return j ? j->年龄下限 : 0;
}
int32_t JiuYeData::获取就业工作年龄上限(int32_t 序号) const {
    auto* j = 查找(序号);
    return j ? j->年龄上限 : 0;
}
int32_t JiuYeData::获取就业工作录用冷却期(int32_t 序号) const {
    auto* j = 查找(序号);
    return j ? j->录用冷却期 : 0;
}
void JiuYeData::设置就业工作录用冷却期(int32_t 序号, int32_t 数值) {
    for (auto& j : 就业工作列表) {
        if (j.序号 == 序号) {
            j.录用冷却期 = 数值;
            return;
        }
    }
}

int32_t JiuYeData::获取工作薪资(int32_t 工作序号) const { return 工作薪资(工作序号, 获取就业工龄()); }

int32_t JiuYeData::获取工作起薪(int32_t 工作序号) const { return 工作薪资(工作序号, 0); }

int32_t JiuYeData::工作薪资(int32_t 工作序号, int32_t 工龄) const {
    // Years of service come from the save as stored; a wage never wraps however large they are.
    const int32_t 工龄加薪 = num::饱和乘<int32_t>(10, 工龄);
    switch (工作序号) {
        case 1:
            return 400;
        case 2:
            return num::饱和加<int32_t>(750, 工龄加薪);
        case 3:
            return 获取木匠双倍薪资剩余月份() >= 1 ? 1000 : 500;
        case 4:
            return 获取铁匠双倍薪资剩余月份() >= 1 ? 1000 : 500;
        case 5:
            return num::饱和加<int32_t>(400, 工龄加薪);
        default:
            return 0;
    }
}

std::string_view JiuYeData::获取就业等级名称(int32_t 等级) { return 查等级(等级).名称; }
int32_t JiuYeData::获取就业等级所需经验(int32_t 等级) { return 查等级(等级).所需经验; }

std::string_view JiuYeData::返回就业可否工作状态名称(bool 状态) { return 状态 ? "可以工作" : "不可工作"; }
std::string_view JiuYeData::返回自动工作状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }
