#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"

// The shared record of lifecycle steps, as "Name.Step" lines. Held by pointer so that the
// probes may still write to it while the engine tears the scene down after a test.
using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal MakeJournal() {
  return std::make_shared<std::vector<std::string>>();
}

// A component that writes each of its lifecycle steps into a journal, named after its object
// ("Box.Create", "Box.Update"), and runs an optional hook after writing the line; a hook may
// throw to stand for a failing step.
class LifecycleProbe : public engine::Component {
 public:
  using Hook = std::function<void(LifecycleProbe&)>;

  explicit LifecycleProbe(Journal journal) : journal_(std::move(journal)) {}

  // Runs `hook` every time the step named `step` ("Create", "Update"...) runs.
  LifecycleProbe& On(const std::string& step, Hook hook) {
    hooks_[step] = std::move(hook);
    return *this;
  }

  // Writes a free line, for marking places between steps.
  void Note(const std::string& line) { journal_->push_back(line); }

 protected:
  void OnCreate() override { Record("Create"); }
  void OnShow() override { Record("Show"); }
  void OnStart() override { Record("Start"); }
  void OnUpdate() override { Record("Update"); }
  void OnHide() override { Record("Hide"); }
  void OnDestroy() override { Record("Destroy"); }
  void OnFocus(bool hasFocus) override { Record("Focus(" + engine::Text::Of(hasFocus) + ")"); }

 private:
  void Record(const std::string& step) {
    journal_->push_back(name() + "." + step);
    auto it = hooks_.find(step.substr(0, step.find('(')));
    if (it != hooks_.end() && it->second) {
      Hook hook = it->second;  // the hook may replace itself
      hook(*this);
    }
  }

  Journal journal_;
  std::map<std::string, Hook> hooks_;
};

// Creates an object called `name` (under `parent`, or at the root) carrying a probe.
inline LifecycleProbe& AddProbe(const Journal& journal, const std::string& name,
                                engine::Transform* parent = nullptr) {
  return engine::GameObject::Create(name, parent).AddComponent<LifecycleProbe>(journal);
}
