#pragma once
// Something the game keeps per slot in a file of its own beside the slot file ("Config/" + prefix +
// slot number): written whenever the slot is written, read when the slot is loaded, started afresh by
// a new game, and copied, restored and deleted together with the slot. The slot file itself stays the
// save record and nothing else.

#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/SideFile.h"

class 槽位附属 {
  public:
    virtual ~槽位附属() = default;
    // The file name before the slot number, e.g. "chronicle_"; unique among the kinds.
    virtual std::string_view 文件前缀() const = 0;
    // What the player calls it, for the notice when its file is damaged ("年谱").
    virtual std::string_view 显示名称() const = 0;
    // The whole file into `out` (its old content replaced, its room reused: this runs every month).
    virtual void 写出到(std::string& out) const = 0;
    std::string 写出() const {
        std::string out;
        写出到(out);
        return out;
    }
    // False when the bytes are not a whole file of this kind; the holder is then fresh (重置).
    virtual bool 读入(std::string_view bytes) = 0;
    // The same, telling a damaged file from one a later game wrote (较新), which the caller keeps
    // aside rather than lose. A kind that knows only one version need not tell them apart.
    virtual persistence::附属结果 读取(std::string_view bytes) {
        return 读入(bytes) ? persistence::附属结果::已读 : persistence::附属结果::损坏;
    }
    // Whether 读入 would take the bytes, leaving what this holder holds as it is (an import checks
    // every part before it writes anything, perhaps while a game is being played).
    virtual bool 可读入(std::string_view bytes) const = 0;
    // A fresh start: a new game, or a slot that has no such file (one saved before it existed).
    virtual void 重置() = 0;
    // Moves on with every change of what the file holds (a load and a fresh start included) and never
    // comes back to an earlier value, so a slot whose side file was last written at this count holds
    // these very bytes and the save need not encode them again. 0: not counted, always encoded.
    virtual uint64_t 变更次数() const { return 0; }
    // False for a file written on its own when the player changes it, not with each save: it is then
    // not one of the set of files a save writes together, and a load does not hold it to the others.
    virtual bool 随存档写出() const { return true; }
    // What the set file holds of this kind's file to tell one save's from another's: the hash of its
    // bytes (SlotBackups::内容哈希). A kind whose file only ever grows may hash less.
    virtual uint64_t 套哈希(std::string_view bytes) const;
    // The same of bytes this holder wrote at change count `次数` (its 变更次数 then; 0: not known). A
    // holder that keeps its hash part by part answers from what it keeps while that count is its own.
    virtual uint64_t 写时套哈希(std::string_view bytes, uint64_t 次数) const {
        (void)次数;
        return 套哈希(bytes);
    }
    // Whether a set file names these bytes by `哈希`. A kind whose hash changed meaning also takes the
    // hash the builds before named its file by.
    virtual bool 套哈希相符(std::string_view bytes, uint64_t 哈希) const { return 套哈希(bytes) == 哈希; }
};

// 可读入 for a kind with a plain holder: the bytes are read into a holder of its own, so the caller's
// stays as it is.
template <class 种类>
bool 另读可读入(std::string_view bytes) {
    种类 t;
    return t.读取(bytes) == persistence::附属结果::已读;
}
