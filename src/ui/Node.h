#pragma once
// The retained UI model: a tree of named nodes that the game builds and changes, and that a renderer
// (the DOM in the browser, or a test) reads. It knows nothing of the game.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Callback.h"

namespace ui {

class Tree;

enum class Kind : uint8_t {
    Panel,      // plain container (the root, the system canvas, a row, a prompt)
    Screen,     // a whole screen or sheet, shown and hidden
    Label,      // rich text
    Button,     // caption + click actions
    Input,      // text field
    Dropdown,   // options + selected index
    Slider,     // value in [0, 1]
    ScrollBar,  // value in [0, 1], 1 = top; scrolls its parent panel
    List,       // parent of list rows
    Template,   // a hidden subtree that is copied under a parent; never drawn
};

// How the renderer should present a panel; the game decides, the renderer only draws.
enum class Role : uint8_t {
    None,
    Page,    // a full screen: start, creation, main
    Sheet,   // a screen that opens over the main screen, with a close control
    Dialog,  // a modal prompt
    Toast,   // a pop-up notice that leaves by itself
    Row,     // a list row
    Scroll,  // a scrolling area; a scroll bar inside it says where it is scrolled to
    Canvas,  // the layer that pop-ups and prompts appear on, above everything
    Header,  // the block of values at the top of the main screen
    Bar,     // a row of function buttons
    Banner,  // a strip along the bottom of the page, beside the screens rather than over them
    // A panel the page draws a picture into (the family tree, the chart of a life); its text carries
    // the picture's data as JSON written by the game, and the page only draws what it is given.
    Drawing,
};

enum InputMode : uint8_t { Text, Digits };

// What changed on a node since the renderer last looked (bit set).
enum Dirty : uint8_t {
    DirtyCreated = 1,
    DirtyText = 2,
    DirtyVisible = 4,
    DirtyOptions = 8,
    DirtySelected = 16,
    DirtyValue = 32,
    DirtyAria = 64,
};

using Action = platform::Callback<void()>;
using ActionId = uint32_t;

class Node {
  public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- building ---------------------------------------------------------------------------
    Node& screen(std::string_view name, std::string_view title = {}, Role role = Role::Sheet);
    Node& panel(std::string_view name, Role role = Role::None);
    Node& label(std::string_view name, std::string_view text = {});
    Node& button(std::string_view name, std::string_view caption, Action action = {});
    Node& input(std::string_view name, InputMode mode = Text, std::string_view placeholder = {});
    Node& dropdown(std::string_view name, std::vector<std::string> options);
    Node& slider(std::string_view name, double value = 0);
    Node& scrollBar(std::string_view name, double value = 1);
    Node& list(std::string_view name);
    Node& templ(std::string_view name, Role role = Role::None);
    // Names and texts written in the code as literals take these, which count the length themselves:
    // hundreds of places build screens, and each then passes one number less (a smaller download).
    Node& screen(const char* name, const char* title = nullptr, Role role = Role::Sheet);
    Node& label(const char* name, const char* text = nullptr);
    Node& button(const char* name, const char* caption, Action action = {});

    // --- reading ----------------------------------------------------------------------------
    Kind kind() const { return kind_; }
    Role role() const { return role_; }
    uint32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& child(size_t i) const { return *children_.at(i); }
    size_t childCount() const { return children_.size(); }

    const std::string& text() const { return text_; }
    const std::string& placeholder() const { return placeholder_; }
    // What a screen reader says for the node when its text alone would not say what it is (a cell
    // showing "30" is read "年龄 30"); empty: the node's own text.
    const std::string& accessibleName() const { return aria_; }
    bool visible() const { return visible_; }
    // Shown on screen: this node and every ancestor visible.
    bool shown() const;
    InputMode mode() const { return mode_; }
    const std::vector<std::string>& options() const { return options_; }
    int selected() const { return selected_; }
    double value() const { return value_; }
    int32_t rowId() const { return rowId_; }
    int maxLength() const { return maxLength_; }
    bool animated() const { return animated_; }
    bool inTemplate() const { return inTemplate_; }
    size_t actionCount() const { return actions_.size(); }

    // First descendant (depth first, in order) with this name, or null.
    Node* find(std::string_view name);
    const Node* find(std::string_view name) const;
    // Every descendant with this name, in order.
    std::vector<Node*> findAll(std::string_view name);

    // --- changing ---------------------------------------------------------------------------
    // Setting the text a node already has changes nothing, so an idle frame draws nothing.
    void setText(std::string_view text);
    // Adds to the end of the text in place what `append` writes onto it (it only ever appends): a
    // long text that only grows (the game's log) is not copied whole to add a line, nor the line
    // built elsewhere first. Nothing added, nothing changed.
    template <class F>
    void appendTextWith(F&& append) {
        const size_t before = text_.size();
        append(text_);
        if (text_.size() != before) mark(DirtyText);
    }
    // Replaces the text with what `write` puts into `draft` (emptied first): a long text made anew
    // (a report) is written where it goes, not built elsewhere and copied. The same text again changes
    // nothing. `draft` is left holding the text replaced, its room kept for the next time.
    template <class F>
    void setTextWith(std::string& draft, F&& write) {
        draft.clear();
        write(draft);
        if (draft == text_) return;
        text_.swap(draft);
        mark(DirtyText);
    }
    void setName(std::string_view name) { name_ = name; }
    // Like setText: the same name again changes nothing.
    void setAccessibleName(std::string_view name);
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setSelected(int index);
    // Sliders and scroll bars keep their value within [0, 1], as the toolkit of a phone does.
    void setValue(double v);
    void setRowId(int32_t id) { rowId_ = id; }
    void setAnimated(bool a) { animated_ = a; }
    // Longest text, in characters, an input field takes from the player (0: no limit).
    void setMaxLength(int n) { maxLength_ = n; }

    ActionId addAction(Action action);
    void clearActions() { actions_.clear(); }

    // --- player input (from the renderer or a test) -----------------------------------------
    // Runs every click action in order. The actions are copied first, so an action may destroy
    // this very button (a prompt closing itself) without pulling the ground from under the rest.
    void press();
    // The player typed: the model takes the text (cut to the field's length limit) without echoing it
    // back to the renderer, unless it had to be cut.
    void type(std::string_view text);
    // The player picked an option or moved a slider: like a toolkit's value-changed event, the node's
    // actions run when the value really changed.
    void choose(int index);
    void slide(double value);

  private:
    friend class Tree;
    Node(Tree& tree, Kind kind, std::string_view name, Node* parent);
    Node& add(Kind kind, std::string_view name);
    void mark(uint8_t bits);
    void collect(std::string_view name, std::vector<Node*>& out);

    Tree& tree_;
    Kind kind_;
    Role role_ = Role::None;
    InputMode mode_ = Text;
    bool visible_ = true;
    bool animated_ = false;
    bool inTemplate_ = false;
    uint8_t dirty_ = 0;
    uint32_t id_ = 0;
    int selected_ = 0;
    int maxLength_ = 0;
    int32_t rowId_ = 0;
    double value_ = 0;
    Node* parent_ = nullptr;
    std::string name_;
    std::string text_;
    std::string placeholder_;
    std::string aria_;
    std::vector<std::string> options_;
    std::vector<std::pair<ActionId, Action>> actions_;
    ActionId nextAction_ = 1;
    std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace ui
