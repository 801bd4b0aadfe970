#include "game/scene_events/props/Tv.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scene_events/EventDoneNotifier.h"

namespace game {
namespace {

constexpr float kPictureSeconds = 2.0f;

}  // namespace

IEventDoneNotifier* Tv::Point() const { return dynamic_cast<IEventDoneNotifier*>(TvEvent.get()); }

bool Tv::IsPointDone() const {
  const IEventDoneNotifier* point = Point();
  return point && point->IsDone();
}

void Tv::Awake() {
  ReportUnsetEntries(*this, "TvScenes", TvScenes);
  if (!TvEvent)
    engine::log::Error(DescribeComponent(*this) + ": TvEvent is not set; the screen only starts from StartTvEvent");
  else if (!Point())
    engine::log::Error(DescribeComponent(*this) + ": TvEvent (" + DescribeComponent(*TvEvent) +
                       ") is not an event point; the screen only starts from StartTvEvent");
}

void Tv::OnEnable() {
  if (IsPointDone()) StartTvEvent();
}

void Tv::Start() {
  if (IsPointDone()) return;
  TurnOffTv();
  IEventDoneNotifier* point = Point();
  if (!point) return;
  runtime_.value.point = TvEvent;
  runtime_.value.onDone = point->AddDoneListener([this] { StartTvEvent(); });
}

void Tv::OnDisable() {
  StopRoutine(runtime_.value.cycling);
  runtime_.value.cycling = {};
  TurnOffTv();
}

void Tv::OnDestroy() {
  // The point may outlive the television: take the listener back.
  if (auto* point = dynamic_cast<IEventDoneNotifier*>(runtime_.value.point.get()))
    point->RemoveDoneListener(runtime_.value.onDone);
  runtime_.value.point = nullptr;
}

void Tv::StartTvEvent() {
  if (!IsActiveAndEnabled() || TvScenes.empty() || runtime_.value.cycling.IsRunning()) return;
  if (currentScene < 0 || static_cast<size_t>(currentScene) >= TvScenes.size()) {
    engine::log::Error(DescribeComponent(*this) + ": currentScene " + std::to_string(currentScene) +
                       " is not a picture of TvScenes; starting from 0");
    currentScene = 0;
  }
  runtime_.value.cycling = StartRoutine(AutoChange());
}

void Tv::TurnOffTv() { SetActiveAll(TvScenes, false); }

engine::Routine Tv::AutoChange() {
  for (;;) {
    for (size_t i = 0; i < TvScenes.size(); ++i)
      if (TvScenes[i]) TvScenes[i]->SetActive(static_cast<std::int32_t>(i) == currentScene);
    currentScene = (currentScene + 1) % static_cast<std::int32_t>(TvScenes.size());
    co_await engine::WaitSeconds(kPictureSeconds);
  }
}

void RegisterTvTypes() {
  engine::RegisterComponent<Tv>("Tv", [](auto& t) {
    t.Field("TvEvent", &Tv::TvEvent);
    t.Field("TvScenes", &Tv::TvScenes);
    t.Field("currentScene", &Tv::currentScene);
    t.Method("StartTvEvent", &Tv::StartTvEvent);
  });
}

}  // namespace game
