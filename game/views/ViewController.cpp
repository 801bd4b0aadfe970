/*
 * Runs the life of views from a request by name to their destruction. An open goes from
 * StartOpen() through the asynchronous load, CreateView() and the transition to MakeFront(), and
 * EndOpen() then lets the next queued request start from Update(). Closing a close-up is a
 * separate path with its own pending list, so it can be followed while an open is under way. Each
 * created view is paired in heldLoads_ with one asset load, and each path that drops a view must
 * give that load back exactly once.
 */
#include "game/views/ViewController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Template.h"
#include "game/services/AddressableAssetLoader.h"
#include "game/services/SceneSingleton.h"
#include "game/views/BaseView.h"
#include "game/views/EffectView.h"
#include "game/views/SquareView.h"
#include "game/views/ViewInputBlocker.h"
#include "game/views/ViewPrefetcher.h"

namespace game {
namespace {

ViewTransitionType Resolve(ViewTransitionType type, ViewType kind) {
  // An explicit type wins. Default depends on the kind of view: Animation for a Square one, Effect
  // for the others.
  if (type != ViewTransitionType::Default) return type;
  return kind == ViewType::Square ? ViewTransitionType::Animation : ViewTransitionType::Effect;
}

}  // namespace

ViewController* ViewController::Instance() { return SceneSingleton<ViewController>::Get(); }

void ViewController::Awake() {
  // A controller that fails the claim gets no prefetcher, which is why prefetcher_ is tested
  // before each use.
  if (!SceneSingleton<ViewController>::Claim(*this)) return;
  prefetcher_ = std::make_shared<ViewPrefetcher>();
}

void ViewController::OpenView(const std::string& assetName, ViewTransitionType type) {
  if (opening_) {
    engine::log::Warning("ViewController: open of view \"" + assetName + "\" waits until view \"" + openingName_ +
                         "\" has opened");
    queued_.push_back({assetName, type});
    return;
  }
  StartOpen(assetName, type);
}

void ViewController::StartOpen(const std::string& assetName, ViewTransitionType type) {
  // Set before the hooks below run, so an OpenView() called from inside one is queued instead of
  // starting a second open.
  opening_ = true;
  loading_ = true;
  openingName_ = assetName;
  onWillOpen(assetName);
  onWillClose(CurrentView ? CurrentView->gameObject().name : std::string());
  BlockViewInput("OpenView");
  engine::Ref<ViewController> self = this;
  AddressableAssetLoader::LoadAsset<engine::Template>(
      assetName,
      [self, assetName, type](const std::shared_ptr<const engine::Template>& view) {
        // If the controller died while the load was running, no heldLoads_ entry will ever own the
        // load, so it is given back here.
        if (self)
          self->OnTemplateLoaded(assetName, type, view);
        else
          AddressableAssetLoader::ReleaseOne(assetName);
      },
      [self, assetName] {
        if (self) self->OnTemplateFailed(assetName);
      });
}

void ViewController::OnTemplateFailed(const std::string& assetName) {
  engine::log::Error("ViewController: view \"" + assetName + "\" could not be loaded; staying on " +
                     (CurrentView ? "view \"" + CurrentView->ViewName + "\"" : std::string("no view")));
  loading_ = false;
  UnblockViewInput("OpenView");
  EndOpen();
}

void ViewController::OnTemplateLoaded(const std::string& assetName, ViewTransitionType type,
                                      const std::shared_ptr<const engine::Template>& view) {
  // The input blocker covers only the load. Clearing loading_ along with it keeps OnDestroy() from
  // unblocking a second time, while opening_ stays set until the transition ends.
  loading_ = false;
  UnblockViewInput("OpenView");
  BaseView* created = view && view->root ? CreateView(assetName, *view) : nullptr;
  if (!created) {
    // CreateView() has already logged and released the load when it refuses a template, so only
    // the empty template, which never reached it, is released here.
    if (!view || !view->root) {
      engine::log::Error("ViewController: view \"" + assetName + "\" arrived empty");
      AddressableAssetLoader::ReleaseOne(assetName);
    }
    EndOpen();
    return;
  }
  // This reference reads as empty once the view is destroyed, which is how
  // AbandonDeadTransitions() notices an open that can no longer finish.
  openingView_ = created;
  engine::Ref<ViewController> self = this;
  engine::Ref<BaseView> opened = created;
  openFinish_ = ViewTransition::OpenTransition(*created, nullptr, Resolve(type, created->ViewType), [self, opened] {
    if (self && opened) self->FinishOpen(*opened);
  });
}

// The checks are made on the template itself, before anything is instantiated, so a refusal leaves
// no object behind in ViewContainer.
BaseView* ViewController::CreateView(const std::string& assetName, const engine::Template& view) {
  auto refuse = [&assetName](const std::string& why) {
    engine::log::Error("ViewController: view \"" + assetName + "\": " + why);
    AddressableAssetLoader::ReleaseOne(assetName);
    return nullptr;
  };
  if (!ViewContainer) return refuse("the ViewController has no ViewContainer");
  const auto* base = view.root->GetComponent<BaseView>();
  if (!base) return refuse("its template has no BaseView on its root object");
  // MakeFront() casts to SquareView on the strength of ViewType alone, so a template whose kind
  // and class disagree must be stopped here.
  if (base->ViewType == ViewType::Square && !dynamic_cast<const SquareView*>(base))
    return refuse("its template is of kind Square but has no SquareView");
  engine::GameObject* object = engine::Instantiate(*view.root, ViewContainer.get());
  auto* created = object->GetComponent<BaseView>();
  created->ViewName = assetName;
  heldLoads_.push_back({created, assetName});
  object->SetActive(false);
  return created;
}

void ViewController::FinishOpen(BaseView& view) {
  // A hook that throws ends this completion, not the view stack: the next open may start.
  try {
    MakeFront(view);
  } catch (...) {
    EndOpen();
    throw;
  }
  EndOpen();
}

BaseView* ViewController::FrontView() const {
  if (CurrentView) return CurrentView.get();
  for (auto open = OpenViews.rbegin(); open != OpenViews.rend(); ++open)
    if (*open) return open->get();
  return nullptr;
}

// Opening close-up B over A sets B's PreviousView to A and leaves OpenViews as A, B. Opening a
// Default view C after that destroys B, then A, and leaves only C; onDidClose fires once, with B's
// name.
void ViewController::MakeFront(BaseView& view) {
  if (BaseView* current = FrontView()) {
    if (view.ViewType == ViewType::Square) {
      static_cast<SquareView&>(view).PreviousView = current;
      current->Backward();
    } else {
      // Copied because the name is still needed after the view has been destroyed.
      const std::string closed = current->ViewName;
      DestroyView(*current);
      DestroyOpenViews(view);
      onDidClose(closed);
    }
  }
  view.Forward();
  CurrentView = &view;
  OpenViews.push_back(&view);
  onDidOpen(view.ViewName);
  if (prefetcher_) prefetcher_->Follow(view);
}

void ViewController::EndOpen() {
  opening_ = false;
  openingName_.clear();
  openingView_ = nullptr;
  openFinish_.reset();
}

// A close needs a live PreviousView and must not already be running; otherwise it returns before
// any hook is called or input is blocked.
void ViewController::CloseSquareView(SquareView& view) {
  if (!view.PreviousView) {
    engine::log::Error("ViewController: close-up \"" + view.ViewName + "\" has no previous view to go back to; it stays open");
    return;
  }
  if (IsClosing(view)) {
    engine::log::Warning("ViewController: close-up \"" + view.ViewName + "\" is already closing");
    return;
  }
  onWillClose(view.gameObject().name);
  BlockViewInput("CloseSquareView");
  // The previous view becomes current as the close starts, but its Forward() and onDidClose wait
  // until the close has finished.
  CurrentView = view.PreviousView;
  engine::Ref<ViewController> self = this;
  engine::Ref<SquareView> closing = &view;
  const std::string name = view.ViewName;
  // The unblocking is kept apart from the completion and captures nothing, so it does not depend
  // on the controller or the view being alive.
  auto finish = std::make_shared<TransitionFinish>(
      [self, closing, name] {
        if (!self) return;
        if (closing) {
          self->DestroyView(*closing);
        } else {
          // A close-up that is already gone cannot be looked up by address, so all dead entries
          // and their loads are swept instead.
          std::erase_if(self->OpenViews, [](const engine::Ref<BaseView>& open) { return !open; });
          self->ReleaseDeadLoads();
        }
        if (self->CurrentView) self->CurrentView->Forward();
        self->onDidClose(name);
        if (self->prefetcher_ && self->CurrentView) self->prefetcher_->Follow(*self->CurrentView);
      },
      [] { UnblockViewInput("CloseSquareView"); });
  // Recorded before the transition starts, so a repeated close is recognised at once. The shared
  // finish can be reached from here by Update() and OnDestroy() as well as by the transition's own
  // callback.
  closes_.push_back({closing, finish});
  ViewTransition::CloseTransition(view, ViewTransitionType::Animation, [finish] { finish->Run(); });
}

bool ViewController::IsClosing(const SquareView& view) const {
  return std::any_of(closes_.begin(), closes_.end(), [&view](const PendingClose& close) {
    // Finished closes stay in the list until the next Update(), so an entry alone does not mean
    // that the view is still closing.
    return close.view.get() == &view && !close.finish->IsDone();
  });
}

void ViewController::BackView() {
  if (CurrentView) CurrentView->Back();
}

void ViewController::DestroyView(BaseView& view) {
  std::erase_if(OpenViews, [&view](const engine::Ref<BaseView>& open) { return !open || open.get() == &view; });
  engine::Destroy(&view.gameObject());
  ReleaseLoad(view);
}

void ViewController::ReleaseLoad(const BaseView& view) {
  auto held = std::find_if(heldLoads_.begin(), heldLoads_.end(), [&view](const HeldLoad& load) { return load.view.get() == &view; });
  // There is no match for a view this controller did not create, or for one whose reference
  // already reads as empty; ReleaseDeadLoads() gives back the load of the latter.
  if (held == heldLoads_.end()) return;
  AddressableAssetLoader::ReleaseOne(held->name);
  heldLoads_.erase(held);
}

void ViewController::ReleaseDeadLoads() {
  // The predicate also does the release. It is applied once to each entry, and the entries it
  // releases are the ones removed, so no load is given back twice.
  std::erase_if(heldLoads_, [](const HeldLoad& load) {
    if (load.view) return false;
    AddressableAssetLoader::ReleaseOne(load.name);
    return true;
  });
}

void ViewController::DestroyOpenViews(const BaseView& ignoreView) {
  std::vector<engine::Ref<BaseView>> kept;
  for (const engine::Ref<BaseView>& open : OpenViews) {
    // The load of a dead entry is not lost: its heldLoads_ record remains for ReleaseDeadLoads().
    if (!open) continue;
    if (open.get() == &ignoreView) {
      kept.push_back(open);
      continue;
    }
    engine::Destroy(&open->gameObject());
    ReleaseLoad(*open);
  }
  OpenViews = std::move(kept);
}

void ViewController::Update() {
  // Must come before the queue check: abandoning a dead open clears opening_, which lets a queued
  // open start in this same frame.
  AbandonDeadTransitions();
  ReleaseDeadLoads();
  if (!opening_ && !queued_.empty()) {
    QueuedOpen next = queued_.front();
    // Removed before StartOpen(), whose hooks may add new requests to the queue.
    queued_.pop_front();
    StartOpen(next.assetName, next.type);
  }
}

void ViewController::AbandonDeadTransitions() {
  if (openFinish_ && !openFinish_->IsDone() && !openingView_) {
    engine::log::Warning("ViewController: view \"" + openingName_ + "\" was destroyed during its open transition");
    openFinish_->Abandon();
    EndOpen();
  }
  std::erase_if(closes_, [](const PendingClose& close) {
    if (close.finish->IsDone()) return true;
    if (close.view) return false;
    engine::log::Warning("ViewController: a close-up was destroyed during its close transition");
    // A dead open is abandoned, but a dead close is still run: its completion has to bring the
    // previous view forward and report onDidClose.
    close.finish->Run();
    return true;
  });
}

void ViewController::OnDestroy() {
  // The views go with the scene (often before this); the loads they hold go with the controller.
  for (const HeldLoad& load : heldLoads_) AddressableAssetLoader::ReleaseOne(load.name);
  heldLoads_.clear();
  // The load still running needs no release here, because its callback finds the controller gone
  // and gives it back.
  if (loading_) UnblockViewInput("OpenView");
  if (openFinish_) openFinish_->Abandon();
  for (const PendingClose& close : closes_) close.finish->Abandon();
  closes_.clear();
  if (prefetcher_) prefetcher_->ReleaseAll();
}

void RegisterViewControllerTypes() {
  engine::RegisterComponent<ViewController>("ViewController", [](auto& t) {
    t.Field("ViewContainer", &ViewController::ViewContainer);
    t.Field("EffectView", &ViewController::EffectView);
    t.Method("BackView", &ViewController::BackView);
  });
}

}  // namespace game
