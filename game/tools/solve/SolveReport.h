#pragma once
// The solvability check of the content: every chapter (or one) searched,
// and the text reported for each.
//
//   chapter 1: solvable in 9 moves, 57 states explored (0.4 ms)
//     1. tap CoatHook -> r1002
//     2. tap DrawerLock with driver -> r1004
//        then r1005 on its own
//   chapter 1: 3 dead ends, the first after: tap Tin -> r1005; tap item flashlight with battery -> r1006
//   chapter 1: rules no reachable state runs: r1011
//   chapter 1: items no reachable state holds: coin01
//   chapter 1: events no reachable state has done: e1011
//   chapter 1: text groups no reachable state shows: tg1011
//
// An unsolvable chapter reads "chapter 2: not solvable, 4 states explored (0.1 ms)".

#include <filesystem>
#include <string>
#include <vector>

#include "game/tools/solve/Solver.h"
#include "game/tools/solve/TouchAreas.h"

namespace game::solve {

// Searches the chapters of the tables already loaded from `content`
// (ResourceStore's root), every chapter or only `chapter`; logs an error when
// `chapter` is not in the Chapter table. Riddles count only where a reachable
// view holds them. `areas`, when given, receives each
// searched chapter's touch areas, in the order of the results.
std::vector<SolveResult> SolveContent(const std::filesystem::path& content, const std::string& chapter,
                                      std::vector<TouchAreas>* areas = nullptr);

// One step as the report shows it: "tap Door with key -> r2", "r3 on its own".
std::string StepText(const Step& step);

// The report of one chapter, lines ending in "\n".
std::string FormatReport(const SolveResult& result);

}  // namespace game::solve
