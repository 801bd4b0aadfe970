/*
 * Turns the steps of a solved chapter into replay-script text of comments and tap lines.
 * FormatScript feeds the solution to one ScriptWriter, which tracks the current view, the item
 * slots and the move count as it goes. Each player move updates the slots before its taps are
 * written, because slot positions are computed from them, so steps must be added in solution
 * order.
 */
#include "game/tools/solve/SolveScript.h"

#include <algorithm>

#include "game/tools/solve/SolveReport.h"

namespace game::solve {
namespace {

constexpr size_t kSlotsPerPage = 4;

// Keeps only a reference to the touch areas, so they must outlive the writer.
class ScriptWriter {
 public:
  explicit ScriptWriter(const TouchAreas& areas) : areas_(areas) {
    // Areas in the first view need no walk comment. With no views, view_ stays empty and the first
    // placed area gets one.
    if (!areas.views.empty()) view_ = areas.views.front();
  }

  void Add(const Step& step) {
    // A rule that runs on its own follows the move before it, so it takes no number and writes no
    // taps.
    if (step.move.kind == Move::Kind::Detect) {
      Line("#    then " + StepText(step));
      return;
    }
    TrackSlots(step.held);
    Line("# " + std::to_string(++moves_) + ". " + StepText(step));
    const Move& move = step.move;
    switch (move.kind) {
      case Move::Kind::Tap: TapArea(move.target, move.selected); break;
      case Move::Kind::TapItem:
        // The close-up first: its second slot tap clears the selection, so
        // the item to use is selected once the close-up is open.
        OpenCloseUp(move.target);
        if (!move.selected.empty()) Select(move.selected);
        Tap("Canvas/ItemView/Panel/Item");
        Line("# wait for the result, then tap-object Canvas/ItemView/Panel/Close");
        break;
      case Move::Kind::Riddle: Line("# solve the riddle " + move.target); break;
      case Move::Kind::Detect: break;
    }
  }

  const std::string& Text() const { return text_; }

 private:
  void Line(const std::string& line) { text_ += line + "\n"; }
  void Tap(const std::string& path) { Line("tap-object " + path); }

  // Slots follow the order of gain: items held now stay in their order,
  // new ones go to the end.
  void TrackSlots(const std::vector<std::string>& held) {
    // With slots key, coin, tin and held tin, key, lamp, coin is erased first and lamp appended,
    // which gives key, tin, lamp.
    std::erase_if(slots_, [&](const std::string& id) {
      return std::find(held.begin(), held.end(), id) == held.end();
    });
    for (const std::string& id : held)
      if (std::find(slots_.begin(), slots_.end(), id) == slots_.end()) slots_.push_back(id);
  }

  void Select(const std::string& item) {
    const size_t slot = std::find(slots_.begin(), slots_.end(), item) - slots_.begin();
    // The item at index 5 needs 5 / 4 = 1 tap on Next and then Slot1; indexes 0 to 3 need no Next.
    for (size_t page = 0; page < slot / kSlotsPerPage; ++page) Tap("Canvas/Items/Next");
    Tap("Canvas/Items/Slot" + std::to_string(slot % kSlotsPerPage));
  }

  void OpenCloseUp(const std::string& item) {
    Select(item);
    Select(item);
  }

  void TapArea(const std::string& area, const std::string& selected) {
    const auto place = areas_.places.find(area);
    if (place == areas_.places.end()) {
      // Only close-up areas are missing from the view places.
      if (!selected.empty()) Select(selected);
      Line("# tap " + area + " in a close-up");
      return;
    }
    if (place->second.view != view_) {
      view_ = place->second.view;
      Line("# walk to " + view_);
    }
    if (!selected.empty()) Select(selected);
    Tap("Canvas/Views/" + place->second.path);
  }

  const TouchAreas& areas_;
  std::string view_;
  std::vector<std::string> slots_;
  size_t moves_ = 0;
  std::string text_;
};

}  // namespace

std::string FormatScript(const SolveResult& result, const TouchAreas& areas) {
  ScriptWriter writer(areas);
  for (const Step& step : result.solution) writer.Add(step);
  return "# chapter " + result.chapter + ": skeleton of the shortest solution (walks left to fill in)\n" +
         writer.Text();
}

}  // namespace game::solve
