/*
 * Ties one platform ad to its wrapper's handler through a shared gate. Events pass from the
 * platform's sink to Receive, over the main thread's queue to Run, and on to the handler. The
 * sink, queued events and load timers share ownership of the gate, so it can outlive the AdObject;
 * closing it is what keeps a late event from reaching a wrapper that is gone. The mutex guards the
 * open flag, while the load fields belong to the main thread.
 */
#include "game/services/ads/AdObject.h"

#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/services/ads/AdMainThread.h"

namespace game {

// Shared by the AdObject and the sink it gave the platform, so that an event
// arriving late finds it closed instead of a dead wrapper.
struct AdObject::Gate {
  Gate(AdsPlatform& platform, AdKind kind, Handler handler)
      : platform(platform), kind(kind), world(engine::World::Current()), handler(std::move(handler)) {}

  bool IsOpen() {
    std::lock_guard lock(mutex);
    return open;
  }
  void Close() {
    std::lock_guard lock(mutex);
    open = false;
  }

  // Any thread: on to the main thread's work queue (from another thread
  // through the world's posted work first).
  static void Receive(const std::shared_ptr<Gate>& self, const AdEvent& event) {
    auto run = [self, event] { self->Run(event); };
    if (std::this_thread::get_id() == self->mainThread) {
      if (self->IsOpen()) QueueOnMainThread(std::move(run));
      return;
    }
    // The lock is held across Post, so once Close has returned no other thread is still posting to
    // the world. Without a world the event is dropped.
    std::lock_guard lock(self->mutex);
    if (self->open && self->world) self->world->Post([run = std::move(run)]() mutable { QueueOnMainThread(std::move(run)); });
  }

  // Main thread.
  void Run(const AdEvent& event) {
    // Checked again because the ad may have been destroyed while the event waited in the queue.
    // The lock is released before the handler runs, so the handler may itself destroy the ad.
    if (!IsOpen()) return;
    if (event.type == AdEventType::Loaded || event.type == AdEventType::FailedToLoad) loadPending = false;
    handler(event);
  }

  void TimeOut(unsigned serial) {
    // The serial ties a timer to its own load. If Load runs twice, the first timer carries 1 and
    // finds loadSerial at 2, so it leaves the second load alone.
    if (!IsOpen() || !loadPending || loadSerial != serial) return;
    engine::log::Warning(std::string("Ads: the ") + AdKindName(kind) + " ad request got no answer in " +
                         std::to_string(static_cast<int>(kAdLoadTimeoutSeconds)) + " s; it fails");
    loadPending = false;
    Close();
    platform.Destroy(handle);
    AdEvent failed;
    failed.type = AdEventType::FailedToLoad;
    failed.message = kAdLoadTimeoutMessage;
    // Called directly, since Run would drop the event now that the gate is closed.
    handler(failed);
  }

  AdsPlatform& platform;
  AdKind kind;
  AdHandle handle = 0;
  engine::World* world;
  const std::thread::id mainThread = std::this_thread::get_id();
  Handler handler;
  bool loadPending = false;
  unsigned loadSerial = 0;

 private:
  std::mutex mutex;
  bool open = true;
};

AdObject::~AdObject() { Destroy(); }

void AdObject::Create(AdKind kind, const std::string& unitId, Handler handler) {
  Destroy();
  platform_ = &AdsPlatform::Current();
  gate_ = std::make_shared<Gate>(*platform_, kind, std::move(handler));
  // An event raised inside this call is queued at the earliest, so the handle is stored below
  // before the handler can see it.
  handle_ = platform_->Create(kind, unitId, [gate = gate_](const AdEvent& event) { Gate::Receive(gate, event); });
  gate_->handle = handle_;
}

void AdObject::Load() {
  if (!exists()) return;
  gate_->loadPending = true;
  const unsigned serial = ++gate_->loadSerial;
  platform_->Load(handle_);
  RunAfterSeconds(kAdLoadTimeoutSeconds, [gate = gate_, serial] { gate->TimeOut(serial); });
}

// handle_ is set only while gate_ is, so testing it first guards the null gate. After a timeout
// handle_ is still set, but the closed gate makes this false.
bool AdObject::exists() const { return handle_ != 0 && gate_->IsOpen(); }

bool AdObject::IsLoaded() const { return exists() && platform_->IsLoaded(handle_); }

void AdObject::Show() {
  if (exists()) platform_->Show(handle_);
}

void AdObject::RegisterIconImage(const std::string& objectPath) {
  if (exists()) platform_->RegisterIconImage(handle_, objectPath);
}

void AdObject::Destroy() {
  if (!gate_) return;
  // Closed first, so that events the platform raises while destroying the ad are dropped.
  gate_->Close();
  platform_->Destroy(handle_);
  gate_.reset();
  handle_ = 0;
  platform_ = nullptr;
}

}  // namespace game
