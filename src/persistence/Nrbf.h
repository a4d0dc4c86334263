#pragma once

// The save file codec. A save is the SaveManager record graph written in the published .NET Remoting
// binary format [MS-NRBF], so any conforming reader can open it. Reading is deliberately narrow: only
// the records, classes, members and types that the game itself writes are accepted, every count,
// length and reference is checked against the bytes actually present, and nothing is built until
// the whole file has been read and checked. A refused file changes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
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

// Writes saves, one after another, into a buffer of its own that it keeps: one writer lives as long
// as the game, so the save at the end of every turn allocates nothing and rewrites only what can have
// changed since the last one.
class 存档写出器 {
  public:
    // The file's bytes for this state, valid until the next call.
    std::string_view 写出(const 存档引用& 存档);
    // The same bytes into `缓冲`, which then holds exactly the file: a buffer handed on to a storage
    // that keeps it, and another handed back for the next save. Whatever opening part a buffer holds
    // is checked against the one last written, and written again only where it differs.
    void 写出到(const 存档引用& 存档, std::string& 缓冲);

    using 列表大小 = std::array<int32_t, 24>;

  private:
    // Writes into `缓冲`, sized to the file (its own buffer only ever grows); the file's length.
    size_t 写入(const 存档引用& 存档, std::string& 缓冲);
    // The opening part made whole for these list lengths, or changed from the last lengths to these.
    void 写前段(const 列表大小& 大小);
    void 改前段(const 列表大小& 大小);
    void 写数组(const 列表大小& 大小, size_t 起);

    std::string 自有缓冲;
    // The opening part for the list lengths last written (its counter aside), and where in it each
    // list's length and each list's array sit.
    std::string 前段;
    列表大小 前段大小{};
    std::array<uint32_t, std::tuple_size_v<列表大小>> 长度处{}, 数组处{};
    size_t 推送次数处 = 0;      // where the bonus-video counter sits in the root
    bool 自有前段照旧 = false;  // its own buffer opens with 前段 as it stands
};

// The same bytes for a whole save record, in a string of their own.
std::string 写出存档(const SaveManager& 存档);

// A whole record borrowed as the writer takes it, and a borrowed one copied into a record of its own.
存档引用 引用存档(const SaveManager& 存档);
SaveManager 复制存档(const 存档引用& 引用);
读档结果 读入存档(std::string_view 字节);

// The strict UTF-8 check every text of a save passes, for other texts that come into the game from
// outside it.
bool 是合法UTF8(std::string_view 字节);

}  // namespace persistence
