// Every character of the tables, scenes and templates has a glyph in the
// font the game ships (tools/make_font.sh makes it from the content).

#include <cstdio>
#include <set>
#include <string>

#include "engine/platform/ContentFolder.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

// Line breaks, tabs and other controls are never drawn.
bool IsDrawn(char32_t c) { return c >= 0x20 && c != 0x7F && c != 0xFEFF; }

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// One finding per missing character and file, at its first line.
void CheckText(const std::string& file, const std::string& text, engine::FontLibrary& fonts, Findings& findings) {
  std::set<char32_t> reported;
  int line = 1;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = engine::NextCodepoint(text, pos);
    if (c == '\n') ++line;
    if (!IsDrawn(c) || reported.count(c) || fonts.Has(c)) continue;
    reported.insert(c);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    findings.Error(file, line,
                   "the character \"" + Utf8Of(c) + "\" (" + code +
                       ") is not in the shipped font: run tools/make_font.sh to add it");
  }
}

}  // namespace

void CheckFontCoverage(const Content& content, Findings& findings) {
  engine::FontLibrary fonts(engine::platform::OpenContentFolder(content.folder));
  if (!fonts.Get(32)) {
    findings.Error("Fonts", 0, "the shipped font cannot be opened: no text can be drawn");
    return;
  }
  for (const auto& [name, table] : content.tables) CheckText(table.file, table.text, fonts, findings);
  for (const auto& [name, scene] : content.scenes) CheckText(scene.file, scene.text, fonts, findings);
  for (const auto& [path, file] : content.templates) CheckText(file.file, file.text, fonts, findings);
}

}  // namespace game::check
