/*
 * Turns the tree's changes since the last call into one JSON message: "d" lists destroyed ids, "c"
 * the created and changed nodes. A screen created hidden is sent without its contents and its id
 * goes into held_. When it is shown or released, writeContents sends everything below it as it is
 * at that moment. The result is a reference to a buffer that the next write overwrites, and an
 * empty string means there is nothing to send.
 */
#include "web/ChangeWriter.h"

#include <algorithm>
#include <charconv>

#include "core/Json.h"

const std::string& ChangeWriter::write(ui::Tree& tree) {
    out_.clear();
    if (!tree.hasChanges() && releasing_.empty()) return out_;
    tree.takeChanges(destroyed_, changed_);
    out_ += "{\"d\":[";
    for (size_t i = 0; i < destroyed_.size(); ++i) {
        if (i) out_ += ',';
        number(destroyed_[i]);
        // A destroyed screen will not be shown any more, so it must not stay among the held ones.
        held_.erase(destroyed_[i]);
    }
    out_ += "],\"c\":[";
    first_ = true;
    written_.clear();
    for (uint32_t id : releasing_) {
        // Erasing returns 0 for a screen that is not held, so one that was already shown or
        // destroyed is not sent twice. A released screen stays hidden; only its contents go out.
        const ui::Node* screen = held_.erase(id) ? tree.byId(id) : nullptr;
        if (screen) writeContents(*screen);
    }
    releasing_.clear();
    for (const auto& c : changed_) {
        const ui::Node& n = *c.node;
        // Skipping loses nothing. Nodes in written_ have just been sent in their current state,
        // and those under a held screen will be sent that way later.
        if (written_.count(n.id()) || underHeldScreen(n)) continue;
        if (c.bits & ui::DirtyCreated) {
            separate();
            writeCreated(n);
            // Parents come before their children in the list, so the id is held in time for them.
            // If hidden screen 5 holds label 6, the message has 5 with "v":0 and leaves out 6. A
            // screen already shown again by now is not held, and its children follow as usual.
            if (n.kind() == ui::Kind::Screen && !n.visible()) held_.insert(n.id());
            // The created record carries the full state, so the node's other bits need no record
            // of their own.
            continue;
        }
        // Shown at last: what it holds comes before the change that shows it, as the page drew it
        // when it arrived.
        if ((c.bits & ui::DirtyVisible) && n.visible() && held_.erase(n.id())) writeContents(n);
        separate();
        writeChanged(n, c.bits);
    }
    // first_ is still true when no record was written. Destroyed ids alone are still worth a
    // message.
    if (destroyed_.empty() && first_) {
        out_.clear();  // only screens not sent yet changed: the page has nothing to do
        return out_;
    }
    out_ += "]}";
    return out_;
}

// Starts at the parent, so changes to the held screen itself, such as its title, are still sent.
bool ChangeWriter::underHeldScreen(const ui::Node& n) const {
    if (held_.empty()) return false;
    for (const ui::Node* p = n.parent(); p; p = p->parent()) {
        if (held_.count(p->id())) return true;
    }
    return false;
}

void ChangeWriter::writeContents(const ui::Node& screen) {
    for (const auto& child : screen.children()) {
        const ui::Node& n = *child;
        if (n.kind() == ui::Kind::Template) continue;  // never drawn
        separate();
        writeCreated(n);
        // Keeps the main loop from sending the node again when it is also in this frame's changes.
        written_.insert(n.id());
        writeContents(n);
    }
}

// first_ is shared by write and writeContents, so the commas come out right whichever of them adds
// the next record.
void ChangeWriter::separate() {
    if (!first_) out_ += ',';
    first_ = false;
}

void ChangeWriter::writeCreated(const ui::Node& n) {
    out_ += "{\"i\":";
    number(n.id());
    key("p");
    // Node ids start at 1, which leaves 0 free to mean that the root has no parent.
    number(n.parent() ? n.parent()->id() : 0);
    key("k");
    appendString(out_, kindName(n.kind()));
    if (n.role() != ui::Role::None) {
        key("r");
        appendString(out_, roleName(n.role()));
    }
    key("n");
    appendString(out_, n.name());
    // From here on, most fields are left out at their default, so the reader must take a missing
    // "t" as empty text and a missing "v" as visible.
    if (!n.text().empty()) {
        key("t");
        appendString(out_, n.text());
    }
    if (!n.placeholder().empty()) {
        key("h");
        appendString(out_, n.placeholder());
    }
    if (!n.accessibleName().empty()) {
        key("aria");
        appendString(out_, n.accessibleName());
    }
    if (!n.visible()) {
        key("v");
        out_ += '0';
    }
    if (!n.options().empty()) options(n);
    if (n.kind() == ui::Kind::Dropdown) {
        key("s");
        number(n.selected());
    }
    if (n.kind() == ui::Kind::Slider || n.kind() == ui::Kind::ScrollBar) {
        key("x");
        real(n.value());
    }
    if (n.rowId() != 0) {
        key("w");
        number(n.rowId());
    }
    if (n.maxLength() > 0) {
        key("m");
        number(n.maxLength());
    }
    if (n.kind() == ui::Kind::Input && n.mode() == ui::Digits) {
        key("g");
        appendString(out_, "digits");
    }
    if (n.animated()) {
        key("a");
        out_ += '1';
    }
    out_ += '}';
}

void ChangeWriter::writeChanged(const ui::Node& n, uint8_t bits) {
    out_ += "{\"i\":";
    number(n.id());
    // Unlike in writeCreated, an empty text is written too: clearing it is the change the reader
    // has to see.
    if (bits & ui::DirtyText) {
        key("t");
        appendString(out_, n.text());
    }
    if (bits & ui::DirtyAria) {
        key("aria");
        appendString(out_, n.accessibleName());
    }
    if (bits & ui::DirtyVisible) {
        key("v");
        out_ += n.visible() ? '1' : '0';
    }
    if (bits & ui::DirtyOptions) options(n);
    if (bits & ui::DirtySelected) {
        key("s");
        number(n.selected());
    }
    if (bits & ui::DirtyValue) {
        key("x");
        real(n.value());
    }
    out_ += '}';
}

// Starts with a comma, so it can only follow a first field. That is why both record writers put
// "i" in by hand.
void ChangeWriter::key(std::string_view k) {
    out_ += ",\"";
    out_ += k;
    out_ += "\":";
}

void ChangeWriter::number(int64_t v) {
    char buf[24];
    // to_chars adds no terminating zero, so the end it returns gives the length. The longest
    // int64_t takes 20 characters.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
}

// The negated test below also catches NaN, for which each comparison is false, and turns it into 0
// before the cast to an integer.
void ChangeWriter::real(double v) {
    // Values are within [0, 1]; nine decimals give the renderer the value it was set to. Written by
    // hand, since printf's floating-point code would be a good part of the module.
    if (!(v > 0)) v = 0;
    // Adding 0.5 rounds to the nearest billionth: 0.25 becomes 250000000, while 0.9999999999
    // reaches 1000000000 and is written as 1.
    const auto n = static_cast<int64_t>(std::min(v, 1.0) * 1e9 + 0.5);
    if (n >= 1'000'000'000) {
        out_ += '1';
        return;
    }
    char buf[12] = {'0', '.'};
    int64_t rest = n;
    // Fills the nine places from the right, so leading zeros are kept: 50000000 becomes
    // "0.050000000", trimmed below to "0.05".
    for (int i = 10; i >= 2; --i, rest /= 10) buf[i] = static_cast<char>('0' + rest % 10);
    size_t len = 11;
    while (len > 3 && buf[len - 1] == '0') --len;
    // The trimming always leaves one decimal, so zero would read "0.0"; taking one character makes
    // it "0".
    out_.append(buf, n == 0 ? 1 : len);
}

// Sends the whole list, not the difference. A list that was emptied goes out as [], while
// writeCreated leaves the key out.
void ChangeWriter::options(const ui::Node& n) {
    key("o");
    out_ += '[';
    const auto& o = n.options();
    for (size_t i = 0; i < o.size(); ++i) {
        if (i) out_ += ',';
        appendString(out_, o[i]);
    }
    out_ += ']';
}

void ChangeWriter::appendString(std::string& out, std::string_view s) { json::追加字符串(out, s); }

std::string_view ChangeWriter::kindName(ui::Kind kind) {
    switch (kind) {
        case ui::Kind::Panel:
            return "panel";
        case ui::Kind::Screen:
            return "screen";
        case ui::Kind::Label:
            return "label";
        case ui::Kind::Button:
            return "button";
        case ui::Kind::Input:
            return "input";
        case ui::Kind::Dropdown:
            return "dropdown";
        case ui::Kind::Slider:
            return "slider";
        case ui::Kind::ScrollBar:
            return "scrollbar";
        case ui::Kind::List:
            return "list";
        case ui::Kind::Template:
            return "template";
    }
    // Reached only by a value outside the enum. Without a default label, compilers can warn when a
    // new kind has no case.
    return "panel";
}

std::string_view ChangeWriter::roleName(ui::Role role) {
    switch (role) {
        case ui::Role::None:
            return "";
        case ui::Role::Page:
            return "page";
        case ui::Role::Sheet:
            return "sheet";
        case ui::Role::Dialog:
            return "dialog";
        case ui::Role::Toast:
            return "toast";
        case ui::Role::Row:
            return "row";
        case ui::Role::Scroll:
            return "scroll";
        case ui::Role::Canvas:
            return "canvas";
        case ui::Role::Header:
            return "header";
        case ui::Role::Bar:
            return "bar";
        case ui::Role::Banner:
            return "banner";
        case ui::Role::Drawing:
            return "drawing";
    }
    return "";
}
