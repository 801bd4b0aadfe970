#pragma once
// The game's component, record and enumeration types, registered explicitly
// at start-up (after engine::RegisterEngineTypes()).

namespace game {

// Registers every type once; later calls do nothing. Call it at start-up,
// before any scene data is read.
void RegisterGameTypes();

}  // namespace game
