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
#include <vector>

#include "persistence/SaveManager.h"

namespace persistence {

// Larger files are refused unread; a long game is a few hundred kilobytes.
inline constexpr size_t 存档最大字节数 = size_t{64} << 20;

struct 读档结果 {
    std::optional<SaveManager> 存档;
    std::string 错误;  // why the file was refused, for the log; empty when it was read

    explicit operator bool() const { return 存档.has_value(); }
};

// Writes saves, one after another. One writer lives as long as the game and keeps its own copy of the
// file it wrote last: while no list changed its length and no text its byte count, the next save only
// stores the values over that copy, and the class names, member names and every other structural
// byte stay as they are.
class 存档写出器 {
  public:
    // The file's bytes for this state, valid until the next call.
    std::string_view 写出(const 存档引用& 存档);
    // The same bytes into `缓冲`, which then holds exactly the file: a buffer handed on to a storage
    // that keeps it, and another handed back for the next save. Whatever such a buffer holds is never
    // relied on; the file is copied over it from the writer's own.
    void 写出到(const 存档引用& 存档, std::string& 缓冲);

  private:
    struct 列表视图 {
        const char* 数据;
        size_t 数;
    };
    using 列表组 = std::array<列表视图, 24>;
    // Where one value of the last state sits in the file: `长` bytes copied as they are in memory (the
    // file is little-endian, as the records are), `源` bytes into its list's records; or the bytes of
    // the text whose std::string sits there, which must still be `长` bytes long.
    struct 值片 {
        uint32_t 源;
        uint32_t 目标;  // from the start of its list's records
        uint32_t 长;
        bool 文本;
    };
    // A text long enough to be left out of the copy into a handed buffer: its list, its 值片.
    struct 长文 {
        uint32_t 列;
        uint32_t 片;
    };
    using 处表 = std::array<uint32_t, 25>;  // per list, where its part of a table begins; [24] the end
    static 列表组 借(const 存档引用& 存档);
    // Whether the file for these lists has the last one's layout as far as their lengths tell.
    bool 同布局(const 列表组& 列表) const;
    bool 填值(const 列表组& 列表, int32_t 推送次数, char* 头) const;
    void 整写(const 列表组& 列表, int32_t 推送次数);
    // The layout for lists of other lengths made from the last one: every list's records it had and
    // still has are copied as they are, their ids and their texts' ids moved on by what the lists before
    // them gained or lost, and the records a list gained are written anew. Values are left to 填值,
    // which finds any text of another length among the records copied.
    void 补布局(const 列表组& 列表);
    // List i's records from record 起 on into `b` from `p` on (`块`: where the list's records begin), with
    // ids from 首号 and their texts' from 文本号 on; notes where each value, id and long text sits, from
    // 块 on. Where they end.
    char* 写记录(std::string& b, char* p, size_t 块, size_t i, const 列表视图& 列, size_t 起, int32_t 首号,
                 int32_t& 文本号, 值片*& 片, const 值片* 片基, std::vector<uint32_t>& 记录号表,
                 std::vector<uint32_t>& 文本号表, std::vector<长文>& 长文本表) const;

    // While 有布局, 自有缓冲's first 长度 bytes have the layout of the file last written, for lists 大小
    // long, and the tables say where its values and ids sit, list by list: list i's records begin at
    // 块起[i], its values are 值片表[片起[i]] to 值片表[片起[i + 1]], the places of its records' ids (and
    // of the first record's id each later one names) 记录号处 from 记录号起[i] on, of its texts' ids
    // 文本号处 from 文本号起[i] on, each from 块起[i]. Its values are the last state's only where it was
    // written for 写出, not for 写出到. Nothing is kept of the records it was written from but their
    // lengths.
    std::string 自有缓冲;
    size_t 长度 = 0;
    std::vector<值片> 值片表;
    处表 片起{}, 块起{}, 记录号起{}, 文本号起{};
    std::vector<uint32_t> 记录号处, 文本号处;
    std::vector<长文> 长文本;
    std::array<size_t, 24> 大小{};
    size_t 推送次数处 = 0;  // where the bonus-video counter sits in the root
    bool 有布局 = false;
    bool 有前部 = false;  // 自有缓冲 opens with the root and the lists, whatever their lengths
    // What 补布局 writes into before they take the tables' places: the room of the layout before last,
    // which opens with the root and the lists once 备用有前部.
    std::string 备用缓冲;
    bool 备用有前部 = false;
    std::vector<值片> 备用片;
    std::vector<uint32_t> 备用记录号处, 备用文本号处;
    std::vector<长文> 备用长文本;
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
