/*
 * Builds and changes the nodes of a UI tree, where each parent owns its children and changes are
 * recorded as dirty bits for the renderer. The builders append a child and fill it in; the setters
 * compare, store and mark, which queues the node's id in the tree. Input from the player comes
 * through type, choose and slide, which store the new state without marking it, except when typed
 * text is cut; choose and slide then run the node's actions through press.
 */
#include "ui/Node.h"

#include <algorithm>

#include "ui/Tree.h"

namespace ui {

Node::Node(Tree& tree, Kind kind, std::string_view name, Node* parent)
    : tree_(tree), kind_(kind), parent_(parent), name_(name) {
    // Must be settled before mark, which reads it. It is inherited from the parent, so it holds at
    // any depth below a template, though not for an outermost template itself.
    inTemplate_ = parent && (parent->kind_ == Kind::Template || parent->inTemplate_);
    // The id has to exist before mark puts it in the queue.
    id_ = tree.registerNode(*this);
    mark(DirtyCreated);
}

Node& Node::add(Kind kind, std::string_view name) {
    // Children are held by pointer, so references returned by the builders stay valid when the
    // vector grows.
    children_.push_back(std::unique_ptr<Node>(new Node(tree_, kind, name, this)));
    return *children_.back();
}

Node& Node::screen(std::string_view name, std::string_view title, Role role) {
    Node& n = add(Kind::Screen, name);
    // The builders write fields directly: the constructor has already marked the node as created.
    n.text_ = title;
    n.role_ = role;
    n.visible_ = false;  // screens open when the game says so
    return n;
}

Node& Node::panel(std::string_view name, Role role) {
    Node& n = add(Kind::Panel, name);
    n.role_ = role;
    return n;
}

Node& Node::label(std::string_view name, std::string_view text) {
    Node& n = add(Kind::Label, name);
    n.text_ = text;
    return n;
}

Node& Node::button(std::string_view name, std::string_view caption, Action action) {
    Node& n = add(Kind::Button, name);
    n.text_ = caption;
    // An empty action is not stored, because press calls its actions without testing them.
    if (action) n.addAction(std::move(action));
    return n;
}

Node& Node::input(std::string_view name, InputMode mode, std::string_view placeholder) {
    Node& n = add(Kind::Input, name);
    n.mode_ = mode;
    n.placeholder_ = placeholder;
    return n;
}

Node& Node::dropdown(std::string_view name, std::vector<std::string> options) {
    Node& n = add(Kind::Dropdown, name);
    n.options_ = std::move(options);
    return n;
}

Node& Node::slider(std::string_view name, double value) {
    Node& n = add(Kind::Slider, name);
    n.value_ = std::clamp(value, 0.0, 1.0);
    return n;
}

Node& Node::scrollBar(std::string_view name, double value) {
    Node& n = add(Kind::ScrollBar, name);
    n.value_ = std::clamp(value, 0.0, 1.0);
    return n;
}

Node& Node::list(std::string_view name) { return add(Kind::List, name); }

Node& Node::templ(std::string_view name, Role role) {
    Node& n = add(Kind::Template, name);
    n.role_ = role;
    n.visible_ = false;
    return n;
}

namespace {
// Building a string_view from a null pointer is undefined, so null becomes empty text here.
std::string_view 文字(const char* s) { return s ? std::string_view(s) : std::string_view(); }
}  // namespace

Node& Node::screen(const char* name, const char* title, Role role) {
    return screen(文字(name), 文字(title), role);
}

Node& Node::label(const char* name, const char* text) { return label(文字(name), 文字(text)); }

Node& Node::button(const char* name, const char* caption, Action action) {
    return button(文字(name), 文字(caption), std::move(action));
}

// A node counts as shown only if it and all its ancestors are visible; a visible label on a closed
// screen is not.
bool Node::shown() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

// Searches depth first and leaves out the node itself. A match inside the first child's subtree
// wins over a second child of the same name.
Node* Node::find(std::string_view name) {
    for (auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* hit = c->find(name)) return hit;
    }
    return nullptr;
}

// The cast is sound because the search changes nothing and the result is const again.
const Node* Node::find(std::string_view name) const { return const_cast<Node*>(this)->find(name); }

std::vector<Node*> Node::findAll(std::string_view name) {
    std::vector<Node*> out;
    for (auto& c : children_) c->collect(name, out);
    return out;
}

void Node::collect(std::string_view name, std::vector<Node*>& out) {
    if (name_ == name) out.push_back(this);
    for (auto& c : children_) c->collect(name, out);
}

// Templates and their contents are not queued. A node joins the queue only when its bits were all
// clear, so setText followed by setVisible leaves one entry carrying both bits.
void Node::mark(uint8_t bits) {
    if (inTemplate_ || kind_ == Kind::Template) return;
    if (dirty_ == 0) tree_.dirty_.push_back(id_);
    dirty_ |= bits;
}

void Node::setText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text.data(), text.size());
    mark(DirtyText);
}

void Node::setAccessibleName(std::string_view name) {
    if (aria_ == name) return;
    aria_.assign(name.data(), name.size());
    mark(DirtyAria);
}

void Node::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    mark(DirtyVisible);
}

void Node::setSelected(int index) {
    if (selected_ == index) return;
    selected_ = index;
    mark(DirtySelected);
}

void Node::setValue(double v) {
    // Clamped before comparing, so 1.5 on a slider already at 1.0 is no change.
    v = std::clamp(v, 0.0, 1.0);
    if (value_ == v) return;
    value_ = v;
    mark(DirtyValue);
}

ActionId Node::addAction(Action action) {
    ActionId id = nextAction_++;
    actions_.emplace_back(id, std::move(action));
    return id;
}

void Node::press() {
    if (tree_.pressObserver_) tree_.pressObserver_(*this);
    // Runs copies, so an action may add actions or destroy this very node, as rebuilding a list
    // can, without upsetting the loop.
    std::vector<Action> run;
    run.reserve(actions_.size());
    for (auto& a : actions_) run.push_back(a.second);
    for (auto& a : run) a();
}

namespace {
// Byte length of the first `chars` UTF-8 characters of s.
size_t utf8Prefix(std::string_view s, int chars) {
    size_t i = 0;
    for (int n = 0; n < chars && i < s.size(); ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}
}  // namespace

void Node::type(std::string_view text) {
    // A limit of 0 or less means no limit. It counts characters, not bytes.
    if (maxLength_ > 0) {
        size_t keep = utf8Prefix(text, maxLength_);
        if (keep < text.size()) {
            text_.assign(text.data(), keep);
            mark(DirtyText);  // the renderer shows what the field really holds
            return;
        }
    }
    text_.assign(text.data(), text.size());
}

// An index out of range, or the one already chosen, is ignored and runs nothing.
void Node::choose(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size()) || index == selected_) return;
    // Stored before press so the actions read the new choice; slide does the same with its value.
    selected_ = index;
    press();
}

void Node::slide(double value) {
    value = std::clamp(value, 0.0, 1.0);
    if (value == value_) return;
    value_ = value;
    press();
}

}  // namespace ui
