#pragma once
// The engine's component, record and enumeration types and asset loaders,
// registered explicitly at start-up.

namespace engine {

// Registers every type once; later calls do nothing. Call it at start-up,
// before any scene data is read.
void RegisterEngineTypes();

}  // namespace engine
