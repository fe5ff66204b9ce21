#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"

// The strip of connected letters above the wheel: one label per node the drag has visited,
// in visiting order. When the spelled word fills a new row, copies of its labels fly from
// their places in the strip into the row's letter cells and stay there. The drag input adds
// the letters, clears them when its feedback ends and starts the flight; the strip does
// nothing on its own.
class TextConnected : public engine::Component {
 public:
  // One strip letter, a UI text label; also the template of the flying copies.
  engine::Template<engine::Label> textPrefab;
  // The strip's letters, in the order they were added.
  std::vector<engine::Ref<engine::Label>> texts;
  // The parent of the strip's letters; the flying copies are made under its own parent.
  engine::Ref<engine::Transform> containerTexts;

  // Appends a label showing `text` under containerTexts, placed as its template places it.
  void AddTxt(const std::string& text);
  // Destroys every label at the end of the frame; the list is empty at once.
  void ClearAll();
  // The world x and y of the label at `index`, which must lie within the strip.
  [[nodiscard]] engine::Vector2 GetPositionTextIndex(int index) const;
  // The flight into a row: 0.5 s after it is started, copies of the first letters fly over
  // `duration` seconds into `targets`, letter i into target i. Start it as a timed routine;
  // it ends early if the strip is destroyed while it waits.
  engine::Routine MoveToTable(std::vector<engine::Ref<engine::Transform>> targets, float duration);

 private:
  // Makes the copy of strip letter `index`, moves it under `target` where it stands and
  // starts its flight to the target's centre.
  void FlyLetter(const engine::Label& letter, engine::Transform& target, float duration) const;
};
