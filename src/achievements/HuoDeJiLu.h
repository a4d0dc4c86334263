#pragma once
// When something was earned and by whom: an achievement of the device's player or a treasure of the
// family. The date is kept as the calendar showed it then (era name, era year, year, month), so the
// row still reads right after the era has changed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SideFile.h"

class Game;

struct 获得记录 {
    int32_t 编号 = 0;
    std::string 人物;
    std::string 年号;
    int32_t 纪年 = 0;
    int32_t 年 = 0;
    int32_t 月 = 0;
    bool operator==(const 获得记录&) const = default;
};

namespace 获得记录表 {
// The longest name and era name a file holds; longer ones (from a save made elsewhere) are cut.
constexpr size_t 人物最长 = 128, 年号最长 = 16;
// The player and the date of the running game, for something earned now.
获得记录 此刻(const Game& g, int32_t 编号);
// "康熙三年（1664年）5月"
std::string 日期文本(const 获得记录& r);
const 获得记录* 查找(const std::vector<获得记录>& 列表, int32_t 编号);

// Where in a list each number was last found: the month's checks ask again and again for what was
// earned long ago. Only a hint, checked against the list each time, so whoever changes the list
// (a load, a merge, a test) needs to tell it nothing.
class 索引 {
  public:
    const 获得记录* 查找(const std::vector<获得记录>& 列表, int32_t 编号) const;

  private:
    static constexpr size_t 号数 = 128;  // numbers beyond are looked for along the list
    mutable std::array<uint16_t, 号数> 位置_{};
};
void 写出(persistence::附属写出& w, const std::vector<获得记录>& 列表);
// At most `最多` records, in the form every version so far has written; a fault leaves the reader
// not ok.
std::vector<获得记录> 读入(persistence::附属读入& r, uint32_t 最多);
}  // namespace 获得记录表
