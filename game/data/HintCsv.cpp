/*
 * Binds the hint texts and image names of an event to their table columns; CsvBase gets the table
 * name "Hint" and supplies the lookup by id.
 */
#include "game/data/HintCsv.h"

#include "game/data/CsvCache.h"

namespace game {

const PropertySet& Hint::Properties() {
  static const PropertySet properties{{"Hint1", &Hint::Hint1},
                                      {"Hint2", &Hint::Hint2},
                                      {"Hint1Image", &Hint::Hint1Image},
                                      {"Hint2Image", &Hint::Hint2Image}};
  return properties;
}

HintCsv::HintCsv() : CsvBase("Hint") {}

HintCsv& HintCsv::GetCsv() { return CsvCache::GetCsv<HintCsv>(); }

}  // namespace game
