#pragma once
// JSON texts the game hands to the page: the renderer's change batches and the data of the pictures
// the page draws (the family tree, the chart of a life). Only writing; the game never reads JSON.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// Appends s as a JSON string literal. Every character the JSON grammar reserves is escaped; the rest,
// player-typed markup included, passes through as it is.
void 追加字符串(std::string& out, std::string_view s);

// Writes one JSON value into a text, keeping track of the commas: objects and arrays are opened and
// closed in pairs, and inside an object every value is preceded by its key.
class 写出 {
  public:
    explicit 写出(std::string& out) : out_(out) {}
    写出& 开对象();
    写出& 闭对象();
    写出& 开数组();
    写出& 闭数组();
    写出& 键(std::string_view k);
    写出& 串(std::string_view s);
    写出& 数(int64_t v);
    // A fraction written with at most `位` decimals (enough for years and pixels, and short).
    写出& 实(double v, int 位 = 3);
    写出& 真假(bool v);

  private:
    void 值前();
    std::string& out_;
    std::vector<bool> 首项_;  // per open object or array: nothing written in it yet
    bool 刚写键_ = false;
};

}  // namespace json
