/*
 * Exercises the node tree and the scheduler behind it, mostly through the list of changes the tree
 * keeps for whoever displays it. Building nodes records changes too, so a test usually builds,
 * drains the list, acts once or twice and then looks at what was recorded. Writes that leave a
 * value as it was must record nothing, and several writes to one node merge into one entry. Time
 * moves only when a test advances the scheduler, which makes timers exact.
 */
#include <gtest/gtest.h>

#include "platform/Scheduler.h"
#include "ui/Tree.h"

namespace {
struct Drained {
    std::vector<uint32_t> destroyed;
    std::vector<ui::Tree::Change> changed;
};
// Takes the pending changes out of the tree, leaving none behind. Called before a step, it
// discards what the setup recorded; called after, it shows what the step did.
Drained drain(ui::Tree& t) {
    Drained d;
    t.takeChanges(d.destroyed, d.changed);
    return d;
}
}  // namespace

TEST(TreeTest, SettingTheSameValueRecordsNoChange) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& label = t.root().label("标签", "甲");
    auto& bar = t.root().scrollBar("滑动条", 1);
    drain(t);
    label.setText("甲");
    bar.setValue(1.5);  // clamped to 1, which it already is
    label.setVisible(true);
    EXPECT_FALSE(t.hasChanges());
    label.setText("乙");
    // Clamped to 0, which differs from the present 1, so this one counts as a change.
    bar.setValue(-1.2);
    auto d = drain(t);
    ASSERT_EQ(d.changed.size(), 2u);
    EXPECT_EQ(d.changed[0].bits, ui::DirtyText);
    EXPECT_EQ(bar.value(), 0.0);
}

TEST(TreeTest, AppendedTextIsAChangeOnlyWhenSomethingIsAdded) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& label = t.root().label("标签", "甲");
    drain(t);
    label.appendTextWith([](std::string&) {});
    EXPECT_FALSE(t.hasChanges());
    label.appendTextWith([](std::string& s) { s += "\r\n"; });
    label.appendTextWith([](std::string& s) { s += "乙"; });
    auto d = drain(t);
    // Two appends to the same node give one entry, not two.
    ASSERT_EQ(d.changed.size(), 1u);
    EXPECT_EQ(d.changed[0].bits, ui::DirtyText);
    EXPECT_EQ(label.text(), "甲\r\n乙");
}

TEST(TreeTest, TextWrittenThroughADraftReplacesItAndTheSameTextIsNoChange) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& label = t.root().label("标签", "甲乙丙丁");
    drain(t);
    // Leftover text in the draft must not reach the label: the writer is handed an empty string,
    // so the result below equals the present text and nothing is recorded.
    std::string draft = "上回留下的字";
    label.setTextWith(draft, [](std::string& s) { s += "甲乙丙丁"; });
    EXPECT_FALSE(t.hasChanges());
    label.setTextWith(draft, [](std::string& s) { s += "戊"; });
    auto d = drain(t);
    ASSERT_EQ(d.changed.size(), 1u);
    EXPECT_EQ(d.changed[0].bits, ui::DirtyText);
    EXPECT_EQ(label.text(), "戊");
    EXPECT_EQ(draft, "甲乙丙丁");  // the text replaced, its room kept for the next one
    // The draft now holds the label's former text, and again none of it shows up in the result.
    label.setTextWith(draft, [](std::string& s) { s += "己庚"; });
    EXPECT_EQ(label.text(), "己庚");
}

TEST(TreeTest, TemplatesCopyWithTheirActionsAndAreNeverReported) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& parent = t.root().list("列表");
    auto& tmpl = t.root().templ("行模板", ui::Role::Row);
    int pressed = 0;
    tmpl.button("按钮", "点").label("文字", "x");
    // The action captures the counter by reference, so a press on a copy made from the template
    // raises this same counter.
    tmpl.find("按钮")->addAction([&] { ++pressed; });
    auto created = drain(t);
    for (auto& c : created.changed)
        EXPECT_FALSE(c.node->inTemplate() || c.node->kind() == ui::Kind::Template);

    auto& row = t.instantiate(tmpl, parent);
    EXPECT_EQ(row.name(), "行模板");
    // The copy is an ordinary visible panel, no longer of the template kind, and from here on its
    // nodes are reported.
    EXPECT_EQ(row.kind(), ui::Kind::Panel);
    EXPECT_TRUE(row.visible());
    EXPECT_FALSE(row.inTemplate());
    row.find("按钮")->press();
    EXPECT_EQ(pressed, 1);
    auto d = drain(t);
    ASSERT_EQ(d.changed.size(), 3u);  // the row, then its button, then the label: parents first
    EXPECT_EQ(d.changed[0].node, &row);
    EXPECT_EQ(d.changed[2].node->name(), "文字");
}

TEST(TreeTest, AButtonMayDestroyItselfWhilePressed) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& dialog = t.root().panel("对话框", ui::Role::Dialog);
    // The id is kept because the reference to the dialog dangles once it is destroyed; a lookup by
    // id can still be made and gives null.
    uint32_t id = dialog.id();
    int after = 0;
    auto& ok = dialog.button("确定", "确定");
    ok.addAction([&t, id] { t.destroy(id); });
    ok.addAction([&] { ++after; });
    ok.press();
    // The second action still runs although the first destroyed the dialog together with the
    // button being pressed. The actions must therefore outlive the node for the length of the
    // press.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(t.byId(id), nullptr);
    EXPECT_EQ(t.root().find("确定"), nullptr);
}

TEST(TreeTest, DelayedDestroyOfAGoneNodeIsHarmless) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& a = t.root().panel("甲");
    auto& b = a.label("乙");
    // The timer is left pending while its target goes away along with its parent.
    t.destroyAfter(b, 100);
    drain(t);
    uint32_t aId = a.id();
    t.destroy(a);
    auto d = drain(t);
    // Only the top of the destroyed subtree is reported; the label inside it goes without an entry
    // of its own.
    EXPECT_EQ(d.destroyed, std::vector<uint32_t>{aId});
    // Passes the delay of 100, so the timer comes due with its node already gone and must change
    // nothing.
    clock.advance(200);
    EXPECT_FALSE(t.hasChanges());
    EXPECT_EQ(t.nodeCount(), 1u);  // only the root
}

TEST(TreeTest, InputsTakeTypedTextWithoutEchoButKeepTheirLimit) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& in = t.root().input("姓氏", ui::Text);
    in.setMaxLength(2);
    drain(t);
    in.type("赵");
    EXPECT_FALSE(t.hasChanges());
    in.type("慕容复");
    // The limit counts characters, not bytes: three were typed and two are kept, which take six
    // bytes in UTF-8. Typed text replaces the earlier content rather than adding to it.
    EXPECT_EQ(in.text(), "慕容");
    EXPECT_TRUE(t.hasChanges());  // the field is told what it really holds

    auto& dd = t.root().dropdown("选择", {"甲", "乙"});
    int changes = 0;
    dd.addAction([&] { ++changes; });
    // With two options the valid indexes are 0 and 1; any other choice is ignored and the
    // selection stays.
    dd.choose(5);
    EXPECT_EQ(dd.selected(), 0);
    dd.choose(0);  // the entry it already shows: nothing changed, nothing runs
    EXPECT_EQ(changes, 0);
    dd.choose(1);
    EXPECT_EQ(dd.selected(), 1);
    EXPECT_EQ(changes, 1);
}

TEST(SchedulerTest, OneShotRepeatingAndCancel) {
    platform::Scheduler clock;
    std::vector<std::string> seen;
    clock.after(500, [&] { seen.push_back("a"); });
    auto every = clock.every(300, [&] { seen.push_back("e"); });
    clock.advance(299);
    EXPECT_TRUE(seen.empty());
    clock.advance(301);  // t = 600: e(300), a(500), e(600)
    // Callbacks of different timers run in order of their due times within one advance, so the
    // one-shot at 500 falls between the two repeats.
    EXPECT_EQ(seen, (std::vector<std::string>{"e", "a", "e"}));
    clock.cancel(every);
    clock.advance(1000);
    EXPECT_EQ(seen.size(), 3u);
    // A callback that cancels itself stops its own repetition.
    platform::TimerId self = 0;
    int n = 0;
    self = clock.every(10, [&] {
        if (++n == 2) clock.cancel(self);
    });
    // Ten repeats would fit in this span; the cancel at the second, at time 20, stops the rest.
    clock.advance(100);
    EXPECT_EQ(n, 2);
}

TEST(TreeTest, ChoicesAndSlidersRunTheirActionsOnlyWhenTheValueChanges) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& box = t.root().dropdown("选择框", {"甲", "乙", "丙"});
    auto& bar = t.root().slider("进度条", 0.5);
    int changes = 0;
    box.addAction([&] { ++changes; });
    bar.addAction([&] { ++changes; });
    box.choose(0);  // already selected
    box.choose(7);  // no such option
    bar.slide(0.5);
    EXPECT_EQ(changes, 0);
    box.choose(2);
    bar.slide(2.0);
    bar.slide(1.0);  // clamped to where it already is
    // One change from the dropdown, 0 to 2, and one from the slider, 0.5 to 1.0 after clamping.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box.selected(), 2);
    EXPECT_DOUBLE_EQ(bar.value(), 1.0);
}

TEST(TreeTest, AccessibleNamesAreChangesLikeTextAndTravelWithTemplateCopies) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& tmpl = t.root().templ("行模板", ui::Role::Row);
    tmpl.label("行模板_年龄").setAccessibleName("年龄");
    auto& row = t.instantiate(tmpl, t.root().list("列表"));
    EXPECT_EQ(row.find("行模板_年龄")->accessibleName(), "年龄");
    auto& cell = *row.find("行模板_年龄");
    drain(t);
    cell.setAccessibleName("年龄");
    EXPECT_FALSE(t.hasChanges());
    cell.setAccessibleName("年龄 30");
    auto d = drain(t);
    ASSERT_EQ(d.changed.size(), 1u);
    // An accessible name has its own bit, so this change does not claim that the visible text
    // changed.
    EXPECT_EQ(d.changed[0].bits, ui::DirtyAria);
}

// Ids stay found after many rows come and go (the table closes up its holes as it goes), and an id
// once destroyed is never found again.
TEST(TreeTest, NodesAreFoundByIdThroughManyDestroys) {
    platform::Scheduler clock;
    ui::Tree t(clock);
    auto& 列 = t.root().list("列");
    std::vector<uint32_t> 留, 去;
    for (int round = 0; round < 5; ++round) {
        std::vector<ui::Node*> 行;
        // All rows share one name, so only their ids tell them apart.
        for (int i = 0; i < 40; ++i) 行.push_back(&列.label("行"));
        for (size_t i = 0; i < 行.size(); ++i) {
            // Of 40 rows, those at 0, 3, ... 39 stay: 14 kept and 26 destroyed per round, or 70
            // and 130 after five. Survivors thus lie scattered between holes, and later rounds add
            // rows to a table already thinned out.
            if (i % 3 == 0) {
                留.push_back(行[i]->id());
            } else {
                // The id is read before the destroy, after which the pointer must not be used.
                去.push_back(行[i]->id());
                t.destroy(*行[i]);
            }
        }
    }
    for (uint32_t id : 留) {
        ASSERT_NE(t.byId(id), nullptr);
        EXPECT_EQ(t.byId(id)->id(), id);
    }
    for (uint32_t id : 去) EXPECT_EQ(t.byId(id), nullptr);
    EXPECT_EQ(t.nodeCount(), 2 + 留.size());  // the root and the list
    // Removes the rows but not the list itself, so two nodes remain.
    t.destroyChildren(列);
    EXPECT_EQ(t.nodeCount(), 2u);
    for (uint32_t id : 留) EXPECT_EQ(t.byId(id), nullptr);
}
