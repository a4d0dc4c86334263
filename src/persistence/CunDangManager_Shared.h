#pragma once
// What the save-slot manager's files share.

#include <string_view>

namespace cundang {
constexpr std::string_view 存档目录 = "Config";
constexpr std::string_view 保存失败 = "存档保存失败，请检查设备存储空间！";
constexpr std::string_view 存档损坏 = "存档已损坏，无法读取！";
}  // namespace cundang
