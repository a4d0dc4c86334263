#include "persistence/DaoChuBao.h"

#include <algorithm>
#include <array>

namespace persistence {

namespace {
constexpr uint32_t 本地签名 = 0x04034b50;
constexpr uint32_t 目录签名 = 0x02014b50;
constexpr uint32_t 结尾签名 = 0x06054b50;
constexpr size_t 本地头长 = 30, 目录头长 = 46, 结尾长 = 22;
// Made by "MS-DOS", format 6.3 (the first with UTF-8 names): a DOS host leaves the unpacked files'
// permissions to the unzip, where a Unix one would ask for those of the attributes (none).
constexpr uint16_t 制作版本 = 63;
constexpr uint16_t 所需版本 = 10;   // stored files need nothing newer
constexpr uint16_t 标志 = 1 << 11;  // names are UTF-8

constexpr std::array<uint32_t, 256> 校验表 = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}();

void 写16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void 写32(std::string& out, uint32_t v) {
    写16(out, static_cast<uint16_t>(v & 0xffff));
    写16(out, static_cast<uint16_t>(v >> 16));
}
uint16_t 读16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
uint32_t 读32(std::string_view b, size_t at) { return 读16(b, at) | (uint32_t{读16(b, at + 2)} << 16); }

// The fields a local header and its central one share, from "version needed" to the name's length.
void 写共有(std::string& out, const 包内文件& f) {
    写16(out, 所需版本);
    写16(out, 标志);
    写16(out, 0);  // stored
    写16(out, f.时间);
    写16(out, f.日期);
    写32(out, f.校验);
    写32(out, static_cast<uint32_t>(f.内容.size()));
    写32(out, static_cast<uint32_t>(f.内容.size()));
    写16(out, static_cast<uint16_t>(f.名称.size()));
    写16(out, 0);  // no extra field
}

// A whole UTF-8 text: no overlong forms, surrogates or code points past U+10FFFF.
bool 是UTF8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<uint8_t>(s[i]);
        size_t n;
        uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (s.size() - i <= n) return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<uint8_t>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}
}  // namespace

bool 包内文件::完好() const { return 导出包::校验和(内容) == 校验; }

uint32_t 导出包::校验和(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes) c = 校验表[(c ^ static_cast<uint8_t>(ch)) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool 导出包::名称可用(std::string_view 名称) {
    if (名称.empty() || 名称.size() > 名称最长 || !是UTF8(名称)) return false;
    for (char c : 名称) {
        const auto u = static_cast<uint8_t>(c);
        if (u < 0x20 || u == 0x7f || c == '\\' || c == ':') return false;
    }
    size_t 起 = 0;
    while (起 <= 名称.size()) {
        const size_t 止 = std::min(名称.find('/', 起), 名称.size());
        const auto 段 = 名称.substr(起, 止 - 起);
        if (段.empty() || 段 == "." || 段 == "..") return false;
        起 = 止 + 1;
    }
    return true;
}

bool 导出包::放入(包内文件&& f) {
    const uint64_t 份 = 本地头长 + 目录头长 + 2 * uint64_t{f.名称.size()} + f.内容.size();
    if (文件_.size() >= 最多文件 || !名称可用(f.名称) || 查找(f.名称) || 字节_ + 份 > 最大字节) return false;
    字节_ += 份;
    文件_.push_back(std::move(f));
    return true;
}

bool 导出包::加入(std::string_view 名称, std::string_view 内容) {
    包内文件 f;
    f.名称 = 名称;
    f.内容 = 内容;
    f.校验 = 校验和(内容);
    return 放入(std::move(f));
}

const 包内文件* 导出包::查找(std::string_view 名称) const {
    for (const auto& f : 文件_) {
        if (f.名称 == 名称) return &f;
    }
    return nullptr;
}

bool 导出包::全部完好() const {
    for (const auto& f : 文件_) {
        if (!f.完好()) return false;
    }
    return true;
}

std::string 导出包::写出() const {
    std::string out;
    out.reserve(static_cast<size_t>(字节_));
    std::vector<uint32_t> 位置;
    位置.reserve(文件_.size());
    for (const auto& f : 文件_) {
        位置.push_back(static_cast<uint32_t>(out.size()));
        写32(out, 本地签名);
        写共有(out, f);
        out += f.名称;
        out += f.内容;
    }
    const auto 目录起 = static_cast<uint32_t>(out.size());
    for (size_t i = 0; i < 文件_.size(); ++i) {
        const auto& f = 文件_[i];
        写32(out, 目录签名);
        写16(out, 制作版本);
        写共有(out, f);
        写16(out, 0);  // no comment
        写16(out, 0);  // disk 0
        写16(out, 0);  // internal attributes
        写32(out, 0);  // external attributes
        写32(out, 位置[i]);
        out += f.名称;
    }
    const auto 目录长 = static_cast<uint32_t>(out.size() - 目录起);
    写32(out, 结尾签名);
    写16(out, 0);
    写16(out, 0);
    写16(out, static_cast<uint16_t>(文件_.size()));
    写16(out, static_cast<uint16_t>(文件_.size()));
    写32(out, 目录长);
    写32(out, 目录起);
    写16(out, 0);  // no comment
    return out;
}

bool 导出包::像导出包(std::string_view bytes) { return bytes.size() >= 4 && 读32(bytes, 0) == 本地签名; }

std::optional<导出包> 导出包::读入(std::string_view b) {
    if (b.size() < 结尾长 || b.size() > 最大字节) return std::nullopt;
    // The end record is the last 22 bytes: there is no comment to look past.
    const size_t 结尾 = b.size() - 结尾长;
    const size_t 数 = 读16(b, 结尾 + 8);
    const size_t 目录长 = 读32(b, 结尾 + 12), 目录起 = 读32(b, 结尾 + 16);
    if (读32(b, 结尾) != 结尾签名 || 读16(b, 结尾 + 4) != 0 || 读16(b, 结尾 + 6) != 0 ||
        读16(b, 结尾 + 10) != 数 || 读16(b, 结尾 + 20) != 0 || 数 > 最多文件 || 目录起 > 结尾 ||
        目录长 != 结尾 - 目录起)
        return std::nullopt;

    // The local headers, back to back up to the directory; where each file's bytes are.
    struct 位置 {
        size_t 头, 名, 名长, 内容, 长;
    };
    std::vector<位置> 各;
    各.reserve(数);
    size_t at = 0;
    for (size_t i = 0; i < 数; ++i) {
        if (目录起 - at < 本地头长) return std::nullopt;
        const size_t 长 = 读32(b, at + 18), 名长 = 读16(b, at + 26);
        if (读32(b, at) != 本地签名 || 读16(b, at + 4) != 所需版本 || 读16(b, at + 6) != 标志 ||
            读16(b, at + 8) != 0 || 读32(b, at + 22) != 长 || 读16(b, at + 28) != 0 ||
            名长 > 目录起 - at - 本地头长 || 长 > 目录起 - at - 本地头长 - 名长)
            return std::nullopt;
        各.push_back({at, at + 本地头长, 名长, at + 本地头长 + 名长, 长});
        at += 本地头长 + 名长 + 长;
    }
    if (at != 目录起) return std::nullopt;

    // The central directory: one header per file, in the same order, saying the same.
    for (size_t i = 0; i < 数; ++i) {
        const auto& p = 各[i];
        if (结尾 - at < 目录头长 || 结尾 - at - 目录头长 < p.名长) return std::nullopt;
        if (读32(b, at) != 目录签名 || 读16(b, at + 4) != 制作版本 ||
            b.substr(at + 6, 26) != b.substr(p.头 + 4, 26) || 读16(b, at + 32) != 0 ||
            读16(b, at + 34) != 0 || 读16(b, at + 36) != 0 || 读32(b, at + 38) != 0 ||
            读32(b, at + 42) != p.头 || b.substr(at + 目录头长, p.名长) != b.substr(p.名, p.名长))
            return std::nullopt;
        at += 目录头长 + p.名长;
    }
    if (at != 结尾) return std::nullopt;

    导出包 包;
    for (const auto& p : 各) {
        包内文件 f;
        f.名称 = b.substr(p.名, p.名长);
        f.内容 = b.substr(p.内容, p.长);
        f.时间 = 读16(b, p.头 + 10);
        f.日期 = 读16(b, p.头 + 12);
        f.校验 = 读32(b, p.头 + 14);
        // A bad or repeated name is a pack we did not make.
        if (!包.放入(std::move(f))) return std::nullopt;
    }
    return 包;
}

}  // namespace persistence
