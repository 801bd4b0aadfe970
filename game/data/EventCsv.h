#pragma once
// Every event of the game, in play order, with the player's progress: the
// done flags that all conditions test and the unlocked hints. Saved.

#include <string_view>

#include "game/data/CsvBase.h"

namespace game {

struct Event : CsvEntity {
  bool IsDone = false;
  bool IsOpenHint = false;
  bool IsOpenHint2 = false;

  static const PropertySet& Properties();
};

class EventCsv : public CsvBase<Event> {
 public:
  static EventCsv& GetCsv();

  // The first event with this id, or nullptr.
  Record GetEvent(std::string_view eventId) const;
  // False for an id that is not in the table.
  bool IsDone(std::string_view eventId) const;
  // Marks the event done and saves the table (through Progress). Throws
  // DataError, changing and saving nothing, when the id is not in the table.
  void Done(std::string_view eventId);
  // Clears every done flag (hint flags stay); does not save.
  EventCsv& ResetData();
  // Whether any event is done, that is, there is progress to continue.
  bool IsHasData() const;
  // The first event not yet done. Throws DataError when all are done.
  Record GetNotYetEvent() const;

 private:
  friend class CsvCache;
  EventCsv();
};

}  // namespace game
