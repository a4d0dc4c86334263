#pragma once
// The backups kept beside each slot, so that no save can replace the last good one for good. Before a
// slot file is replaced, its previous version (the slot file together with the slot's side files as
// they were) becomes a backup, written atomically like the slot:
//   save_N.bak1  the file replaced last;
//   save_N.bak2  the last save of the latest earlier in-game year of this life;
//   save_N.bak3  the last save of the earlier year before that;
//   save_N.bak4  the last save of the previous life, kept when another life was written into the slot.
// A side file of a backup sits beside it under the side file's own name ("chronicle_N.bak1"). A run of
// bad automatic saves only ever pushes out bak1; the year backups change once a year and the life
// backup only when another life takes the slot. A file put aside by a restore keeps ".aside".
//
// The slot file and its side files are written one at a time, so a save cut short (a full disk, a
// closed page) could leave a record beside side files of another save. Side files go first, then the
// record, then the set file "set_N", which names the length and content hash of each side file: a
// save cut short before its record leaves side files the set file does not name (unless none
// changed, and then the old set is whole), one cut short after its record leaves the new record with
// its own side files. So the record needs no hash of its own (it is the one file every save writes,
// and hashing it would cost the every-turn save more than writing it): a set is whole when its side
// files are the ones its set file names. A slot without a set file (written by an earlier build) is
// taken as it is. The set file goes with its set wherever the set is copied, restored or deleted.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ContentHash.h"
#include "persistence/SaveManager.h"
#include "persistence/SlotSideFile.h"
#include "platform/Services.h"

// What a save holds, as the slot screens, prompts and exported file names say it.
struct 存档摘要 {
    std::string 姓名;
    std::string 日期;  // as the header writes it, without colours: "康熙三年5月"
    int32_t 年 = 0;
    int64_t 铜钱 = 0;
    int64_t 白银 = 0;
    // Who began the family line and when they were born. Heirs continue the same life, a new game
    // (even one with the same name) born at another time is another.
    std::string 人生;

    bool operator==(const 存档摘要&) const = default;
};

// A slot's files as bytes: the save record and, in the order of the registry, its side files (none
// where the slot has none).
struct 存档文件 {
    std::string 存档;
    std::vector<std::optional<std::string>> 附属;
};

// One file of a set as the set file names it: whether it is there, its length and its content hash.
struct 套项 {
    bool 有 = false;
    uint64_t 长 = 0;
    uint64_t 哈希 = 0;
    bool operator==(const 套项&) const = default;
};

// What the set file of a set says of its side files, as they are now.
struct 套检查 {
    std::vector<size_t> 缺失;  // side files (their place in the registry) named but not there
    std::vector<size_t> 不符;  // side files there, but not the bytes named
    bool 完整() const { return 缺失.empty() && 不符.empty(); }
};

class SlotBackups {
  public:
    static constexpr int 备份数 = 4;
    enum 备份位 : int { 上次 = 1, 去年 = 2, 前年 = 3, 前世 = 4 };

    SlotBackups(platform::Storage& storage, const std::vector<槽位附属*>& 附属)
        : storage_(storage), 附属_(附属) {}

    static std::string 存档路径(int32_t 序号);
    static std::string 附属路径(const 槽位附属& 附属, int32_t 序号);
    static std::string 备份路径(std::string_view 文件, int 位);
    static std::string 搁置路径(std::string_view 文件) { return std::string(文件) + ".aside"; }
    static std::string 套路径(int32_t 序号);

    // The set file's version: 2 holds each side file's length and hash in fields of a fixed width that
    // a save fills in place; 1 (earlier builds) in varints, and is still read and held to. Both name
    // a file by the same hash (persistence::内容哈希).
    static constexpr uint16_t 套版本 = 2;
    static uint64_t 内容哈希(std::string_view bytes) { return persistence::内容哈希(bytes); }
    // With `次数`, the holder's change count the bytes were written at (槽位附属::写时套哈希).
    static 套项 项(const 槽位附属& 附属, const std::optional<std::string>& bytes, uint64_t 次数 = 0);
    // The set file naming the side files that go with a save (those 随存档写出; 附属 in the registry's
    // order), into `out`. With `项处`, where each side file's entry sits in it (套项处无 for those not
    // named), for 填套.
    static constexpr uint32_t 套项处无 = UINT32_MAX;
    static void 写出套(std::string& out, const std::vector<套项>& 附属, const std::vector<槽位附属*>& 附属表,
                       std::vector<uint32_t>* 项处 = nullptr);
    // The same set file for other 附属, over one 写出套 wrote for the same registry: only the fixed-width
    // fields change.
    static void 填套(std::string& out, const std::vector<套项>& 附属, const std::vector<uint32_t>& 项处);
    // A set file as it stands: each side file it names, by its prefix. Nothing when it is damaged or of
    // a version this build does not know.
    struct 套文件项 {
        std::string 前缀;
        套项 x;
        bool operator==(const 套文件项&) const = default;
    };
    static std::optional<std::vector<套文件项>> 读取套(std::string_view bytes, uint16_t* 版本 = nullptr);
    static void 写出套文件(std::string& out, const std::vector<套文件项>& 项);
    // Holds a set's side files (their bytes, in the registry's order) to its set file, hashed as its
    // version hashes them. Without a set file, or with one this build cannot read (damaged, or of a
    // later version), the set is taken as whole, as a slot of an earlier build is; a side file the set
    // file does not name is not held to it.
    static 套检查 检查套(const std::vector<std::optional<std::string>>& 附属,
                         const std::optional<std::string>& 套文件, const std::vector<槽位附属*>& 附属表);

    // The whole file read and checked as the game loads it; nothing when it is not a save this
    // build can continue.
    static std::optional<SaveManager> 读取完整存档(std::string_view bytes);
    static std::optional<存档摘要> 读取摘要(std::string_view bytes);
    static 存档摘要 生成摘要(const 玩家属性& 玩家, const 日期属性& 日期,
                             const std::vector<家族世系属性>& 世系);
    // The same into `m`, whose texts keep their room: the every-turn save makes one each month.
    static void 生成摘要到(存档摘要& m, const 玩家属性& 玩家, const 日期属性& 日期,
                           const std::vector<家族世系属性>& 世系);

    // Writes `新` as slot `序号`, whose old content goes to the backups first. False when a write
    // failed: a failed backup leaves the slot untouched, and every file is whole either way. A file
    // the storage is known to hold already (a side file unchanged since the last save, in the slot or
    // as its bak1) is not written again. `新` is taken; it comes back holding buffers the storage and
    // the files it replaced let go of, so a save made every month writes into the room of one before.
    //
    // With `次数`, the holders' change counts (槽位附属::变更次数) the side files of `新` stand for: one
    // whose count is the one the slot's file was last written at by us need not have been encoded
    // (see 附属照旧), and its buffer in `新` is not looked at.
    bool 替换(int32_t 序号, 存档文件& 新, const 存档摘要& 新摘要,
              const std::vector<uint64_t>* 次数 = nullptr);
    bool 替换(int32_t 序号, 存档文件&& 新, const 存档摘要& 新摘要) { return 替换(序号, 新, 新摘要); }
    // Whether side file `i` of the slot holds what its holder would write at change count `次数`: the
    // slot was last written by us, successfully, with the holder at that count, and has not been read,
    // restored or touched behind our back since.
    bool 附属照旧(int32_t 序号, size_t i, uint64_t 次数);
    // The slot as the last write or read left it: what it holds (nothing when unreadable).
    const std::optional<存档摘要>& 当前摘要(int32_t 序号);
    std::optional<存档摘要> 备份摘要(int32_t 序号, int 位);
    std::optional<存档文件> 读取备份(int32_t 序号, int 位) const;
    // The slot's set as the last read found it (whole again after each write of ours).
    const 套检查& 当前套检查(int32_t 序号) { return 载入(序号).检查; }
    // Whether a backup's files are the set its set file names.
    bool 备份完整(int32_t 序号, int 位);
    // The newest backup that reads as a whole save and is a whole set, or 0.
    int 最新可读备份(int32_t 序号);
    // Copies a backup over the slot; what the slot held is put aside (".aside"), never deleted.
    bool 恢复(int32_t 序号, int 位);
    // The slot file and its side files are gone (a dead game was ended); the backups stay.
    void 删除存档(int32_t 序号);
    // The slot's files were changed behind our back (tests, another tool): read them again.
    void 遗忘(int32_t 序号) { 缓存_.at(序号).已载入 = false; }

  private:
    struct 档位 {
        bool 已载入 = false;
        // The slot's side files as the storage holds them (the record's bytes are not kept: the storage
        // has them, and copies or replaces them as a whole).
        std::optional<存档文件> 当前;
        std::optional<存档摘要> 摘要;                          // of 当前, when it reads
        std::array<std::optional<存档摘要>, 备份数 + 1> 备份;  // [位]; nothing when missing or unreadable
        // Which side files of bak1 are known to hold exactly what 当前's do: those need not be copied
        // when 当前 becomes bak1. Known only from our own writes, so it starts all false whenever the
        // slot is read afresh.
        std::vector<char> 上次同当前;
        // The holders' change counts 当前's side files were written at (0: not known). Known only from
        // a whole successful save into the slot.
        std::vector<uint64_t> 写时次数;
        // Which of 当前's side files hold the file's bytes; the others only say that it is there. A
        // side file whose holder counts its changes goes to the storage as it is (its buffer taken,
        // not copied), and from then on its count says whether it changed.
        std::vector<char> 字节已知;
        // 当前's side files as a set file names them, known without their bytes: a side file left alone
        // by a save keeps its 项, and only what a save writes is hashed.
        std::vector<套项> 附属项;
        套检查 检查;                              // of 当前 against its set file, when it was read
        std::array<char, 备份数 + 1> 备份完整{};  // [位]: 0 not yet known, 1 whole, 2 not
    };
    // What the write of a slot does with each side file: leaves the one on the storage (it holds these
    // bytes already), writes a copy, or hands its buffer to the storage.
    enum 做法 : char { 留, 写, 交 };
    // Where a set of the slot's files sits: the slot itself, one of its backups (the 备份位), or the
    // set a restore put aside.
    static constexpr int 本身 = 0, 搁置 = 备份数 + 1, 后缀数 = 备份数 + 2;
    using 各后缀 = std::array<std::string, 后缀数>;
    // The slot's file names under every suffix, built once: the save of every month needs them, and
    // the year's first save a few more.
    struct 路径组 {
        各后缀 存档;
        各后缀 套;
        std::vector<各后缀> 附属;
    };
    档位& 载入(int32_t 序号);
    const 路径组& 路径(int32_t 序号);
    // bak1 becomes a copy of the slot's current files, but for those it holds already.
    bool 写入上次(int32_t 序号, 档位& c);
    std::optional<存档文件> 读取文件(int32_t 序号, std::string_view 后缀) const;
    // The set of files under suffix `从` (本身: the slot itself) copied as a backup or a set put aside
    // under suffix `到`: side files first, the record last; a set that could not be copied whole is
    // removed, never left half old and half new.
    bool 复制文件组(int32_t 序号, int 从, int 到);
    // The slot itself: its side files as `做法` says (all written as copies without it), then the
    // record (its buffer taken by the storage, which hands back another), then the set file `套` (none:
    // the slot's is removed). The first write that fails ends it: the set file left says what is not
    // whole.
    bool 写入存档文件(int32_t 序号, 存档文件& 文件, const std::string* 套,
                      const std::vector<char>* 做法 = nullptr);
    // Removes the files of a set under suffix `后缀` that are there.
    void 删除文件组(int32_t 序号, int 后缀);

    platform::Storage& storage_;
    const std::vector<槽位附属*>& 附属_;
    std::array<档位, 5> 缓存_;
    std::array<路径组, 5> 路径_;
    std::vector<char> 照旧_, 做法_;  // kept between saves, for their room
    std::vector<套项> 新附属项_;
    // The set file of the last save, and where its entries sit: each save after fills in the fields.
    std::string 套字节_;
    std::vector<uint32_t> 套项处_;
};
