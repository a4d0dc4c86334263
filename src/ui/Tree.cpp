/*
 * Gives nodes their ids, copies and destroys subtrees, and collects what changed. The change lists
 * and the timers hold ids instead of pointers, so a node that has gone in the meantime is looked
 * up as null and skipped. Changes pile up until takeChanges hands them over and resets the nodes'
 * bits.
 */
#include "ui/Tree.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace ui {

Tree::Tree(platform::Scheduler& scheduler) : scheduler_(scheduler) {
    // Created in the body because the node registers itself at once, and nodes_ and nextId_ are
    // declared after root_: in the initialiser list they would not exist yet.
    root_ = std::unique_ptr<Node>(new Node(*this, Kind::Panel, "root", nullptr));
}

// Pending timers captured this tree, so they must not run after it is gone.
Tree::~Tree() { timers_.cancelAll(scheduler_); }

uint32_t Tree::registerNode(Node& n) {
    uint32_t id = nextId_++;
    nodes_.emplace_back(id, &n);
    return id;
}

Node& Tree::get(std::string_view name) {
    Node* n = root_->find(name);
    if (!n) {
#if defined(__cpp_exceptions)
        std::string what = "no UI node named ";
        what.append(name);
        throw std::out_of_range(what);
#else
        // The web build has no exceptions (a throw would end the page anyway), and leaving out its
        // type information keeps the exception machinery out of the module.
        __builtin_trap();
#endif
    }
    return *n;
}

Node* Tree::byId(uint32_t id) {
    const auto it = entry(id);
    return it == nodes_.end() ? nullptr : it->second;
}

std::vector<std::pair<uint32_t, Node*>>::iterator Tree::entry(uint32_t id) {
    const auto it =
        std::lower_bound(nodes_.begin(), nodes_.end(), id,
                         [](const std::pair<uint32_t, Node*>& e, uint32_t k) { return e.first < k; });
    return it != nodes_.end() && it->first == id ? it : nodes_.end();
}

Node& Tree::copyInto(const Node& from, Node& parent) {
    // A template is copied as a panel, and made visible below, since templates are never drawn.
    // This holds for templates nested in the copied subtree too.
    Node& n = parent.add(from.kind_ == Kind::Template ? Kind::Panel : from.kind_, from.name_);
    n.role_ = from.role_;
    n.mode_ = from.mode_;
    n.visible_ = from.kind_ == Kind::Template ? true : from.visible_;
    n.text_ = from.text_;
    n.placeholder_ = from.placeholder_;
    n.aria_ = from.aria_;
    n.options_ = from.options_;
    n.selected_ = from.selected_;
    n.value_ = from.value_;
    n.rowId_ = from.rowId_;
    n.maxLength_ = from.maxLength_;
    n.actions_ = from.actions_;
    n.nextAction_ = from.nextAction_;
    for (auto& c : from.children_) copyInto(*c, n);
    return n;
}

Node& Tree::instantiate(const Node& templ, Node& parent) { return copyInto(templ, parent); }

void Tree::forget(Node& n) {
    for (auto& c : n.children_) forget(*c);
    // Looked up only after the children are done: forgetting them may close up the table, which
    // would invalidate an earlier iterator.
    const auto it = entry(n.id_);
    if (it == nodes_.end() || !it->second) return;
    it->second = nullptr;
    // With 10 entries the fifth hole gives 5 * 2 = 10, so the table shrinks to 5. Erasing keeps
    // the id order that the binary search relies on.
    if (++holes_ * 2 < nodes_.size()) return;
    std::erase_if(nodes_, [](const std::pair<uint32_t, Node*>& e) { return e.second == nullptr; });
    holes_ = 0;
}

void Tree::destroy(uint32_t id) {
    Node* n = byId(id);
    if (!n || !n->parent_) return;  // gone already, or the root
    Node* parent = n->parent_;
    bool drawn = !n->inTemplate_ && n->kind_ != Kind::Template;
    // Must come before the erase below, which frees the subtree this walks through. Only the top
    // id is then reported as destroyed, so the reader has to drop the descendants with it.
    forget(*n);
    if (drawn) destroyed_.push_back(id);
    auto& siblings = parent->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() == n) {
            siblings.erase(it);
            break;
        }
    }
}

void Tree::destroyAfter(Node& node, int64_t ms) {
    uint32_t id = node.id_;
    timers_.add(scheduler_, scheduler_.after(ms, [this, id] { destroy(id); }));
}

// Takes the last child each time, so erasing it moves no siblings.
void Tree::destroyChildren(Node& parent) {
    while (!parent.children_.empty()) destroy(parent.children_.back()->id_);
}

void Tree::takeChanges(std::vector<uint32_t>& destroyed, std::vector<Change>& changed) {
    destroyed.clear();
    changed.clear();
    destroyed.swap(destroyed_);
    for (uint32_t id : dirty_) {
        Node* n = byId(id);
        if (!n) continue;  // created and destroyed within one frame
        // The pointer handed out is good only until the node is destroyed, so the caller must use
        // the list before changing the tree again.
        changed.push_back({n, n->dirty_});
        n->dirty_ = 0;
    }
    dirty_.clear();
}

}  // namespace ui
