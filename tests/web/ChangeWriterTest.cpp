// The change writer sends a screen that arrives hidden without what it holds, and each node once.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/Scheduler.h"
#include "ui/Tree.h"
#include "web/ChangeWriter.h"

namespace {

using Names = std::vector<std::string>;

// The names of the nodes a batch creates, in the order it creates them.
Names created(const std::string& batch) {
    // Captures up to the next quote, so names used in these tests must not contain one.
    static const std::regex name(R"re("n":"([^"]*)")re");
    Names out;
    for (std::sregex_iterator m(batch.begin(), batch.end(), name), end; m != end; ++m) out.push_back((*m)[1]);
    return out;
}

// Builds the exact text expected for a change to a node already sent: its id, then only the fields
// in rest.
std::string record(const ui::Node& n, const std::string& rest) {
    return "{\"i\":" + std::to_string(n.id()) + "," + rest + "}";
}

struct ChangeWriterTest : ::testing::Test {
    // Must stay above tree: members are initialised in the order they are declared, and tree is
    // constructed with clock.
    platform::Scheduler clock;
    ui::Tree tree{clock};
    ChangeWriter writer;

    // Sends the root now, so the batches a test reads hold only what it made itself.
    void SetUp() override { writer.write(tree); }  // the root
    // Screens are made hidden, as the game makes them.
    ui::Node& screen(const std::string& name) { return tree.root().screen(name, "", ui::Role::Sheet); }
};

TEST_F(ChangeWriterTest, AHiddenScreenIsSentAloneAndWholeAsItStandsWhenShown) {
    auto& start = screen("开始界面");
    start.show();
    start.label("开始界面_标题", "锦年旧梦录");
    auto& main = screen("游戏界面");
    auto& date = main.label("游戏界面_日期", "1662年1月");
    auto& bar = main.panel("功能栏");
    bar.button("完成回合", "完成回合");
    // The shown screen goes with its label. The hidden one goes by name only, and its date, panel
    // and button are held back.
    EXPECT_EQ(created(writer.write(tree)), (Names{"开始界面", "开始界面_标题", "游戏界面"}));

    date.setText("1662年2月");
    bar.button("快进", "快进");
    EXPECT_EQ(writer.write(tree), "") << "nothing under a screen not sent yet is written";

    main.show();
    start.hide();
    const std::string batch = writer.write(tree);
    // The screen is not created a second time, and the button added while it was hidden comes
    // along with the rest.
    EXPECT_EQ(created(batch), (Names{"游戏界面_日期", "功能栏", "完成回合", "快进"}));
    // Held-back nodes are written as they stand now, so the date goes out with its later text and
    // needs no separate change record.
    EXPECT_NE(batch.find("\"t\":\"1662年2月\""), std::string::npos);
    const size_t shows = batch.find(record(main, "\"v\":1"));
    ASSERT_NE(shows, std::string::npos);
    // If the button were missing, find would return npos, the largest size_t, and this would fail
    // as well.
    EXPECT_LT(batch.find("\"n\":\"快进\""), shows) << "what it holds comes before the change that shows it";
    EXPECT_NE(batch.find(record(start, "\"v\":0")), std::string::npos);

    date.setText("1662年3月");
    // Once its screen has been sent whole, a label's change goes out as a plain record with just
    // the new text.
    EXPECT_EQ(writer.write(tree), "{\"d\":[],\"c\":[" + record(date, "\"t\":\"1662年3月\"") + "]}");
}

TEST_F(ChangeWriterTest, EachNodeIsWrittenOnceWhetherItsScreenIsShownAskedForOrGone) {
    auto& shown = screen("家族界面");
    shown.label("家族界面_说明", "族人");
    auto& asked = screen("存档界面");
    asked.list("存档列表").label("存档1", "空");
    auto& gone = screen("关于界面");
    gone.label("关于界面_正文", "说明");
    writer.write(tree);

    shown.show();
    // This label is both newly made and part of a screen being opened, two reasons to write it,
    // yet it must appear once.
    shown.label("家族界面_新人", "赵云");  // made after it was shown, in the same frame
    EXPECT_EQ(created(writer.write(tree)), (Names{"家族界面_说明", "家族界面_新人"}));

    // Asks for what a screen holds while it stays hidden. The next write then sends the list and
    // its label.
    writer.release(asked.id());
    writer.release(shown.id());  // already whole: nothing more
    EXPECT_EQ(created(writer.write(tree)), (Names{"存档列表", "存档1"}));
    writer.release(asked.id());
    EXPECT_EQ(writer.write(tree), "");

    const uint32_t goneId = gone.id();
    tree.destroy(goneId);
    // Releasing an id whose node is gone must add nothing: the batch carries the destroyed
    // screen's id and no creations.
    writer.release(goneId);
    EXPECT_EQ(writer.write(tree), "{\"d\":[" + std::to_string(goneId) + "],\"c\":[]}");
}

}  // namespace
