#pragma once
// The file an export leaves on the player's device: a standard zip, so any unzip can open it and the
// player can see what it holds, written and read by our own small code. The page needs no library to
// import it, and the reader checks every part before the game writes anything.
//
// Only the plain form this writer makes is read: files stored as they are (no compression), CRC-32 on
// each, names in UTF-8 (flag bit 11), no extra fields, comments, encryption, data descriptors or
// zip64, the local headers back to back from the first byte, then the central directory in the same
// order, then its end record. Each local header must agree with its central one. The bytes are
// untrusted: every offset and size is checked against the bytes that are there before anything is
// copied, names and counts are bounded, and nothing is allocated from a size the file claims.
//
// A file whose CRC does not match its bytes is kept and marked (完好() false): the caller decides
// whether the rest is worth taking. Everything else that is wrong refuses the whole pack.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace persistence {

struct 包内文件 {
    std::string 名称;
    std::string 内容;
    uint32_t 校验 = 0;  // the CRC-32 the pack gives for 内容
    // DOS time and date; ours all carry 1980-01-01 00:00, the game has no wall clock to give.
    uint16_t 时间 = 0;
    uint16_t 日期 = (1 << 5) | 1;

    bool 完好() const;
};

class 导出包 {
  public:
    // Far above what a game exports (a few dozen files), far below what a zip allows.
    static constexpr size_t 最多文件 = 256;
    static constexpr size_t 名称最长 = 255;
    // Offsets and sizes are 32 bits without zip64.
    static constexpr uint64_t 最大字节 = 0xFFFFFFFFu;

    // False, and the pack unchanged, when the name is not one a pack may hold (see 名称可用), is
    // already taken, or the pack would grow past its limits.
    bool 加入(std::string_view 名称, std::string_view 内容);
    const 包内文件* 查找(std::string_view 名称) const;
    const std::vector<包内文件>& 文件() const { return 文件_; }
    // Every file's CRC matches its bytes.
    bool 全部完好() const;

    std::string 写出() const;
    // Nothing when the bytes are not a whole pack in the form 写出 makes.
    static std::optional<导出包> 读入(std::string_view bytes);
    // Whether the bytes open as a zip does (a slot file never does: it opens with the NRBF header).
    static bool 像导出包(std::string_view bytes);

    // A relative path of UTF-8 text: no control characters, backslashes or colons, no empty, "." or
    // ".." part, so no unzip can be led outside the folder it unpacks into.
    static bool 名称可用(std::string_view 名称);
    static uint32_t 校验和(std::string_view bytes);

  private:
    bool 放入(包内文件&& f);
    std::vector<包内文件> 文件_;
    uint64_t 字节_ = 22;  // what 写出 will make: the end record, then each file's share
};

}  // namespace persistence
