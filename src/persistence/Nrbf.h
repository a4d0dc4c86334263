#pragma once

// The save file codec. A save is the SaveManager record graph written in the published .NET Remoting
// binary format [MS-NRBF], so any conforming reader can open it. Reading is deliberately narrow: only
// the records, classes, members and types that the game itself writes are accepted, every count,
// length and reference is checked against the bytes actually present, and nothing is built until
// the whole file has been read and checked. A refused file changes nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveManager.h"

namespace persistence {

// Larger files are refused unread; a long game is a few hundred kilobytes.
inline constexpr size_t 存档最大字节数 = size_t{64} << 20;

struct 读档结果 {
    std::optional<SaveManager> 存档;
    std::string 错误;  // why the file was refused, for the log; empty when it was read

    explicit operator bool() const { return 存档.has_value(); }
};

std::string 写出存档(const SaveManager& 存档);
读档结果 读入存档(std::string_view 字节);

}  // namespace persistence
