/*
 * Creates the one cache on first use and empties it on reset.
 */
#include "game/data/CsvCache.h"

namespace game {

CsvCache& CsvCache::Instance() {
  static CsvCache instance;
  return instance;
}

void CsvCache::ResetForTesting() { Instance().tables_.clear(); }

}  // namespace game
