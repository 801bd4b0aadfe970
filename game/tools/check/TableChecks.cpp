/*
 * Checks the tables by themselves: ids are unique within a table, chapter numbers are plain
 * decimals, and an event belongs to exactly one chapter. The records come from the GetCsv() caches
 * and their line numbers from the content, so both must stem from the same load.
 */
#include <map>
#include <string>

#include "game/data/ChapterCsv.h"
#include "game/data/CharacterTextCsv.h"
#include "game/data/EventCsv.h"
#include "game/data/EventDataCsv.h"
#include "game/data/HintCsv.h"
#include "game/data/ItemDataCsv.h"
#include "game/data/TextDataCsv.h"
#include "game/tools/check/Checks.h"

namespace game::check {
namespace {

template <class Table>
void CheckUniqueIds(const Content& content, const char* name, const Table& table, Findings& findings) {
  const TableLines& lines = content.tables.at(name);
  std::map<std::string, size_t> first;
  for (size_t i = 0; i < table.All().size(); ++i) {
    const std::string& id = table.All()[i]->Id();
    auto [at, inserted] = first.try_emplace(id, i);
    if (!inserted)
      findings.Error(lines.file, lines.LineOf(i),
                     "the id \"" + id + "\" repeats the one of line " + std::to_string(lines.LineOf(at->second)));
  }
}

bool IsCanonicalDecimal(const std::string& number) {
  // "0" and "12" pass; "", "07" and "1a" don't. The form matters because the number is searched
  // for as text in the event ids below.
  return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
         (number == "0" || number[0] != '0');
}

void CheckChapters(const Content& content, Findings& findings) {
  const TableLines& chapterLines = content.tables.at("Chapter");
  const auto& chapters = ChapterCsv::GetCsv().All();
  for (size_t i = 0; i < chapters.size(); ++i)
    if (!IsCanonicalDecimal(chapters[i]->Number))
      findings.Error(chapterLines.file, chapterLines.LineOf(i),
                     "chapter " + chapters[i]->Id() + ": Number \"" + chapters[i]->Number +
                         "\" is not a decimal number without leading zeros");

  // A chapter's events are those whose id contains "e" + its number.
  const TableLines& eventLines = content.tables.at("Event");
  const auto& events = EventCsv::GetCsv().All();
  for (size_t i = 0; i < events.size(); ++i) {
    std::string owners;
    int count = 0;
    for (const auto& chapter : chapters) {
      // An empty number would search for a bare "e" and claim nearly any id; it is already
      // reported above. The search takes part of a longer number too: with chapters 1 and 12, an
      // id containing "e12" is reported as belonging to "1, 12".
      if (chapter->Number.empty() || events[i]->Id().find("e" + chapter->Number) == std::string::npos) continue;
      owners += (count++ > 0 ? ", " : "") + chapter->Number;
    }
    if (count == 0)
      findings.Error(eventLines.file, eventLines.LineOf(i),
                     "the event \"" + events[i]->Id() + "\" belongs to no chapter (no chapter N with \"e\"+N in it)");
    else if (count > 1)
      findings.Error(eventLines.file, eventLines.LineOf(i),
                     "the event \"" + events[i]->Id() + "\" belongs to several chapters: " + owners);
  }
}

}  // namespace

void CheckTables(const Content& content, Findings& findings) {
  // The name must be the key of this table's entry in content.tables, as at() throws for an
  // unknown one.
  CheckUniqueIds(content, "Chapter", ChapterCsv::GetCsv(), findings);
  CheckUniqueIds(content, "Event", EventCsv::GetCsv(), findings);
  CheckUniqueIds(content, "EventData", EventDataCsv::GetCsv(), findings);
  CheckUniqueIds(content, "Hint", HintCsv::GetCsv(), findings);
  CheckUniqueIds(content, "ItemData", ItemDataCsv::GetCsv(), findings);
  CheckUniqueIds(content, "TextData", TextDataCsv::GetCsv(), findings);
  CheckUniqueIds(content, "CharacterText", CharacterTextCsv::GetCsv(), findings);
  CheckChapters(content, findings);
}

}  // namespace game::check
