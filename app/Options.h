#pragma once
// Command line of the game executable.
//
//   escape_game [--scene NAME] [--chapter N] [--data-dir DIR] [--content DIR] [--ads on|off] [--seed N]
//   escape_game --headless --script FILE [--screenshot-dir DIR] [--scene NAME]
//               [--chapter N] [--data-dir DIR] [--content DIR] [--ads on|off] [--seed N]
//   escape_game --check [--content DIR]
//   escape_game --solve [CHAPTER] [--solve-script FILE] [--content DIR]

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace app {

class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false;
  bool headless = false;
  bool check = false;  // check the content folder and exit
  std::filesystem::path script;
  std::filesystem::path screenshotDir = ".";
  std::string scene = "TitleScene";
  // Enters chapter N at its start (its title card), in "MainScene" unless
  // --scene says otherwise; progress is left as saved.
  std::optional<std::string> chapter;
  std::optional<std::filesystem::path> dataDir;  // else GAME_DATA_DIR or the platform's folder
  std::filesystem::path content;
  // --ads off: every ad load fails, nothing is shown. On, the player's
  // settings still decide (game/scenes/AdsPreference.h).
  bool ads = true;
  // --seed N: the random draws (a character's random line) start from N.
  // Without it play is seeded from the clock and scripted runs from a fixed
  // value, so a script gives the same screens every time.
  std::optional<std::uint32_t> seed;
  // --solve [CHAPTER]: the solvability check of every chapter ("") or one.
  std::optional<std::string> solve;
  // --solve-script FILE: with --solve CHAPTER, the shortest solution written
  // there as a replay-script skeleton.
  std::filesystem::path solveScript;
};

// Throws OptionsError for an unknown option, a missing value or a script
// given without --headless (and the other way round), and for --check
// together with --headless or --solve, and for --solve-script without
// --solve CHAPTER.
Options ParseOptions(int argc, const char* const* argv, std::filesystem::path defaultContent);

std::string Usage();

}  // namespace app
