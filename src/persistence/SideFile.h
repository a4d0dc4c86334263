#pragma once
// The compact binary of the files the game keeps beside its slots (backups' companions, the
// chronicle, the fast-forward ledger and settings, the device's achievements). Every file opens with
// a four-byte magic and a format version, so a later game can read an older file or refuse it
// plainly. Numbers are zigzag varints, strings a varint length then UTF-8 bytes.
//
// The reader treats the bytes as untrusted, exactly like a save: every read is bounded by what is
// left, counts are checked against a hard limit and against the bytes that could hold them before
// anything is allocated, and the first fault makes every later read return zero and ok() false, so a
// caller reads straight through and checks once at the end. A number must be written in its shortest
// form, so every file that reads has exactly one form and writes back to the same bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {
class Storage;
}

namespace persistence {

// What became of a file that was read: a later game's file is neither read nor damaged, and is kept.
enum class 附属结果 : uint8_t { 已读, 损坏, 较新 };

// Keeps the bytes of a file a later game wrote (at `路径`) under a name of its own beside it
// ("chronicle_1.newer", then ".newer2" …), which this game never writes again; bytes already kept are
// not kept twice. False when they could not be kept.
bool 另存较新文件(platform::Storage& storage, std::string_view 路径, std::string_view bytes);

// `s` cut to at most `最长` bytes, never inside a UTF-8 character.
std::string_view 截至(std::string_view s, size_t 最长);

class 附属写出 {
  public:
    附属写出(std::string_view magic, uint16_t version);
    // Writes into `room`, whose content goes and whose capacity stays: a file written every month
    // reuses the buffer of the month before instead of allocating anew.
    附属写出(std::string&& room, std::string_view magic, uint16_t version);
    // Inline with a one-byte path: most numbers in these files are small, and a file is written a
    // number at a time every month.
    void 无符号(uint64_t v) {
        if (v < 0x80) {
            out_.push_back(static_cast<char>(v));
        } else {
            多字节(v);
        }
    }
    void 整数(int64_t v) {
        // Zigzag, so small negative numbers stay short.
        const uint64_t u = static_cast<uint64_t>(v);
        无符号((u << 1) ^ (v < 0 ? ~uint64_t{0} : uint64_t{0}));
    }
    // A run of numbers at once: room for all of them is made once, then each is a store or two.
    void 整数组(const int64_t* v, size_t n);
    // The same run into `p`, which has room for ten bytes a number; where it ends.
    static char* 编入整数组(char* p, const int64_t* v, size_t n);
    void 真假(bool v) { 无符号(v ? 1 : 0); }
    void 文本(std::string_view s);
    // A text whose reader takes at most `最长` bytes: a longer one (a name from a save made elsewhere)
    // is cut at a character, so the file stays one its reader accepts.
    void 文本(std::string_view s, size_t 最长) { 文本(截至(s, 最长)); }
    // Eight bytes, little-endian, whatever the value: a field a writer patches in place.
    void 定长64(uint64_t v);
    // Bytes already in this encoding (a part a holder keeps encoded between writes).
    void 原样(std::string_view bytes) { out_.append(bytes); }
    const std::string& 字节() const { return out_; }
    std::string 取出() && { return std::move(out_); }

  private:
    void 多字节(uint64_t v);
    std::string out_;
};

class 附属读入 {
  public:
    // A file that does not open with `magic` is refused at once (ok() false, version() 0).
    附属读入(std::string_view bytes, std::string_view magic);
    // The reader keeps a view of the bytes: they must outlive it.
    附属读入(std::string&&, std::string_view) = delete;
    bool ok() const { return ok_; }
    uint16_t version() const { return version_; }
    // The file opened right and carries a version later than `当前`: a later game wrote it.
    bool 较新(uint16_t 当前) const { return ok_ && version_ > 当前; }
    // Everything read without a fault and nothing left over.
    bool 完整() const { return ok_ && pos_ == bytes_.size(); }
    // How far it has read: where the next part starts.
    size_t 位置() const { return pos_; }

    uint64_t 无符号();
    int64_t 整数();
    // A value that must lie in [lo, hi]; anything else is a fault.
    int64_t 整数(int64_t lo, int64_t hi);
    int32_t 整数32() { return static_cast<int32_t>(整数(INT32_MIN, INT32_MAX)); }
    bool 真假();
    uint64_t 定长64();
    std::string 文本(size_t 最长 = 4096);
    // How many items follow: at most `最多`, and no more than the bytes left could hold at
    // `每项至少` bytes each.
    uint32_t 条数(uint32_t 最多, size_t 每项至少 = 1);
    void 失败() { ok_ = false; }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
    uint16_t version_ = 0;
    bool ok_ = true;
};

}  // namespace persistence
