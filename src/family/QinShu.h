#pragma once
// A family member's relation to the player (家族成员属性::关系序号), by name: the family, the chronicle,
// succession, matchmaking and achievements all ask "is this a son?", and the numbers are the save's.

#include <array>
#include <cstdint>
#include <string_view>

namespace 亲属 {

constexpr int32_t 父 = 1, 母 = 2, 妻 = 3, 子 = 4, 女 = 5, 兄 = 6, 弟 = 7, 姊 = 8, 妹 = 9;

// What the family list shows for each relation; 0 is the player himself.
constexpr std::array<std::string_view, 10> 名称表 = {"", "父", "母", "妻", "子", "女", "兄", "弟", "姊", "妹"};

constexpr bool 是子女(int32_t 关系) { return 关系 == 子 || 关系 == 女; }
constexpr bool 是女性(int32_t 关系) { return 关系 == 母 || 关系 == 妻 || 关系 == 女 || 关系 == 姊 || 关系 == 妹; }

}  // namespace 亲属
