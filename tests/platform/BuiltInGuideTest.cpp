#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persistence/Nrbf.h"
#include "platform/BuiltInGuide.h"

// The native game shows the bytes of src/core/guide.txt, which the web site serves as guide.txt (the
// browser tests compare that file with the same source): the build must not have changed a byte on the
// way, and the page's UTF-8 check must let the text through.
TEST(BuiltInGuideTest, IsTheSourceFileByteForByteAndValidUtf8) {
    const auto source = std::filesystem::path(__FILE__).parent_path() / "../../src/core/guide.txt";
    std::ifstream in(source, std::ios::binary);
    ASSERT_TRUE(in) << source;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string_view text = platform::BuiltInGuide::text();
    EXPECT_EQ(text, bytes);
    EXPECT_TRUE(persistence::是合法UTF8(text));
}
