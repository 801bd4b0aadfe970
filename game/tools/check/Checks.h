#pragma once
// The content check's passes, each over content already loaded (Content.h);
// the tables are those of the table cache.

#include "game/tools/check/Content.h"
#include "game/tools/check/Findings.h"

namespace game::check {

// Unique ids, canonical chapter numbers, event ids inside their chapter.
void CheckTables(const Content& content, Findings& findings);
// Events, items, text groups, views, sprites and conditions named by the data exist.
void CheckReferences(const Content& content, Findings& findings);
// Objects named by the rules are touch areas, riddles or scripted puzzles;
// touch areas are used.
void CheckTouchAreas(const Content& content, Findings& findings);
// Hints of every event; dialogue lines fit the text window and hints the
// hint popup; portraits exist.
void CheckTexts(const Content& content, Findings& findings);
// Every character the texts use has a glyph in the shipped font.
void CheckFontCoverage(const Content& content, Findings& findings);
// Every SoundKey of the rules is a listed clip with a sound file.
void CheckSounds(const Content& content, Findings& findings);
// Close-up animations, first views, inventory slots, portrait containers,
// the settings panel's "on" toggles.
void CheckSceneRequirements(const Content& content, Findings& findings);
// What each component of the built object trees reports of its own scene
// data (Component::CheckContent), at the line of the field at fault.
void CheckComponents(const Content& content, Findings& findings);

}  // namespace game::check
