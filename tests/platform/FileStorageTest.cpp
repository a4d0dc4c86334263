/*
 * Exercises the file storage on a real temporary folder: writing, replacing, copying, refusing
 * paths and choosing the default location. The fixture makes a new folder for each test and
 * deletes it afterwards, and a helper lists a subfolder so that a leftover temporary file would
 * show. Some tests root the storage one level down, in a data folder, which leaves room for a file
 * outside its reach. The last test needs no folder, but it changes environment variables of the
 * whole process and puts them back at the end.
 */
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileStorage.h"

namespace {

// A fresh folder per test, removed afterwards.
class FileStorageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp needs the name to end in six X characters and writes its choice over them in
        // place, hence a string that can be modified.
        std::string pattern = (std::filesystem::temp_directory_path() / "jinnian-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set only once the folder exists: if creation fails, TearDown gets an empty path and
        // removes nothing.
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Names come back in the order the directory iterator gives, which is unspecified, so a test
    // that expects more than one must sort them first.
    std::vector<std::string> entries(const std::string& sub) const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir + "/" + sub)) {
            names.push_back(e.path().filename().string());
        }
        return names;
    }

    std::string dir;
};

TEST_F(FileStorageTest, WritesReadsAndRemovesFilesUnderItsFolder) {
    platform::FileStorage storage(dir + "/data");
    EXPECT_FALSE(storage.exists("Config"));
    // Writing does not create missing parent folders.
    EXPECT_FALSE(storage.writeAtomically("Config/save_1", "x")) << "the game creates the folder first";
    ASSERT_TRUE(storage.createDirectory("Config"));
    EXPECT_TRUE(storage.createDirectory("Config")) << "an existing folder is fine";
    EXPECT_TRUE(storage.exists("Config"));

    // The explicit length keeps the leading zero byte, at which a plain C string would already
    // end.
    const std::string bytes("\0\x01存档\xff", 8);
    ASSERT_TRUE(storage.writeAtomically("Config/save_1", bytes));
    EXPECT_TRUE(storage.exists("Config/save_1"));
    EXPECT_EQ(storage.read("Config/save_1"), bytes);
    // The new text is 3 bytes against 8 before, so a write that did not replace the whole file
    // would leave an old tail behind.
    ASSERT_TRUE(storage.writeAtomically("Config/save_1", "新"));
    EXPECT_EQ(storage.read("Config/save_1"), "新");
    EXPECT_EQ(entries("data/Config"), std::vector<std::string>{"save_1"}) << "no temporary file is left";

    EXPECT_TRUE(storage.remove("Config/save_1"));
    EXPECT_FALSE(storage.exists("Config/save_1"));
    EXPECT_EQ(storage.read("Config/save_1"), std::nullopt);
    EXPECT_FALSE(storage.remove("Config/save_1"));
}

// A write that fails half way (here the file-size limit stops it, as a full disk would) reports the
// failure, leaves the previous save exactly as it was, and cleans up its temporary file. It runs in a
// child process so the limit touches nothing else.
TEST_F(FileStorageTest, FailedWriteKeepsThePreviousFile) {
    platform::FileStorage storage(dir);
    ASSERT_TRUE(storage.createDirectory("Config"));
    ASSERT_TRUE(storage.writeAtomically("Config/save_2", "旧的存档"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // By default SIGXFSZ kills the process that passes the limit. Ignoring it makes the write
    // itself fail with an error, so writeAtomically gets to report the failure and clean up.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With a limit of 100 bytes, the 100000-byte write below can start but not finish.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The result travels to the parent as the exit status. The child leaves through _exit
        // because returning would run the rest of the test and TearDown, deleting the folder the
        // parent still checks.
        const bool ok = storage.writeAtomically("Config/save_2", std::string(100000, 'n'));
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed write must report failure";

    EXPECT_EQ(storage.read("Config/save_2"), "旧的存档");
    EXPECT_EQ(entries("Config"), std::vector<std::string>{"save_2"});
}

// A copy is a whole file of its own at once: later writes to either name leave the other as it was,
// a copy over the same file or from a missing one changes nothing, and no temporary name is left.
TEST_F(FileStorageTest, ACopyIsAFileOfItsOwn) {
    platform::FileStorage storage(dir);
    ASSERT_TRUE(storage.createDirectory("Config"));
    ASSERT_TRUE(storage.writeAtomically("Config/save_1", "一月"));
    ASSERT_TRUE(storage.writeAtomically("Config/save_1.bak1", "旧"));
    ASSERT_TRUE(storage.copyAtomically("Config/save_1", "Config/save_1.bak1"));
    EXPECT_EQ(storage.read("Config/save_1.bak1"), "一月");
    ASSERT_TRUE(storage.copyAtomically("Config/save_1", "Config/save_1.bak1"));  // already the same file
    ASSERT_TRUE(storage.copyAtomically("Config/save_1.bak1", "Config/save_1.bak2"));

    // All three names hold 一月 at this point. Writing through the first and the last shows whether
    // any of them still share content, and the middle one must keep the old text.
    ASSERT_TRUE(storage.writeAtomically("Config/save_1", "二月"));
    ASSERT_TRUE(storage.writeAtomically("Config/save_1.bak2", "别的"));
    EXPECT_EQ(storage.read("Config/save_1"), "二月");
    EXPECT_EQ(storage.read("Config/save_1.bak1"), "一月");
    EXPECT_EQ(storage.read("Config/save_1.bak2"), "别的");
    ASSERT_TRUE(storage.remove("Config/save_1"));
    EXPECT_EQ(storage.read("Config/save_1.bak1"), "一月");

    EXPECT_FALSE(storage.copyAtomically("Config/save_1", "Config/save_1.bak1"));
    EXPECT_EQ(storage.read("Config/save_1.bak1"), "一月");
    // Both ends of a copy are held to the folder, first the destination and then the source.
    EXPECT_FALSE(storage.copyAtomically("Config/save_1.bak1", "../outside"));
    EXPECT_FALSE(storage.copyAtomically("../outside", "Config/x"));
    auto names = entries("Config");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"save_1.bak1", "save_1.bak2"}));
}

TEST_F(FileStorageTest, RefusesPathsOutsideItsFolder) {
    platform::FileStorage storage(dir + "/data");
    ASSERT_TRUE(storage.createDirectory("Config"));
    // This file sits beside the data folder, so "../outside" really leads to it from the storage's
    // root. The temporary stream closes at the end of the statement, which puts the text on disk
    // before the loop.
    std::ofstream(dir + "/outside") << "keep";
    // "Config/.." would resolve to the root itself and is refused all the same. The length 15
    // covers the 13 characters of Config/save_1, the zero byte and the x; a C file call would stop
    // at the zero and see an ordinary save name.
    const std::vector<std::string> paths = {"",
                                            "/etc/passwd",
                                            "../outside",
                                            "Config/../../outside",
                                            "..",
                                            "Config/..",
                                            std::string("Config/save_1\0x", 15)};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(storage.writeAtomically(path, "bad"));
        EXPECT_FALSE(storage.exists(path));
        EXPECT_EQ(storage.read(path), std::nullopt);
        EXPECT_FALSE(storage.remove(path));
        // For the empty path this tries "/x", an absolute one. For "Config/.." the folder would
        // land inside the root, and the listing below shows that it was not made.
        EXPECT_FALSE(storage.createDirectory(path + "/x"));
    }
    std::ifstream in(dir + "/outside");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
    EXPECT_EQ(entries("data"), std::vector<std::string>{"Config"});
    EXPECT_EQ(entries("data/Config"), std::vector<std::string>{});
    // Names that merely contain dots are ordinary names.
    EXPECT_TRUE(storage.writeAtomically("Config/save..1", "ok"));
}

TEST(FileStorageDefault, FollowsXdgDataHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because later setenv calls may invalidate what getenv returned. The
    // old pointers serve afterwards only to tell a variable that was unset from one that was
    // empty, so each is restored to the right state.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    // Both variables are set here, and XDG_DATA_HOME wins over HOME.
    EXPECT_EQ(platform::FileStorage().directory(), "/data/xdg/锦年旧梦录");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::FileStorage().directory(), "/home/player/.local/share/锦年旧梦录");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // the XDG rules ignore relative paths
    EXPECT_EQ(platform::FileStorage::defaultDirectory(), "/home/player/.local/share/锦年旧梦录");

    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace
