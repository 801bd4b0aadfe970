#pragma once
// The engine's systems (input, drawing, audio, asset completions) and what
// they see of the engine that steps them. The host steps its systems around
// each frame of the world, in the order they were added, and removes them in
// reverse; one host runs at a time (SystemHost::Current()).

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class SystemHost;
class World;

// The application going to the background (hidden, minimised: frames stop),
// coming back, or being asked by the system to free memory.
enum class AppEvent { Background, Foreground, LowMemory };

class System {
 public:
  virtual ~System() = default;
  // Before the frame's updates (input events, completions of other threads).
  virtual void BeginFrame(SystemHost&) {}
  // After the end of the frame (drawing).
  virtual void EndFrame(SystemHost&) {}
  // While frames are stopped in the background, instead of frames (the
  // input system still reads the events that bring the game back).
  virtual void WhilePaused(SystemHost&) {}
  virtual void OnAppEvent(AppEvent) {}
};

class SystemHost {
 public:
  SystemHost(const SystemHost&) = delete;
  SystemHost& operator=(const SystemHost&) = delete;

  static SystemHost* Current();

  virtual World& world() = 0;
  // The folder that holds Scenes/ and Resources/.
  virtual const std::filesystem::path& ContentFolder() const = 0;
  // Ends the run loop after the current frame.
  virtual void Quit() = 0;
  // Tells the host and every system of an application event.
  virtual void OnAppEvent(AppEvent event);

  // The pace the run loop keeps: frames per second and vertical syncs per frame.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetVSyncCount(int count) { vSyncCount_ = count; }
  int VSyncCount() const { return vSyncCount_; }

  template <class T, class... Args>
  T* AddSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = s.get();
    systems_.push_back(std::move(s));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

 protected:
  // Throws std::logic_error when another host runs.
  SystemHost();
  ~SystemHost();

  void BeginFrameOfSystems();
  void EndFrameOfSystems();
  void WhilePausedOfSystems();
  void RemoveSystems();

 private:
  std::vector<std::unique_ptr<System>> systems_;
  int targetFrameRate_ = 60;
  int vSyncCount_ = 1;
};

}  // namespace engine
