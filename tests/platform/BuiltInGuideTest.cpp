#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "persistence/Nrbf.h"
#include "platform/BuiltInGuide.h"

// The native game shows the bytes of src/core/guide.txt and guide-more.txt, which the web site serves
// under the same names (the browser tests compare those files with the same sources): the build must
// not have changed a byte on the way, and the page's UTF-8 check must let each text through.
TEST(BuiltInGuideTest, EachPageIsItsSourceFileByteForByteAndValidUtf8) {
    for (auto [page, file] : {std::pair{platform::GuidePage::Basics, "guide.txt"},
                              std::pair{platform::GuidePage::More, "guide-more.txt"}}) {
        const auto source = std::filesystem::path(__FILE__).parent_path() / "../../src/core" / file;
        std::ifstream in(source, std::ios::binary);
        ASSERT_TRUE(in) << source;
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string_view text = platform::BuiltInGuide::text(page);
        EXPECT_EQ(text, bytes) << file;
        EXPECT_TRUE(persistence::是合法UTF8(text)) << file;
    }
    EXPECT_NE(platform::BuiltInGuide::text(platform::GuidePage::Basics),
              platform::BuiltInGuide::text(platform::GuidePage::More));
}
