#pragma once
// The main scene of the game's content played through the headless driver,
// with its answer panels under Canvas/InputView, on a fresh data folder in
// which the chapter's opening text (event e1001) has been seen, so that no
// text runs at the start.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/testing/Driver.h"
#include "game/data/CsvCache.h"
#include "game/data/EventCsv.h"
#include "game/scenes/GameManager.h"
#include "game/ui/input/InputChoise.h"
#include "game/ui/input/InputNumbers.h"
#include "game/ui/input/InputText.h"
#include "game/ui/input/InputView.h"
#include "game/views/GameController.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"

namespace game_test {

class InputScene : public ::testing::Test {
 protected:
  static constexpr const char* kPanels = "Canvas/InputView/";

  InputScene() : driver{TEST_CONTENT_DIR, {.render = false}} {
    engine::log::SetConsoleEnabled(false);
    game::CsvCache::ResetForTesting();
    game::EventCsv::GetCsv().Done("e1001");
    driver.LoadScene("MainScene");
    driver.Seconds(1);
  }
  ~InputScene() override { game::CsvCache::ResetForTesting(); }

  game::InputView& Panels() { return *game::GameController::Instance()->InputView; }
  game::InputChoise& Choise() { return *Panels().InputChoise; }
  game::InputNumbers& Numbers() { return *Panels().InputNumbers; }
  game::InputText& Letters() { return *Panels().InputText; }

  // Taps `child` of the panel `panel` ("InputNumbers", "Wheel0") `times` times.
  void TapPanel(const std::string& panel, const std::string& child, int times = 1) {
    for (int i = 0; i < times; ++i) driver.TapObject(kPanels + panel + "/" + child);
  }
  bool IsOpen(const game::InputBase& panel) const { return panel.gameObject().activeSelf(); }
  size_t DisablingEntries() { return game::GameController::Instance()->DisableInterfaceViewsDictionary.size(); }
  bool InputBlocked() { return !game::GameManager::Instance()->EnablePlayerInput(); }
  // The clips played so far, in order.
  std::vector<std::string> Sounds() {
    std::vector<std::string> clips;
    for (const auto& sound : driver.audio().Recorder()->Sounds()) clips.push_back(sound.clip);
    return clips;
  }

  testing_support::TempFolder data;
  engine::log::Capture log;
  engine::testing::Driver driver;
};

}  // namespace game_test
