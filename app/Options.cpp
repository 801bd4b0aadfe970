/*
 * Turns the argument list into an Options value in two stages. A loop reads the arguments from
 * left to right and checks each value by itself; the rules between options wait until the loop has
 * ended, so options may come in any order. A repeated option keeps its last value. Anything
 * refused leaves as an OptionsError, which main prints together with the usage text. That text is
 * written by hand, so a new option or default has to be changed there as well.
 */
#include "Options.h"

#include <charconv>
#include <string_view>

namespace app {

Options ParseOptions(int argc, const char* const* argv, std::filesystem::path defaultContent) {
  Options options;
  bool sceneGiven = false;
  options.content = std::move(defaultContent);
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves i on to the value it returns, so the loop does not read that value as an option next.
    // The value is taken even when it starts with a dash.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw OptionsError(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") options.help = true;
    else if (arg == "--headless") options.headless = true;
    else if (arg == "--check") options.check = true;
    else if (arg == "--script") options.script = value();
    else if (arg == "--screenshot-dir") options.screenshotDir = value();
    else if (arg == "--scene") {
      options.scene = value();
      sceneGiven = true;
    } else if (arg == "--chapter") {
      options.chapter = value();
      // The empty text needs its own test, since a search for a non-digit finds none in it. The
      // number stays text, so "007" is kept as typed, while "-1" is refused.
      if (options.chapter->empty() || options.chapter->find_first_not_of("0123456789") != std::string::npos)
        throw OptionsError("--chapter needs a chapter number, got \"" + *options.chapter + "\"");
    } else if (arg == "--data-dir") options.dataDir = value();
    else if (arg == "--content") options.content = value();
    else if (arg == "--ads") {
      const std::string mode = value();
      if (mode != "on" && mode != "off") throw OptionsError("--ads needs on or off, got \"" + mode + "\"");
      options.ads = mode == "on";
    }
    else if (arg == "--seed") {
      const std::string text = value();
      std::uint32_t seed = 0;
      // from_chars stops without an error at the first character it cannot use: "12x" gives 12
      // with end on the x, so end must also reach the end of the text. 4294967296 comes back as
      // out of range.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw OptionsError("--seed needs a whole number from 0 to 4294967295, got \"" + text + "\"");
      options.seed = seed;
    }
    else if (arg == "--solve-script") options.solveScript = value();
    else if (arg == "--solve") options.solve = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : "";
    else throw OptionsError("unknown option " + std::string(arg));
  }
  // sceneGiven tells a typed "--scene TitleScene" from the same default, which a chapter replaces.
  if (options.chapter && !sceneGiven) options.scene = "MainScene";
  if (options.check && (options.headless || options.solve)) throw OptionsError("--check runs alone, without --headless or --solve");
  // A bare --solve holds "", meaning every chapter, and one script can't cover them all. In
  // "--solve --solve-script out.txt" the dash keeps the second option from being taken as the
  // chapter, so this throws.
  if (!options.solveScript.empty() && (!options.solve || options.solve->empty()))
    throw OptionsError("--solve-script runs only with --solve CHAPTER");
  if (options.headless && options.script.empty()) throw OptionsError("--headless needs --script FILE");
  // An empty path counts as no script in both checks, so --script "" passes here but fails above
  // with --headless.
  if (!options.headless && !options.script.empty()) throw OptionsError("--script runs only with --headless");
  return options;
}

std::string Usage() {
  return "usage:\n"
         "  escape_game [--scene NAME] [--chapter N] [--data-dir DIR] [--content DIR] [--ads on|off] [--seed N]\n"
         "  escape_game --headless --script FILE [--screenshot-dir DIR] [--scene NAME]\n"
         "              [--chapter N] [--data-dir DIR] [--content DIR] [--ads on|off] [--seed N]\n"
         "  escape_game --check [--content DIR]\n"
         "  escape_game --solve [CHAPTER] [--solve-script FILE] [--content DIR]\n"
         "\n"
         "  --scene NAME         first scene (default TitleScene)\n"
         "  --chapter N          enter chapter N at its start, in MainScene unless --scene\n"
         "                       names another (saved progress is left as it is)\n"
         "  --data-dir DIR       persistent data folder (else GAME_DATA_DIR or the platform's)\n"
         "  --content DIR        game content folder with Scenes/ and Resources/\n"
         "  --ads on|off         simulated ads (default on, unless the player's settings\n"
         "                       turn them off); off: every ad load fails\n"
         "  --seed N             random draws start from N (default: from the clock in\n"
         "                       play, a fixed seed with --headless)\n"
         "  --headless           no window: replay --script on the virtual clock\n"
         "  --script FILE        commands to replay (see README, \"Script mode\")\n"
         "  --screenshot-dir DIR where the script's screenshots go (default .)\n"
         "  --check              check the content's data and print each finding as\n"
         "                       file:line: error|warning: message\n"
         "  --solve [CHAPTER]    check that every chapter (or CHAPTER) can be finished;\n"
         "                       exit 1 when one cannot\n"
         "  --solve-script FILE  with --solve CHAPTER: write its shortest solution to FILE\n"
         "                       as a script skeleton (see README, \"Solvability check\")\n"
         "\n"
         "exit codes: 0 done, 1 the script or a step failed (--check: an error found;\n"
         "            --solve: a chapter can't be finished),\n"
         "            2 bad command line,\n"
         "            3 the script ran but the game logged errors\n";
}

}  // namespace app
