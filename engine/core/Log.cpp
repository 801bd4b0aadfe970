/*
 * Sends log lines from any thread to one shared logger whose sinks are the console, an optional
 * file and any live captures. Writers hold sinksMutex shared and changes to the sink list hold it
 * exclusively, so a sink is never added or removed in the middle of a line. A capture adds its own
 * sink on construction, removes it on destruction, and answers queries from a copy of its entries.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <system_error>

namespace engine::log {
namespace {

struct LoggerState {
  std::shared_ptr<spdlog::sinks::stdout_color_sink_mt> console =
      std::make_shared<spdlog::sinks::stdout_color_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> file;
  // Lines are written from any thread while the sink list may change (the
  // log file opened or closed, a test capture added or removed).
  std::shared_mutex sinksMutex;
  LoggerState() {
    logger = std::make_shared<spdlog::logger>("game", console);
    logger->set_level(spdlog::level::info);
    // Information lines may stay buffered until a warning or error, or until CloseFile flushes the
    // file.
    logger->flush_on(spdlog::level::warn);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  }
};

std::atomic<std::size_t> gErrors{0};

LoggerState& State() {
  // Built on first use, so logging works during static initialisation; the language makes this
  // first call thread-safe.
  static LoggerState state;
  return state;
}

void Write(spdlog::level::level_enum level, std::string_view message) {
  auto& state = State();
  std::shared_lock lock(state.sinksMutex);
  // The message is passed as an argument, not as the format, so braces in it are printed
  // unchanged.
  state.logger->log(level, "{}", message);
}

// Changes the sink list once no line is being written.
void EditSinks(const std::function<void(std::vector<spdlog::sink_ptr>&)>& edit) {
  auto& state = State();
  // The edit must not log: Write would wait for this same mutex, which is not recursive.
  std::unique_lock lock(state.sinksMutex);
  edit(state.logger->sinks());
}

void RemoveSink(const spdlog::sink_ptr& sink) {
  EditSinks([&](auto& sinks) { sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end()); });
}

Level FromSpd(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::warn: return Level::Warning;
    case spdlog::level::err:
    case spdlog::level::critical: return Level::Error;
    default: return Level::Info;
  }
}

}  // namespace

void Info(std::string_view message) { Write(spdlog::level::info, message); }
void Warning(std::string_view message) { Write(spdlog::level::warn, message); }
void Error(std::string_view message) {
  // Counted here rather than in a sink, so silencing the console does not affect the count.
  ++gErrors;
  Write(spdlog::level::err, message);
}

std::size_t ErrorCount() { return gErrors.load(); }

void OpenFile(const std::string& folder) {
  const std::filesystem::path current = std::filesystem::path(folder) / "game.log";
  std::error_code ec;
  // The error_code overloads report failure without throwing. If the rename fails, a warning is
  // logged and opening goes on.
  if (std::filesystem::exists(current, ec)) {
    std::filesystem::rename(current, std::filesystem::path(folder) / "game.previous.log", ec);
    if (ec) Warning("previous log not kept: " + ec.message());
  }
  CloseFile();
  try {
    // The true argument truncates, so a log that could not be renamed is overwritten.
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(current.string(), true);
    // The file gets its own pattern with the date, while console lines carry only the time.
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    State().file = file;
    EditSinks([&](auto& sinks) { sinks.push_back(file); });
  } catch (const spdlog::spdlog_ex& e) {
    Warning(std::string("log file not opened: ") + e.what());
  }
}

void CloseFile() {
  auto& state = State();
  if (!state.file) return;
  // Detaching first waits for lines in progress and stops new ones, so the flush covers everything
  // the file received.
  RemoveSink(state.file);
  state.file->flush();
  state.file.reset();
}

void SetConsoleEnabled(bool enabled) {
  // Only this sink's level changes; the file and captures still receive the lines.
  State().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

struct Capture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<Entry> entries;
  // The base class's mutex serialises writers; this one also keeps Capture's readers apart from
  // them.
  mutable std::mutex read;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::lock_guard lock(read);
    // The payload is only a view into the message being logged, so its text is copied.
    entries.push_back({FromSpd(msg.level), std::string(msg.payload.begin(), msg.payload.end())});
  }
  void flush_() override {}
};

Capture::Capture() : sink_(std::make_shared<Sink>()) {
  EditSinks([&](auto& sinks) { sinks.push_back(sink_); });
}

Capture::~Capture() { RemoveSink(sink_); }

std::vector<Entry> Capture::Entries() const {
  std::lock_guard lock(sink_->read);
  return sink_->entries;
}

std::vector<std::string> Capture::Messages() const {
  std::vector<std::string> out;
  for (auto& e : Entries()) out.push_back(e.message);
  return out;
}

std::vector<std::string> Capture::Messages(Level level) const {
  std::vector<std::string> out;
  for (auto& e : Entries())
    if (e.level == level) out.push_back(e.message);
  return out;
}

bool Capture::Contains(std::string_view message) const {
  for (auto& e : Entries())
    if (e.message == message) return true;
  return false;
}

bool Capture::Mentions(std::string_view part) const {
  for (auto& e : Entries())
    if (e.message.find(part) != std::string::npos) return true;
  return false;
}

void Capture::Clear() {
  std::lock_guard lock(sink_->read);
  sink_->entries.clear();
}

}  // namespace engine::log
