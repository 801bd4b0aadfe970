#pragma once
// The one owner of the saved progress: the game's progress operations change
// the Item, Event, Chapter and Settings tables here, and only this saves them.
//
// An operation changes the live records (every holder of a record sees the
// change at once) and then saves the tables it changed. Operations made while
// a Batch lives are saved together when the outermost Batch ends. A save of
// more than one table first writes their whole new texts into a journal
// (ProgressJournal.h), then the tables in the order Item, Event, Chapter,
// Settings, then removes the journal; a session that finds a journal at its
// start writes its tables before any table is read. So a kill at any instant
// leaves the saved data of before the change or of after it, never a part.
//
// A failed save is logged with the file and the reason and the operation goes
// on: the tables keep their in-memory state, which the next save writes whole
// (together with whatever else it saves). TakeSaveFailureNotice tells the
// player's side once per session. A session is the life of the table cache
// (CsvCache::ResetForTesting starts a new one, as a restart does).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ChapterCsv.h"
#include "game/data/EventCsv.h"
#include "game/data/ItemCsv.h"
#include "game/data/ProgressJournal.h"

namespace game {

class Progress {
 public:
  // The session's owner; the first call readies the data folder (see
  // PrepareSavedFolder).
  static Progress& Instance();

  // Marks the event done. Throws DataError, changing and saving nothing,
  // when the id is not in the Event table.
  void EventDone(std::string_view eventId);
  // Appends the item to the inventory (an id held already is held twice).
  void ItemGained(std::shared_ptr<Item> item);
  // Removes the last inventory record with this id; saves also when none is held.
  void ItemUsed(std::string_view itemId);
  void ItemsEmptied();
  // Sets the event's hint flag, or its answer flag.
  void HintUnlocked(Event& event, bool answer);
  // A chapter started from the chapter list: the inventory emptied, exactly
  // the events of the earlier chapters done (hint flags kept). Throws
  // DataError, changing nothing, when the chapter's Number is not a decimal.
  void ChapterStarted(const Chapter& chapter);
  // Every event of the chapter done.
  void ChapterEventsDone(const Chapter& chapter);
  // The chapter cleared and `next` (when there is one) opened.
  void ChapterCleared(Chapter& chapter, const std::shared_ptr<Chapter>& next);
  // The chapter played when the game was cleared, cleared.
  void GameCleared(Chapter& chapter);
  // The settings record was changed by the settings view.
  void SettingsChanged();

  // Changes made while one lives are saved together when the outermost ends
  // (also when it ends by an exception).
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Progress& progress_;
  };

  // True once per session, at the first call after a save has failed.
  static bool TakeSaveFailureNotice();

  // The text of a saved table from a journal that could not be written to
  // the tables at start (they are loaded from it), or nullptr.
  const std::string* UnfinishedText(std::string_view table) const;

 private:
  friend class CsvCache;
  Progress();

  void FinishJournal();
  void Changed(std::uint8_t tables);
  void Save();
  void SaveThroughJournal(std::uint8_t tables);
  void SaveFailed(const std::string& what, const std::string& reason);

  int batchDepth_ = 0;
  std::uint8_t unsaved_ = 0;   // tables whose changes are not on disk yet
  bool journalOnDisk_ = false;  // a journal not removed yet: every save writes a new one first
  std::vector<JournalEntry> unfinished_;
};

// Readies the persistent data folder before the first table of a session is
// read: removes what killed writes of the saved tables left behind and
// finishes a change that a journal records.
void PrepareSavedFolder();

}  // namespace game
