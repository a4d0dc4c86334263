#pragma once
// Turns what changed in the UI model since the last frame into one compact JSON text for the page's
// renderer. An idle frame writes nothing at all, so the renderer has nothing to parse and the DOM is
// left alone.
//
// The text is {"d":[ids destroyed],"c":[nodes created or changed]}, in the order the model reports
// them (a parent before its children). A created node carries "k" (its kind) and its whole state; a
// changed node carries only what changed:
//   i id, p parent id, k kind, r role, n name, t text (label text, caption, input text, screen title),
//   h placeholder, v visible (0/1), o options, s selected index, x value, w row id, m max length,
//   g input mode ("digits"), a animated (1).
//
// A screen that arrives hidden is written alone, without what it holds: most screens are built hidden
// at the start, and the first frame would otherwise carry every one of them. What such a screen holds
// is written, as it stands then, in the frame it is first shown or after the page asks for it
// (release); until then nothing under it is written, and the page keeps the screen's place.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Tree.h"

class ChangeWriter {
  public:
    // The changes since the last call, or the empty text when there are none. The text stays valid
    // until the next call.
    const std::string& write(ui::Tree& tree);
    // The next write() carries what this hidden screen holds (the page draws it while it is idle).
    // Nothing happens for a screen that is shown, gone or already written whole.
    void release(uint32_t screenId) { releasing_.push_back(screenId); }

    // Appends s as a JSON string literal. Every character the JSON grammar reserves is escaped; the
    // rest, player-typed markup included, passes through as it is.
    static void appendString(std::string& out, std::string_view s);
    static std::string_view kindName(ui::Kind kind);
    static std::string_view roleName(ui::Role role);

  private:
    bool underHeldScreen(const ui::Node& n) const;
    // Every node under the screen, parents before children, as created; each is remembered in
    // written_ so that its own records later in the frame are not written twice.
    void writeContents(const ui::Node& screen);
    void separate();
    void writeCreated(const ui::Node& n);
    void writeChanged(const ui::Node& n, uint8_t bits);
    void key(std::string_view k);
    void number(int64_t v);
    void real(double v);
    void options(const ui::Node& n);

    // A set of node ids kept sorted: the ids it holds are few (the hidden screens, or the nodes of the
    // screens written whole in one frame), mostly added in rising order, and a hash table would be the
    // only one in the module.
    class IdSet {
      public:
        bool empty() const { return ids_.empty(); }
        bool count(uint32_t id) const { return std::binary_search(ids_.begin(), ids_.end(), id); }
        // Added at the end and moved down into place: the ids come mostly in rising order, and this
        // needs no more of the vector than push_back.
        void insert(uint32_t id) {
            if (count(id)) return;
            ids_.push_back(id);
            size_t i = ids_.size() - 1;
            for (; i > 0 && ids_[i - 1] > id; --i) ids_[i] = ids_[i - 1];
            ids_[i] = id;
        }
        bool erase(uint32_t id) {
            auto at = std::lower_bound(ids_.begin(), ids_.end(), id);
            if (at == ids_.end() || *at != id) return false;
            ids_.erase(at);
            return true;
        }
        void clear() { ids_.clear(); }

      private:
        std::vector<uint32_t> ids_;
    };

    IdSet held_;  // hidden screens written without what they hold
    std::vector<uint32_t> releasing_;
    IdSet written_;  // written whole in this frame
    bool first_ = true;
    std::vector<uint32_t> destroyed_;
    std::vector<ui::Tree::Change> changed_;
    std::string out_;
};
