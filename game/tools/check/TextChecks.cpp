/*
 * Tests the text tables against the content that displays them: hint rows and their pictures, the
 * room that dialogue lines and hints have, and the portraits that text steps call up. CheckTexts
 * runs four checks that do not depend on each other; they share the loaded content and tables and
 * add to one Findings. The two fit checks take a box from the scene or the popup template, compute
 * its size, and break the text with the font's own advances to count lines. Table loops go by
 * index because LineOf(i) turns a row's position into the line to report.
 */
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/canvas/CanvasGeometry.h"
#include "engine/platform/ContentFolder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/SceneData.h"
#include "engine/ui/Text.h"
#include "game/data/EventCsv.h"
#include "game/data/HintCsv.h"
#include "game/data/TextDataCsv.h"
#include "game/data/TextSplit.h"
#include "game/text/TextView.h"
#include "game/ui/Popup.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

constexpr const char* kTextScene = "MainScene";
// The first name is the root object itself, which DialogueWidth cuts off to pick the root before
// it searches below it.
constexpr const char* kMainTextPath = "Canvas/TextView/Panel/Main";
constexpr size_t kDialogueLines = 3;
// The popup that shows hints, and its message box inside the template.
constexpr const char* kPopupTemplate = "Prefabs/AlertManager.json";
// Unlike kMainTextPath, this is handed whole to the template root's Find, so it must not begin
// with the root's own name.
constexpr const char* kPopupMessagePath = "PopupCanvas/Popup/Message";
// A hint's last line this short reads as a fragment.
constexpr size_t kShortLastLine = 2;

// How many lines `text` takes in a box `width` wide.
size_t LineCount(const std::string& text, int width, engine::Font& font) {
  // The callback gives the advance of each character, so the wrap follows the font's real widths
  // and not a character count.
  return engine::BreakLines(text, width, [&font](char32_t c) { return font.Advance(c); }).size();
}

// What a hint's own line breaks leave to the popup: whether it wraps a line
// by itself, and how many characters stand on its last line.
struct HintLayout {
  bool wrapsByItself = false;
  size_t lastLineCharacters = 0;
  size_t lines = 0;
};

HintLayout LayOutHint(const std::string& text, int width, engine::Font& font) {
  const auto lines = engine::BreakLines(text, width, [&font](char32_t c) { return font.Advance(c); });
  HintLayout layout;
  layout.lines = lines.size();
  // Starts at 1 because the first line has nothing before it. A later line that begins right after
  // a '\n' was broken by the text; any other byte there means the box width forced the break. In
  // "ab\ncd" a second line beginning at byte 3 has the '\n' at byte 2 before it, so it does not
  // count as wrapped.
  for (size_t i = 1; i < lines.size(); ++i)
    if (text[lines[i].begin - 1] != '\n') layout.wrapsByItself = true;
  // Steps by code point, so a character of three UTF-8 bytes counts as one. The layout must have
  // at least one line here.
  for (size_t pos = lines.back().begin; pos < lines.back().end; engine::NextCodepoint(text, pos)) ++layout.lastLineCharacters;
  return layout;
}

void CheckHints(const Content& content, Findings& findings) {
  const TableLines& eventLines = content.tables.at("Event");
  const auto& events = EventCsv::GetCsv().All();
  // Hints are looked up by event id. With no Hint row to point at, the finding goes to the event's
  // own row.
  for (size_t i = 0; i < events.size(); ++i)
    if (!HintCsv::GetCsv().GetById(events[i]->Id()))
      findings.Error(eventLines.file, eventLines.LineOf(i), "the event \"" + events[i]->Id() + "\" has no Hint row");
  const TableLines& hintLines = content.tables.at("Hint");
  const auto& hints = HintCsv::GetCsv().All();
  for (size_t i = 0; i < hints.size(); ++i) {
    // One finding covers the row, whether one text is empty or both.
    if (hints[i]->Hint1.empty() || hints[i]->Hint2.empty())
      findings.Error(hintLines.file, hintLines.LineOf(i), "the hint of \"" + hints[i]->Id() + "\" lacks Hint1 or Hint2");
    // The pairs hold pointers, so the image names are not copied. An empty name is valid and means
    // that the hint has no picture.
    for (const auto& [column, image] :
         {std::pair{"Hint1Image", &hints[i]->Hint1Image}, std::pair{"Hint2Image", &hints[i]->Hint2Image}})
      if (!image->empty() && !content.IsPictureAt(*image))
        findings.Error(hintLines.file, hintLines.LineOf(i),
                       "the " + std::string(column) + " of \"" + hints[i]->Id() + "\" names \"" + *image +
                           "\", which is no picture in the catalog");
  }
}

// Width of the dialogue window's main text box in canvas units, from the scene.
std::optional<int> DialogueWidth(const Content& content, Findings& findings) {
  auto scene = content.scenes.find(kTextScene);
  if (scene == content.scenes.end()) return std::nullopt;  // reported by the scene requirements
  const engine::ParsedScene parsed = engine::SceneData::ParseScene(scene->second.data, scene->second.file);
  const std::string_view path = kMainTextPath;
  // Splits "Canvas/TextView/Panel/Main" at its first slash: root is "Canvas", 6 characters, and
  // the search below it starts at character 7 with "TextView/Panel/Main".
  const std::string_view root = path.substr(0, path.find('/'));
  for (const auto& object : parsed.roots) {
    // A root with the right name but without the text box does not end the search; a later root of
    // the same name is still tried.
    if (object->name != root) continue;
    if (const engine::GameObject* main = object->Find(path.substr(root.size() + 1)))
      return static_cast<int>(std::lround(engine::ComputeGeometry(*main).size.x));
  }
  findings.Error(scene->second.file, 0, std::string("no dialogue text box ") + kMainTextPath);
  return std::nullopt;
}

void CheckDialogueFits(const Content& content, Findings& findings) {
  const std::optional<int> width = DialogueWidth(content, findings);
  // Returns without a finding because DialogueWidth has reported a missing text box itself, and a
  // missing scene is reported elsewhere.
  if (!width) return;
  // The font size the window takes on the reference canvas.
  const float fontSize = TextView::FontSizeForAspect(engine::kCanvasSize.x / engine::kCanvasSize.y);
  engine::FontLibrary fonts(engine::platform::OpenContentFolder(content.folder));
  engine::Font* font = fonts.Get(static_cast<int>(std::lround(fontSize)));
  const TableLines& lines = content.tables.at("TextData");
  // Without a font nothing can be said about the texts, so this is a warning and not an error of
  // the content.
  if (!font) {
    findings.Warning(lines.file, 0, "no UI font found: the dialogue lines were not measured");
    return;
  }
  const auto& steps = TextDataCsv::GetCsv().All();
  for (size_t i = 0; i < steps.size(); ++i) {
    // Params holds dialogue only in "Text" steps; in an AddCharacter step, for example, it holds
    // an address and a position.
    if (steps[i]->Action != "Text") continue;
    // The stored text is converted before it is measured, so that line breaks written in the table
    // count as breaks. Three lines pass and four are an error.
    const size_t count = LineCount(TextView::ConvertLineBreaks(steps[i]->Params), *width, *font);
    if (count > kDialogueLines)
      findings.Error(lines.file, lines.LineOf(i),
                     "text " + steps[i]->Id() + " takes " + std::to_string(count) + " lines of " +
                         std::to_string(*width) + " px in the dialogue window, at most " +
                         std::to_string(kDialogueLines) + " fit");
  }
}

// Every hint fits the popup's message box: its lines, at the box's font
// size and line spacing, stand within the box's height.
void CheckHintsFitPopup(const Content& content, Findings& findings) {
  auto popup = content.templates.find(kPopupTemplate);
  if (popup == content.templates.end()) return;  // a content folder without the popup shows no hints
  // Owns the whole object tree. box, message and popupComponent point into it, so it has to live
  // until the end of the function.
  const std::unique_ptr<engine::GameObject> root =
      engine::SceneData::ParseTemplate(popup->second.data, popup->second.file);
  // A missing root, a missing object and an object without a Text all end as a null message and
  // share the one error below.
  const engine::GameObject* box = root ? root->Find(kPopupMessagePath) : nullptr;
  const engine::Text* message = box ? box->GetComponent<engine::Text>() : nullptr;
  if (!message) {
    findings.Error(popup->second.file, 0, std::string("no message text at ") + kPopupMessagePath);
    return;
  }
  const engine::Vec2 size = engine::ComputeGeometry(*box).size;
  engine::FontLibrary fonts(engine::platform::OpenContentFolder(content.folder));
  engine::Font* font = fonts.Get(static_cast<int>(std::lround(message->fontSize)));
  const TableLines& lines = content.tables.at("Hint");
  if (!font) {
    findings.Warning(lines.file, 0, "no UI font found: the hints were not measured");
    return;
  }
  const int width = static_cast<int>(std::lround(size.x));
  // Height of one line in the box: a line skip of 40 with a spacing of 1.5 gives 60.
  const float step = font->LineSkip() * message->lineSpacing;
  // A hint with a picture has the box less the height the picture takes.
  const Popup* popupComponent = box->parent() ? box->parent()->GetComponent<Popup>() : nullptr;
  const float pictureOffset = popupComponent ? popupComponent->PictureMessageOffset : 0;
  // Whole lines that fit a height: with a step of 60, a box 200 high holds 3, and 2 once a picture
  // takes 80 of it. A height or step of zero or less gives 0, which avoids dividing by zero and
  // casting a negative number to size_t.
  auto fitting = [step](float height) { return step > 0 && height > 0 ? static_cast<size_t>(height / step) : 0; };
  const auto& hints = HintCsv::GetCsv().All();
  // Both texts of a hint are measured separately, each with the room its own picture leaves. The
  // three tests below are independent, so one text can get an error and two warnings.
  for (size_t i = 0; i < hints.size(); ++i)
    for (const auto& [column, text, image] : {std::tuple{"Hint1", &hints[i]->Hint1, &hints[i]->Hint1Image},
                                              std::tuple{"Hint2", &hints[i]->Hint2, &hints[i]->Hint2Image}}) {
      const bool withPicture = !image->empty();
      const size_t fit = fitting(size.y - (withPicture ? pictureOffset : 0));
      const std::string shown = TextView::ConvertLineBreaks(*text);
      const HintLayout layout = LayOutHint(shown, width, *font);
      const std::string what = "the " + std::string(column) + " of \"" + hints[i]->Id() + "\"";
      if (layout.lines > fit)
        findings.Error(lines.file, lines.LineOf(i),
                       what + " takes " + std::to_string(layout.lines) + " lines of " + std::to_string(width) +
                           " px in the hint popup" + (withPicture ? " under its picture" : "") + ", at most " +
                           std::to_string(fit) + " fit");
      if (layout.wrapsByItself)
        findings.Warning(lines.file, lines.LineOf(i),
                         what + " wraps by itself in the hint popup (" + std::to_string(width) +
                             " px): break it with \"\\n\" at a phrase boundary");
      // A hint of a single short line is complete as it is, so only a remainder after an earlier
      // line is warned about.
      if (layout.lines > 1 && layout.lastLineCharacters <= kShortLastLine)
        findings.Warning(lines.file, lines.LineOf(i),
                         what + " leaves " + std::to_string(layout.lastLineCharacters) +
                             " character(s) on its last line in the hint popup");
    }
}

// An AddCharacter step names a portrait address of the catalog and a position.
void CheckPortraits(const Content& content, Findings& findings) {
  const TableLines& lines = content.tables.at("TextData");
  const auto& steps = TextDataCsv::GetCsv().All();
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i]->Action != "AddCharacter") continue;
    // The first word is the portrait address and the second the position. Only the presence of a
    // position is tested here, not its value.
    const std::vector<std::string> words = SplitToStrings(steps[i]->Params, ' ');
    const std::string what = "text " + steps[i]->Id() + ": AddCharacter";
    if (words.size() < 2)
      findings.Error(lines.file, lines.LineOf(i), what + " needs a portrait address and a position");
    // Runs even when the position is missing, so one step can get both errors. The empty test
    // guards words[0] when the split gives no words.
    if (!words.empty() && !content.catalog.contains(words[0]))
      findings.Error(lines.file, lines.LineOf(i),
                     what + " names the portrait \"" + words[0] + "\", which is not in the catalog");
  }
}

}  // namespace

void CheckTexts(const Content& content, Findings& findings) {
  CheckHints(content, findings);
  CheckDialogueFits(content, findings);
  CheckHintsFitPopup(content, findings);
  CheckPortraits(content, findings);
}

}  // namespace game::check
