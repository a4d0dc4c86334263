// The export's zip: what it writes reads back the same and opens in a standard unzip; what is not
// exactly the form it writes is refused whole, but for a file whose CRC is wrong, which is marked.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/DaoChuBao.h"

using persistence::导出包;

namespace {
// Two files of three-byte names: the headers sit at offsets the cases below can name.
//   local 0 at 0 (name 30, bytes 33), local 1 at 38 (name 68, bytes 71), central 0 at 77 (name 123),
//   central 1 at 126 (name 172), end record at 175; 197 bytes in all.
std::string 样本() {
    导出包 p;
    EXPECT_TRUE(p.加入("a/b", "hello"));
    EXPECT_TRUE(p.加入("a/c", "123456"));
    return p.写出();
}
constexpr size_t 本地[] = {0, 38}, 目录[] = {77, 126}, 结尾 = 175;

void 设名(std::string& b, size_t i, std::string_view 名) {
    b.replace(本地[i] + 30, 3, 名);
    b.replace(目录[i] + 46, 3, 名);
}
}  // namespace

TEST(DaoChuBaoTest, WhatIsWrittenReadsBackAsTheSameBytes) {
    导出包 p;
    ASSERT_TRUE(p.加入("jinnian.txt", "锦年旧梦录\n"));
    ASSERT_TRUE(p.加入("slot1/bak2/chronicle", std::string("\0\x01\xff", 3)));
    ASSERT_TRUE(p.加入("空的", ""));
    const std::string bytes = p.写出();
    auto r = 导出包::读入(bytes);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->文件().size(), 3u);
    EXPECT_TRUE(r->全部完好());
    EXPECT_EQ(r->查找("slot1/bak2/chronicle")->内容, std::string("\0\x01\xff", 3));
    EXPECT_EQ(r->查找("空的")->内容, "");
    EXPECT_EQ(r->写出(), bytes);
    EXPECT_TRUE(导出包::像导出包(bytes));
    ASSERT_EQ(样本().size(), 结尾 + 22);

    // An empty pack is still a zip (its end record alone).
    EXPECT_TRUE(导出包::读入(导出包().写出()));
}

TEST(DaoChuBaoTest, AStandardUnzipOpensItAndFindsTheSameFiles) {
    if (std::system("python3 -c pass >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 here";
    导出包 p;
    ASSERT_TRUE(p.加入("jinnian.txt", "锦年旧梦录 导出包\n"));
    ASSERT_TRUE(p.加入("slot2/存档", std::string(70000, '\x7f')));
    ASSERT_TRUE(p.加入("slot2/bak1/ledger", std::string("\0\0\0", 3)));
    const auto dir = std::filesystem::temp_directory_path() / ("jn-zip-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto zip = dir / "pack.zip";
    std::ofstream(zip, std::ios::binary) << p.写出();
    // Tested by the unzip, then each file's name, size and CRC as it reads them.
    const std::string cmd =
        "cd '" + dir.string() +
        "' && export PYTHONIOENCODING=utf-8 && python3 -m zipfile -t pack.zip >/dev/null && python3 -c "
        "\"import zipfile,zlib\n"
        "for i in zipfile.ZipFile('pack.zip').infolist(): "
        "print(i.filename, i.file_size, zlib.crc32(zipfile.ZipFile('pack.zip').read(i)))\" "
        "> list.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "list.txt");
    std::stringstream got;
    got << in.rdbuf();
    std::string want;
    for (const auto& f : p.文件()) {
        want += f.名称 + " " + std::to_string(f.内容.size()) + " " + std::to_string(导出包::校验和(f.内容)) +
                "\n";
    }
    EXPECT_EQ(got.str(), want);
    if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("unzip -tq '" + zip.string() + "' >/dev/null").c_str()), 0);
    }
    std::filesystem::remove_all(dir);
}

TEST(DaoChuBaoTest, AFlippedByteIsCaughtByItsFilesCrcAlone) {
    std::string b = 样本();
    b[本地[0] + 33] ^= 0x01;  // "hello" -> "iello"
    auto r = 导出包::读入(b);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->查找("a/b")->完好());
    EXPECT_TRUE(r->查找("a/c")->完好());
    EXPECT_FALSE(r->全部完好());
    EXPECT_EQ(r->写出(), b) << "kept as it came, CRC and all";
    EXPECT_EQ(导出包::校验和("123456789"), 0xCBF43926u);  // the check value of CRC-32
}

TEST(DaoChuBaoTest, AnythingButTheFormItWritesIsRefusedWhole) {
    struct Case {
        const char* what;
        void (*damage)(std::string&);
    };
    const Case cases[] = {
        {"cut short", [](std::string& b) { b.pop_back(); }},
        {"a byte after the end record", [](std::string& b) { b += '\0'; }},
        {"nothing but the end", [](std::string& b) { b = b.substr(结尾); }},
        {"encrypted", [](std::string& b) { b[本地[0] + 6] |= 1, b[目录[0] + 8] |= 1; }},
        {"a data descriptor", [](std::string& b) { b[本地[1] + 6] |= 8, b[目录[1] + 8] |= 8; }},
        {"deflated", [](std::string& b) { b[本地[0] + 8] = 8, b[目录[0] + 10] = 8; }},
        {"names not UTF-8", [](std::string& b) { b[本地[0] + 7] = 0, b[目录[0] + 9] = 0; }},
        {"local and central names differ", [](std::string& b) { b[本地[1] + 32] = 'x'; }},
        {"local and central sizes differ", [](std::string& b) { b[目录[0] + 20] = 4; }},
        {"a central offset that is not its header", [](std::string& b) { b[目录[1] + 42] = 37; }},
        {"an extra field", [](std::string& b) { b[本地[0] + 28] = 1, b[目录[0] + 30] = 1; }},
        {"a file comment", [](std::string& b) { b[目录[1] + 32] = 1; }},
        {"an archive comment", [](std::string& b) { b[结尾 + 20] = 1; }},
        {"a count that is not the files'", [](std::string& b) { b[结尾 + 8] = 1, b[结尾 + 10] = 1; }},
        {"zip64's count",
         [](std::string& b) { b[结尾 + 8] = b[结尾 + 9] = b[结尾 + 10] = b[结尾 + 11] = '\xff'; }},
        {"zip64's size", [](std::string& b) { b.replace(本地[1] + 18, 8, 8, '\xff'); }},
        {"a directory past the end", [](std::string& b) { b[结尾 + 19] = 1; }},
        {"a second disk", [](std::string& b) { b[结尾 + 4] = 1; }},
        {"a path out of the folder", [](std::string& b) { 设名(b, 1, "../"); }},
        {"an absolute path", [](std::string& b) { 设名(b, 0, "/ab"); }},
        {"a backslash", [](std::string& b) { 设名(b, 0, "a\\b"); }},
        {"a folder entry", [](std::string& b) { 设名(b, 0, "ab/"); }},
        {"a broken UTF-8 name", [](std::string& b) { 设名(b, 1, "\xe9\x94\x2f"); }},
        {"an overlong UTF-8 name", [](std::string& b) { 设名(b, 1, "\xe0\x81\xa1"); }},
        {"a control character", [](std::string& b) { 设名(b, 1, "a\nb"); }},
        {"two files of one name", [](std::string& b) { 设名(b, 1, "a/b"); }},
    };
    ASSERT_TRUE(导出包::读入(样本()));
    for (const auto& c : cases) {
        std::string b = 样本();
        c.damage(b);
        EXPECT_FALSE(导出包::读入(b)) << c.what;
    }
    EXPECT_FALSE(导出包::像导出包("\x00\x01\x00\x00"));
}

TEST(DaoChuBaoTest, TheWriterTakesOnlyWhatTheReaderWould) {
    导出包 p;
    for (const char* bad : {"", "a//b", "./a", "a/..", "c:x", "a\\b", "x/"})
        EXPECT_FALSE(p.加入(bad, "")) << bad;
    EXPECT_FALSE(p.加入(std::string(256, 'a'), ""));
    EXPECT_TRUE(p.加入(std::string(255, 'a'), ""));
    EXPECT_FALSE(p.加入(std::string(255, 'a'), "again"));
    while (p.文件().size() < 导出包::最多文件) ASSERT_TRUE(p.加入(std::to_string(p.文件().size()), "x"));
    EXPECT_FALSE(p.加入("one more", ""));
    EXPECT_TRUE(导出包::读入(p.写出()));
}
