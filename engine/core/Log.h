#pragma once
// The engine's log: information, warning and error, to the console and to a
// file in the persistent data folder. Tests attach a capturing sink to read
// exact lines back.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Adds a log file in `folder` ("game.log"); safe to call once the persistent
// data folder is known. The previous run's log is kept beside it as
// "game.previous.log" (replacing the one before).
void OpenFile(const std::string& folder);
// Flushes and detaches the log file, if one is open.
void CloseFile();

// Error lines written since the process started, from any thread.
std::size_t ErrorCount();

// Silences the console (tests keep it quiet unless asked).
void SetConsoleEnabled(bool enabled);

struct Entry {
  Level level;
  std::string message;
};

// Collects every line written while it lives. Thread-safe.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Entry> Entries() const;
  std::vector<std::string> Messages() const;
  std::vector<std::string> Messages(Level level) const;
  bool Contains(std::string_view message) const;
  // True when some captured message contains `part`.
  bool Mentions(std::string_view part) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine::log
