/*
 * Applies each step of the player's progress to the tables in memory and writes the changed tables
 * out. Every change ends in Changed, which collects table bits in unsaved_ and saves at once, or
 * at the end of the outermost Batch. One changed table is saved directly; several go through a
 * journal that is written before them, so a change that is cut off can be completed at the next
 * start. A failed save keeps its bits, and the next save tries those tables again.
 */
#include "game/data/Progress.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "game/data/CsvCache.h"
#include "game/data/CsvValue.h"
#include "game/data/DataError.h"
#include "game/data/SettingsCsv.h"

namespace game {
namespace {

// The saved tables, in the order a change of several is written.
struct SavedTableAccess {
  // A single bit, different for each table, so that a set of tables fits in one number: Item and
  // Event together are 3.
  std::uint8_t bit;
  const char* name;
  // Both functions go through GetCsv, so calling them loads the table if it is not loaded yet.
  std::string (*text)();
  void (*save)();
};

constexpr std::uint8_t kItem = 1, kEvent = 2, kChapter = 4, kSettings = 8;

template <class Table>
std::string TextOf() {
  return Table::GetCsv().SavedText();
}

template <class Table>
void SaveOf() {
  Table::GetCsv().Save();
}

const std::array<SavedTableAccess, 4>& SavedTables() {
  static const std::array<SavedTableAccess, 4> tables{{
      {kItem, "Item", TextOf<ItemCsv>, SaveOf<ItemCsv>},
      {kEvent, "Event", TextOf<EventCsv>, SaveOf<EventCsv>},
      {kChapter, "Chapter", TextOf<ChapterCsv>, SaveOf<ChapterCsv>},
      {kSettings, "Settings", TextOf<SettingsCsv>, SaveOf<SettingsCsv>},
  }};
  return tables;
}

const SavedTableAccess* SavedTableNamed(std::string_view name) {
  for (const SavedTableAccess& table : SavedTables())
    if (name == table.name) return &table;
  return nullptr;
}

// Whether the player has been told of a failed save in this session.
struct SaveFailureNotice {
  bool failed = false;
  bool told = false;
};

SaveFailureNotice& Notice() {
  static SaveFailureNotice notice;
  return notice;
}

// Only raises flags in memory; the caller has to report the change with Changed.
void MarkChapterEventsDone(std::string_view chapterNumber) {
  for (const auto& event : EventCsv::GetCsv().All())
    if (IsEventOfChapter(event->Id(), chapterNumber)) event->IsDone = true;
}

}  // namespace

Progress& Progress::Instance() { return CsvCache::GetCsv<Progress>(); }

void PrepareSavedFolder() { Progress::Instance(); }

// No table may be loaded in here: loading calls PrepareSavedFolder, and CsvCache holds this object
// only once the constructor has returned, so a second Progress would be started.
Progress::Progress() {
  // Reset before the journal is handled, so that a failure reported by FinishJournal is kept.
  Notice() = {};
  const engine::Storage& storage = engine::Storage::Instance();
  for (const SavedTableAccess& table : SavedTables()) storage.RemoveUnfinishedWrites(table.name);
  storage.RemoveUnfinishedWrites(kProgressJournal);
  if (storage.Exists(kProgressJournal)) FinishJournal();
}

void Progress::FinishJournal() {
  const engine::Storage& storage = engine::Storage::Instance();
  const std::string source = "progress journal " + storage.PathOf(kProgressJournal).string();
  std::vector<JournalEntry> entries;
  try {
    entries = ParseJournal(storage.ReadText(kProgressJournal), source);
    // All names are checked before the first table is written, so a journal with an unknown name
    // changes no table.
    for (const JournalEntry& entry : entries)
      if (!SavedTableNamed(entry.table)) throw DataError(source + ": \"" + entry.table + "\" is no saved table");
  } catch (const std::exception& error) {
    const std::string kept = std::string(kProgressJournal) + ".broken";
    std::string setAside = "it is kept as " + kept;
    try {
      storage.Rename(kProgressJournal, kept);
    } catch (const std::exception& renameError) {
      setAside = std::string("it can't be set aside (") + renameError.what() + ")";
    }
    engine::log::Error(std::string(error.what()) + "; " + setAside + " and the saved tables are used as they are");
    return;
  }
  engine::log::Info(source + ": a change of " + std::to_string(entries.size()) +
                    " saved tables was cut off; its tables are written now");
  try {
    // The journal is removed only after all its tables are written. If this is interrupted, the
    // next start writes the same whole texts again, which does no harm.
    for (const JournalEntry& entry : entries) storage.WriteText(entry.table, entry.text);
    storage.Remove(kProgressJournal);
  } catch (const std::exception& error) {
    // The tables are read from the journal instead; the next save writes them.
    SaveFailed("the tables of the journal", error.what());
    journalOnDisk_ = true;
    // Marking every table of the journal as unsaved makes the next save put them all into the new
    // journal that replaces this one.
    for (const JournalEntry& entry : entries) unsaved_ |= SavedTableNamed(entry.table)->bit;
    unfinished_ = std::move(entries);
  }
}

// The pointer leads into unfinished_ and is good only until SaveThroughJournal clears that list.
const std::string* Progress::UnfinishedText(std::string_view table) const {
  for (const JournalEntry& entry : unfinished_)
    if (entry.table == table) return &entry.text;
  return nullptr;
}

void Progress::EventDone(std::string_view eventId) {
  EventCsv::Record event = EventCsv::GetCsv().GetEvent(eventId);
  if (!event) throw DataError("Event: no event " + std::string(eventId) + " to mark done");
  event->IsDone = true;
  Changed(kEvent);
}

void Progress::ItemGained(std::shared_ptr<Item> item) {
  ItemCsv::GetCsv().Add(std::move(item));
  Changed(kItem);
}

void Progress::ItemUsed(std::string_view itemId) {
  ItemCsv::GetCsv().DeleteById(itemId);
  Changed(kItem);
}

void Progress::ItemsEmptied() {
  ItemCsv::GetCsv().DeleteAll();
  Changed(kItem);
}

// The event must be the table's own record, because the save writes the table and would miss a
// flag set on a copy.
void Progress::HintUnlocked(Event& event, bool answer) {
  (answer ? event.IsOpenHint2 : event.IsOpenHint) = true;
  Changed(kEvent);
}

void Progress::ChapterStarted(const Chapter& chapter) {
  int number = 0;
  try {
    // Parsed before anything is changed, so a bad Number leaves items and events as they were.
    number = csv_value::ParseInteger(chapter.Number);
  } catch (const DataError& error) {
    throw DataError("Chapter " + chapter.Id() + ": Number " + error.what() + "; progress is not rewritten");
  }
  // Holds back the saves of the calls below, so the emptied inventory and the new event flags are
  // written as one change.
  Batch together;
  ItemsEmptied();
  EventCsv::GetCsv().ResetData();
  // For chapter 3 the events of chapters 1 and 2 are marked done; for chapter 1 none are.
  for (int earlier = 1; earlier < number; ++earlier) MarkChapterEventsDone(std::to_string(earlier));
  Changed(kEvent);
}

void Progress::ChapterEventsDone(const Chapter& chapter) {
  MarkChapterEventsDone(chapter.Number);
  Changed(kEvent);
}

void Progress::ChapterCleared(Chapter& chapter, const std::shared_ptr<Chapter>& next) {
  chapter.Clear = true;
  if (next) next->Open = true;
  Changed(kChapter);
}

void Progress::GameCleared(Chapter& chapter) {
  chapter.Clear = true;
  Changed(kChapter);
}

void Progress::SettingsChanged() { Changed(kSettings); }

Progress::Batch::Batch() : progress_(Progress::Instance()) { ++progress_.batchDepth_; }

// Batches may be nested: only the end of the outermost one brings the depth to 0 and saves. Save
// reports a failed write through SaveFailed instead of throwing it out of this destructor.
Progress::Batch::~Batch() {
  if (--progress_.batchDepth_ == 0) progress_.Save();
}

// Gives true once at most until a new Progress is made, however many saves fail.
bool Progress::TakeSaveFailureNotice() {
  SaveFailureNotice& notice = Notice();
  if (!notice.failed || notice.told) return false;
  notice.told = true;
  return true;
}

void Progress::Changed(std::uint8_t tables) {
  unsaved_ |= tables;
  if (batchDepth_ == 0) Save();
}

void Progress::Save() {
  const std::uint8_t tables = unsaved_;
  if (tables == 0) return;
  // Clearing the lowest set bit leaves 0 only for a single table: 2 & 1 is 0, but 3 & 2 is 2.
  const bool single = (tables & (tables - 1)) == 0;
  // While a journal is on disk even a single table goes through a new one. Otherwise the next
  // start would write the old journal's text over the newer table.
  if (!single || journalOnDisk_) {
    SaveThroughJournal(tables);
    return;
  }
  // With exactly one bit set there is always a match, so the result can be dereferenced.
  const SavedTableAccess& table = *std::find_if(SavedTables().begin(), SavedTables().end(),
                                                [tables](const SavedTableAccess& t) { return t.bit == tables; });
  try {
    table.save();
    unsaved_ = 0;
  } catch (const std::exception& error) {
    SaveFailed(table.name, error.what());
  }
}

void Progress::SaveThroughJournal(std::uint8_t tables) {
  const engine::Storage& storage = engine::Storage::Instance();
  std::vector<JournalEntry> entries;
  for (const SavedTableAccess& table : SavedTables()) {
    if (!(tables & table.bit)) continue;
    try {
      entries.push_back({table.name, table.text()});
    } catch (const std::exception& error) {
      SaveFailed(table.name, error.what());  // this table can't be written; the others still land together
    }
  }
  try {
    // From here on the change can be completed after a cut. If this write fails, no table file has
    // been touched and all bits stay set.
    storage.WriteText(kProgressJournal, JournalText(entries));
  } catch (const std::exception& error) {
    std::string names;
    for (const JournalEntry& entry : entries) names += (names.empty() ? "" : " and ") + entry.table;
    SaveFailed(names + " (their journal)", error.what());
    return;
  }
  journalOnDisk_ = true;
  // Must follow the collecting of texts above, since a table loaded there for the first time may
  // still be read from this list.
  unfinished_.clear();
  bool allWritten = true;
  for (const JournalEntry& entry : entries) {
    try {
      storage.WriteText(entry.table, entry.text);
      // Cleared table by table, so only those whose write failed are saved again.
      unsaved_ &= ~SavedTableNamed(entry.table)->bit;
    } catch (const std::exception& error) {
      SaveFailed(entry.table, error.what());
      allWritten = false;
    }
  }
  if (!allWritten) return;  // the journal stays: the next start writes its tables
  try {
    storage.Remove(kProgressJournal);
    // If the removal fails this stays true, and the next save replaces the leftover journal before
    // it writes any table.
    journalOnDisk_ = false;
  } catch (const std::exception& error) {
    engine::log::Warning("Progress: the journal " + storage.PathOf(kProgressJournal).string() +
                         " could not be removed (" + error.what() + "); it only repeats the tables");
  }
}

// Leaves unsaved_ alone, so the bits still set there are what makes the next save retry.
void Progress::SaveFailed(const std::string& what, const std::string& reason) {
  engine::log::Error("Progress: could not save " + what + ": " + reason +
                     "; the change stays in memory and goes out with the next save");
  Notice().failed = true;
}

}  // namespace game
