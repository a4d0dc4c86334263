/*
 * Encodes values into a growing byte buffer and decodes them again, the writer and the reader
 * mirroring each other. The writer puts the magic and a two-byte version first and appends after
 * them; the reader checks that header, then moves one position forward through the bytes. Nothing
 * in the bytes marks a value's type, so reads must follow the order and kinds of the writes. Two
 * helpers stand apart: one stores bytes under a spare name, the other shortens text.
 */
#include "persistence/SideFile.h"

#include "platform/Services.h"

namespace persistence {

bool 另存较新文件(platform::Storage& storage, std::string_view 路径, std::string_view bytes) {
    // A few names are plenty: each is taken only by a different later file.
    for (int k = 1; k <= 20; ++k) {
        std::string 名(路径);
        名 += ".newer";
        if (k > 1) 名 += std::to_string(k);
        const auto 已有 = storage.read(名);
        if (!已有) return storage.writeAtomically(名, bytes);
        if (*已有 == bytes) return true;
    }
    return false;
}

std::string_view 截至(std::string_view s, size_t 最长) {
    if (s.size() <= 最长) return s;
    size_t n = 最长;
    // Back over continuation bytes (10xxxxxx) to the start of the character that would be cut.
    while (n > 0 && (static_cast<uint8_t>(s[n]) & 0xc0) == 0x80) --n;
    // With a one-byte letter, then a three-byte character, and a limit of 3, n steps from 3 back
    // to 1 and only the letter is kept.
    return s.substr(0, n);
}

附属写出::附属写出(std::string_view magic, uint16_t version) : 附属写出(std::string(), magic, version) {}

附属写出::附属写出(std::string&& room, std::string_view magic, uint16_t version) : out_(std::move(room)) {
    out_.clear();
    out_.reserve(256);
    out_.append(magic);
    out_.push_back(static_cast<char>(version & 0xff));
    out_.push_back(static_cast<char>(version >> 8));
}

void 附属写出::多字节(uint64_t v) {
    char buf[10];
    size_t n = 0;
    // Low seven bits go first, the high bit meaning more follow: 300 becomes 0xac 0x02.
    while (v >= 0x80) {
        buf[n++] = static_cast<char>((v & 0x7f) | 0x80);
        v >>= 7;
    }
    buf[n++] = static_cast<char>(v);
    out_.append(buf, n);
}

void 附属写出::整数组(const int64_t* v, size_t n) {
    const size_t 起 = out_.size();
    out_.resize(起 + n * 10);  // a varint of 64 bits is at most ten bytes
    // Taken only after the resize, which may move the buffer.
    char* const 头 = out_.data();
    out_.resize(static_cast<size_t>(编入整数组(头 + 起, v, n) - 头));
}

char* 附属写出::编入整数组(char* p, const int64_t* v, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        // Zigzag by hand, matching 整数: 0, -1, 1, -2 become 0, 1, 2, 3.
        uint64_t u = (static_cast<uint64_t>(v[i]) << 1) ^ (v[i] < 0 ? ~uint64_t{0} : uint64_t{0});
        while (u >= 0x80) {
            *p++ = static_cast<char>((u & 0x7f) | 0x80);
            u >>= 7;
        }
        *p++ = static_cast<char>(u);
    }
    return p;
}

void 附属写出::定长64(uint64_t v) {
    char buf[8];
    for (int k = 0; k < 8; ++k) buf[k] = static_cast<char>(v >> (8 * k));
    out_.append(buf, 8);
}

void 附属写出::文本(std::string_view s) {
    无符号(s.size());
    out_.append(s);
}

附属读入::附属读入(std::string_view bytes, std::string_view magic) : bytes_(bytes) {
    if (bytes.size() < magic.size() + 2 || bytes.substr(0, magic.size()) != magic) {
        ok_ = false;
        return;
    }
    pos_ = magic.size();
    version_ = static_cast<uint16_t>(static_cast<uint8_t>(bytes[pos_]) |
                                     (static_cast<uint16_t>(static_cast<uint8_t>(bytes[pos_ + 1])) << 8));
    pos_ += 2;
}

uint64_t 附属读入::无符号() {
    if (!ok_) return 0;
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (pos_ >= bytes_.size()) break;
        const auto b = static_cast<uint8_t>(bytes_[pos_++]);
        // The tenth byte may only carry the top bit of a 64-bit value.
        if (shift == 63 && b > 1) break;
        v |= static_cast<uint64_t>(b & 0x7f) << shift;
        if ((b & 0x80) == 0) {
            // A last byte of zero after others is a longer form of a shorter number.
            if (b == 0 && shift > 0) break;
            return v;
        }
    }
    ok_ = false;
    return 0;
}

int64_t 附属读入::整数() {
    const uint64_t u = 无符号();
    // Undoes the zigzag: the low bit spreads to a mask of all ones or zeros, so 3 gives 1 ^ ~0 =
    // -2.
    return static_cast<int64_t>((u >> 1) ^ (~(u & 1) + 1));
}

int64_t 附属读入::整数(int64_t lo, int64_t hi) {
    const int64_t v = 整数();
    // A failed read arrives here as 0, which may lie inside the range, so the result alone does
    // not show a fault.
    if (v < lo || v > hi) {
        ok_ = false;
        return 0;
    }
    return v;
}

bool 附属读入::真假() {
    const uint64_t v = 无符号();
    if (v > 1) ok_ = false;
    return v == 1;
}

uint64_t 附属读入::定长64() {
    if (!ok_ || bytes_.size() - pos_ < 8) {
        ok_ = false;
        return 0;
    }
    uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + k])) << (8 * k);
    pos_ += 8;
    return v;
}

std::string 附属读入::文本(size_t 最长) {
    const uint64_t n = 无符号();
    // Compared with what is left rather than by adding n to pos_, which a huge n could overflow.
    if (!ok_ || n > 最长 || n > bytes_.size() - pos_) {
        ok_ = false;
        return {};
    }
    std::string s(bytes_.substr(pos_, static_cast<size_t>(n)));
    pos_ += static_cast<size_t>(n);
    return s;
}

uint32_t 附属读入::条数(uint32_t 最多, size_t 每项至少) {
    const uint64_t n = 无符号();
    const size_t 余下 = bytes_.size() - pos_;
    // Dividing avoids an overflowing product: with 10 bytes left and 4 per item, a count of 3
    // fails.
    if (!ok_ || n > 最多 || (每项至少 > 0 && n > 余下 / 每项至少)) {
        ok_ = false;
        return 0;
    }
    return static_cast<uint32_t>(n);
}

}  // namespace persistence
