/*
 * Shows the pictures of TvScenes in turn while the component is enabled and its point is done.
 * OnEnable starts the cycle for a point already done; otherwise Start listens for onDone. Both
 * lead to StartTvEvent, which allows one running routine at a time, and OnDisable stops that
 * routine and hides the pictures.
 */
#include "game/scene_events/props/Tv.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Registration.h"
#include "game/scene_events/ComponentDescription.h"
#include "game/scene_events/EventPoint.h"

namespace game {
namespace {

constexpr float kPictureSeconds = 2.0f;

}  // namespace

bool Tv::IsPointDone() const { return TvEvent && TvEvent->IsDone(); }

void Tv::Awake() {
  ReportUnsetEntries(*this, "TvScenes", TvScenes);
  if (!TvEvent)
    engine::log::Error(DescribeComponent(*this) + ": TvEvent is not set; the screen only starts from StartTvEvent");
}

void Tv::OnEnable() {
  if (IsPointDone()) StartTvEvent();
}

void Tv::Start() {
  // OnEnable handles a point that is already done; going on would hide the picture it has just
  // shown.
  if (IsPointDone()) return;
  TurnOffTv();
  if (!TvEvent) return;
  // The point is remembered apart from the public TvEvent, so OnDestroy removes the listener from
  // the very point it was added to.
  runtime_.value.point = TvEvent;
  runtime_.value.onDone = TvEvent->onDone.AddListener([this] { StartTvEvent(); });
}

void Tv::OnDisable() {
  StopRoutine(runtime_.value.cycling);
  runtime_.value.cycling = {};
  TurnOffTv();
}

void Tv::OnDestroy() {
  // The point may outlive the television: take the listener back.
  if (EventPoint* point = runtime_.value.point.get()) point->onDone.RemoveListener(runtime_.value.onDone);
  runtime_.value.point = nullptr;
}

void Tv::StartTvEvent() {
  // The empty test also protects AutoChange, whose modulo would otherwise divide by zero.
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
    // Advanced before the wait, so currentScene names the next picture. With three pictures the
    // order is 0, 1, 2, 0, and a television disabled during picture 1 resumes with picture 2.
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
