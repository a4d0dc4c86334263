#include "family/JiaZuNames.h"

#include <iterator>
#include <string_view>

namespace {

// Each table is sized by its own initialiser and checked against the declared pool size, so a name
// lost or added by mistake stops the build instead of leaving an empty slot that could be drawn.
// A few names repeat on purpose; they simply come up more often.
// clang-format off
constexpr std::string_view 姓氏表[] = {
    "赵", "钱", "孙", "李", "周", "吴", "郑", "王", "冯", "陈", "褚", "卫", "蒋", "沈", "韩", "杨",
    "朱", "秦", "尤", "许", "何", "吕", "施", "张", "孔", "曹", "严", "华", "金", "魏", "陶", "姜",
    "戚", "谢", "邹", "喻", "柏", "水", "窦", "章", "云", "苏", "潘", "葛", "奚", "范", "彭", "郎",
    "鲁", "韦", "昌", "马", "苗", "凤", "花", "方", "俞", "任", "袁", "柳", "刘", "黄", "徐", "高",
    "郭", "胡", "罗", "宋", "唐", "梁", "董", "萧", "程", "曾", "邓", "谭",
    // 复姓
    "慕容", "宇文", "夏侯", "司马", "上官", "皇甫", "公孙", "欧阳", "尉迟", "诸葛",
    "孟", "马", "林", "叶", "佟",
};

constexpr std::string_view 男名表[] = {
    "承", "权", "礼", "恭", "威", "远", "文", "武", "德", "仁", "义", "智", "信", "忠", "孝", "廉",
    "明", "睿", "哲", "浩", "瀚", "海", "峰", "岳", "川", "江", "松", "柏", "杰", "俊", "英", "豪",
    "雄", "伟", "刚", "毅", "勇", "安", "康", "宁", "泰", "和", "诚", "谦", "逸", "轩", "宇", "宏",
    "博", "渊", "鸿", "鹏", "翔", "彻", "衡", "钧", "铭", "晨", "景", "阳", "清", "承", "彻", "弘",
    "墨", "晟", "钦", "璋", "骞", "朗", "嵩", "据", "恩",
};

constexpr std::string_view 女名表[] = {
    "静", "琳", "涵", "琦", "月", "婉", "柔", "雅", "慧", "娴", "淑", "芳", "兰", "梅", "菊", "莲",
    "荷", "蓉", "蕙", "芷", "若", "秀", "丽", "娟", "妍", "珠", "玉", "瑶", "霞", "雪", "霜", "婷",
    "媛", "嫣", "萱", "颖", "璇", "瑶", "瑜", "珊", "瑾", "锦", "棠",
};
// clang-format on

static_assert(std::size(姓氏表) == 姓氏库个数);
static_assert(std::size(男名表) == 男名库个数);
static_assert(std::size(女名表) == 女名库个数);

constexpr auto 姓氏块 = core::打包词列<core::词列字节数(姓氏表)>(姓氏表);
constexpr auto 男名块 = core::打包词列<core::词列字节数(男名表)>(男名表);
constexpr auto 女名块 = core::打包词列<core::词列字节数(女名表)>(女名表);

}  // namespace

const core::词列 姓氏库内容(std::string_view(姓氏块.data(), 姓氏块.size()), 姓氏库个数);
const core::词列 男名库内容(std::string_view(男名块.data(), 男名块.size()), 男名库个数);
const core::词列 女名库内容(std::string_view(女名块.data(), 女名块.size()), 女名库个数);
