#include "achievements/ZhenBaoData.h"

#include <array>

namespace {

constexpr std::string_view 标记 = "JNZB";
constexpr uint16_t 版本 = 1;
constexpr uint32_t 最多珍宝 = 1000;

using enum 珍宝编号;

constexpr std::array 表 = {
    珍宝项{秀才蓝衫, "秀才蓝衫", "县试得中时所穿的青衿蓝衫，家族读书人的第一件功名。"},
    珍宝项{解元朱卷, "解元朱卷", "乡试夺魁的朱笔誊录试卷，字字皆是锦绣文章。"},
    珍宝项{会元墨卷, "会元墨卷", "会试第一的墨卷，曾在京城士子间争相传抄。"},
    珍宝项{进士题名碑拓, "进士题名碑拓", "国子监进士题名碑上的拓片，祖上名讳赫然在列。"},
    珍宝项{御赐金匾, "御赐金匾", "殿试夺得状元，天子亲书“状元及第”金匾，悬于正堂。"},
    珍宝项{初任官凭, "初任官凭", "吏部颁发的第一道官凭，家族由此踏入仕途。"},
    珍宝项{一品朝珠, "一品朝珠", "官至正一品时所挂的东珠朝珠，位极人臣的见证。"},
    珍宝项{万民伞, "万民伞", "治下地方升至大规模，百姓感念恩德，联名敬献。"},
    珍宝项{御赐如意, "御赐如意", "圣眷正隆之时，皇帝亲赐的白玉如意。"},
    珍宝项{诰命文书, "诰命文书", "家族第一次获封爵位时的诰命文书，五色丝织，卷轴犹新。"},
    珍宝项{丹书铁券, "丹书铁券", "晋封一等公爵所赐铁券，功勋永载。"},
    珍宝项{凤冠霞帔, "凤冠霞帔", "家主大婚时新娘所戴的凤冠霞帔。"},
    珍宝项{长命金锁, "长命金锁", "家族第一个儿子出生时打造的长命金锁。"},
    珍宝项{传家玉佩, "传家玉佩", "第一次传承家业时，由先人亲手交给继承人的玉佩。"},
    珍宝项{名门匾额, "名门匾额", "家族跻身名门望族时高悬门楣的匾额。"},
    珍宝项{族谱真本, "族谱真本", "家族存世百年，重修族谱的真本，记载着每一代先人。"},
    珍宝项{金字招牌, "金字招牌", "商号升至最高等级时挂出的金字招牌。"},
    珍宝项{祖宅地契, "祖宅地契", "家族购置的第一处豪华宅院的地契。"},
    珍宝项{御赐鸠杖, "御赐鸠杖", "家主寿满百岁，朝廷敬老所赐的鸠杖。"},
};

}  // namespace

const 珍宝项* ZhenBaoData::查找珍宝(int32_t 编号) {
    // The table is in the order of the numbers, 1 first.
    static_assert([] {
        for (size_t i = 0; i < 表.size(); ++i) {
            if (static_cast<size_t>(表[i].编号) != i + 1) return false;
        }
        return true;
    }());
    if (编号 < 1 || static_cast<size_t>(编号) > 表.size()) return nullptr;
    return &表[static_cast<size_t>(编号) - 1];
}

void ZhenBaoData::写出到(std::string& out) const {
    persistence::附属写出 w(std::move(out), 标记, 版本);
    获得记录表::写出(w, 珍宝列表);
    out = std::move(w).取出();
}

persistence::附属结果 ZhenBaoData::读取(std::string_view bytes) {
    using persistence::附属结果;
    persistence::附属读入 r(bytes, 标记);
    if (r.较新(版本)) return 附属结果::较新;
    std::vector<获得记录> 列表;
    // Each version has its reader; an older file is then raised a step at a time to today's form
    // (version 2 adds its step after the switch: `if (r.version() < 2) 升至第二版(列表);`).
    switch (r.version()) {
        case 1:  // the records, nothing else
            列表 = 获得记录表::读入(r, 最多珍宝);
            break;
        default:
            return 附属结果::损坏;
    }
    if (!r.完整()) return 附属结果::损坏;
    珍宝列表 = std::move(列表);
    return 附属结果::已读;
}

bool ZhenBaoData::可读入(std::string_view bytes) const { return 另读可读入<ZhenBaoData>(bytes); }
