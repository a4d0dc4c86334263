#pragma once
// Owns the whole UI model: the root node, the lookup of nodes by id, the record of what changed since
// the renderer last drew, and the copying and (delayed) destroying of subtrees.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Scheduler.h"
#include "ui/Node.h"

namespace ui {

class Tree {
  public:
    explicit Tree(platform::Scheduler& scheduler);
    ~Tree();
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    Node& root() { return *root_; }
    const Node& root() const { return *root_; }

    // Lookups by the game's names (first match, depth first). The typed ones fail loudly in tests
    // when the name is missing, which is what a test wants.
    Node* find(std::string_view name) { return root_->find(name); }
    Node& get(std::string_view name);
    Node& input(std::string_view name) { return get(name); }
    Node& label(std::string_view name) { return get(name); }
    Node& button(std::string_view name) { return get(name); }
    Node* byId(uint32_t id);

    // Copies a template's subtree under `parent`. The copy is a panel named after the template, with
    // the template's role, shown, and carries the template's click actions.
    Node& instantiate(const Node& templ, Node& parent);
    // Removes a node and its subtree. Destroying an id that is already gone does nothing, so a timer
    // that outlives its node is harmless.
    void destroy(uint32_t id);
    void destroy(Node& node) { destroy(node.id()); }
    void destroyAfter(Node& node, int64_t ms);
    void destroyChildren(Node& parent);

    // Told of every press of a button, before the button's own actions run.
    void setPressObserver(platform::Callback<void(const Node&)> fn) { pressObserver_ = std::move(fn); }

    // --- for the renderer -------------------------------------------------------------------
    struct Change {
        Node* node;
        uint8_t bits;
    };
    // Hands over everything that changed since the last call, in the order it happened (a parent
    // is always created before its children), and starts a new, empty record.
    void takeChanges(std::vector<uint32_t>& destroyed, std::vector<Change>& changed);
    bool hasChanges() const { return !dirty_.empty() || !destroyed_.empty(); }
    size_t nodeCount() const { return nodes_.size() - holes_; }

  private:
    friend class Node;
    uint32_t registerNode(Node& n);
    void forget(Node& n);
    // The table's entry for this id (a hole if its node is gone), or its end.
    std::vector<std::pair<uint32_t, Node*>>::iterator entry(uint32_t id);
    Node& copyInto(const Node& from, Node& parent);

    platform::Scheduler& scheduler_;
    std::unique_ptr<Node> root_;
    // The live nodes by id, in id order: ids only grow, so a new node goes at the end. A destroyed one
    // leaves a hole (null) until holes are half the table, when they are closed up; finding an id is a
    // binary search.
    std::vector<std::pair<uint32_t, Node*>> nodes_;
    size_t holes_ = 0;
    std::vector<uint32_t> dirty_;
    std::vector<uint32_t> destroyed_;
    platform::TimerList timers_;
    uint32_t nextId_ = 1;
    platform::Callback<void(const Node&)> pressObserver_;
};

}  // namespace ui
