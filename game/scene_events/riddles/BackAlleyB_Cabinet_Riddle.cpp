/*
 * Keeps each row in two forms, a string of cells that moves work on and the integer that is
 * compared and saved. At start the strings are built from the values; after that the values are
 * rebuilt from the strings, so a move has to change the string first. A tap is turned into a row
 * and a cell, tried as a move, and only a successful one leads to the sound, the redraw and the
 * check.
 */
#include "game/scene_events/riddles/BackAlleyB_Cabinet_Riddle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/EventInterface.h"

namespace game {
namespace {

constexpr std::int32_t kFallbackRow = 3;  // "011"

// Three cells are three bits; ToBinary would silently drop higher ones, turning 8 into "000".
bool IsRowValue(std::int32_t value) { return value >= 0 && value <= 7; }

std::string ToBinary(std::int32_t value) {
  std::string text;
  // The highest bit comes first, so character 0 is cell 0: 6 gives "110".
  for (int bit = 2; bit >= 0; --bit) text += (value >> bit) & 1 ? '1' : '0';
  return text;
}

}  // namespace

void BackAlleyB_Cabinet_Riddle::InitOnStart() {
  lines_ = {Line1, Line2, Line3, Line4, Line5};
  // Copied before the restore overwrites CurrentValues, since BuildBinaryValues falls back on
  // these values when a stored one is invalid.
  const std::vector<std::int32_t> sceneValues = CurrentValues;
  RestoreValues();
  BuildBinaryValues(sceneValues);
  // Writes the replacements made for invalid values back, so that the integers match the strings
  // before anything is shown.
  UpdateCurrentValues();
  SyncObjectState();
}

void BackAlleyB_Cabinet_Riddle::BuildBinaryValues(const std::vector<std::int32_t>& sceneValues) {
  currentBinaryValues_.clear();
  for (std::size_t i = 0; i < CurrentValues.size(); ++i) {
    std::int32_t value = CurrentValues[i];
    if (!IsRowValue(value)) {
      // The stored list may be longer than the one in scene data, hence the index test.
      const bool sceneValid = i < sceneValues.size() && IsRowValue(sceneValues[i]);
      const std::int32_t replacement = sceneValid ? sceneValues[i] : kFallbackRow;
      engine::log::Error(Describe() + ": CurrentValues[" + std::to_string(i) + "] = " + std::to_string(value) +
                         " is not a row of three cells (0 .. 7); the row starts as " + ToBinary(replacement));
      value = replacement;
    }
    currentBinaryValues_.push_back(ToBinary(value));
  }
}

void BackAlleyB_Cabinet_Riddle::UpdateCurrentValues() {
  CurrentValues.clear();
  for (const std::string& row : currentBinaryValues_) CurrentValues.push_back(std::stoi(row, nullptr, 2));
}

void BackAlleyB_Cabinet_Riddle::OnTouchWithObject(EventInterface& obj) {
  const std::size_t rows = std::min(currentBinaryValues_.size(), lines_.size());
  // The sign is tested first because -1 / 3 is 0 and would pass as row 0. Index 7 is row 2, cell
  // 1.
  if (obj.Index < 0 || static_cast<std::size_t>(obj.Index / kCells) >= rows) {
    engine::log::Error(Describe() + ": the touch area " + obj.gameObject().Path() + " has Index " +
                       std::to_string(obj.Index) + ", outside its " + std::to_string(rows) +
                       " rows of three cells; the touch is ignored");
    return;
  }
  if (!TryMove(static_cast<std::size_t>(obj.Index / kCells), obj.Index % kCells)) return;
  UpdateCurrentValues();
  PlayTapSound();
  SyncObjectState();
  CheckValue();
}

bool BackAlleyB_Cabinet_Riddle::TryMove(std::size_t lineIndex, std::int32_t tapIndex) {
  std::string& row = currentBinaryValues_[lineIndex];
  const char* moved = nullptr;
  if (tapIndex == 0 && row == "101") moved = "011";
  if (tapIndex == 1 && (row == "011" || row == "110")) moved = "101";
  if (tapIndex == 2 && row == "101") moved = "110";
  // Rows without exactly one gap, such as "111" or "000", match no case and never move.
  if (!moved) return false;
  row = moved;
  return true;
}

void BackAlleyB_Cabinet_Riddle::SyncObjectState() {
  // Both loops stop at the shorter side, so objects without a matching character keep their state.
  for (std::size_t i = 0; i < lines_.size() && i < currentBinaryValues_.size(); ++i)
    for (std::size_t j = 0; j < lines_[i].size() && j < currentBinaryValues_[i].size(); ++j)
      SetActiveIfPresent(lines_[i][j].get(), currentBinaryValues_[i][j] == '1');
}

void RegisterBackAlleyB_Cabinet_RiddleTypes() {
  engine::RegisterComponent<BackAlleyB_Cabinet_Riddle>("BackAlleyB_Cabinet_Riddle", [](auto& t) {
    t.template Base<EventMatchValues>();
    t.Field("Line1", &BackAlleyB_Cabinet_Riddle::Line1);
    t.Field("Line2", &BackAlleyB_Cabinet_Riddle::Line2);
    t.Field("Line3", &BackAlleyB_Cabinet_Riddle::Line3);
    t.Field("Line4", &BackAlleyB_Cabinet_Riddle::Line4);
    t.Field("Line5", &BackAlleyB_Cabinet_Riddle::Line5);
  });
}

}  // namespace game
