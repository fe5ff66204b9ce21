#pragma once

#include <any>
#include <memory>
#include <vector>

#include "GamePlay/TextConnected.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

class Node;
class WordsTable;

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// Turns the pointer into words. Every frame it follows the primary touch, else the left mouse
// button: a press over a letter node starts a drag, every further node the pointer reaches
// joins the word, a line segment runs from node to node with a live one following the
// pointer, and the strip shows the letters. On release the word goes to the table; the
// answer comes back as events, and the strip plays the found or the missed feedback before
// everything resets for the next word.
class LineController : public engine::Component {
 public:
  // The letters of the current attempt, in order.
  std::vector<char16_t> collectedChars;
  // The strip of connected letters.
  engine::Ref<TextConnected> textConnected;
  // While set, the per-frame drag step does nothing.
  bool isBlocked = false;
  // Receives the submitted word.
  engine::Ref<WordsTable> words;
  // Holds the strip on screen: shown when a letter is added, hidden by the reset.
  engine::Ref<engine::GameObject> textConnectedObj;

  // Event MoveWordToTable: the found row's letter containers, in letter order.
  void OnMoveWordToTable(const std::any& data);

  // The material of the segments; each new segment gets a fresh one when none is set.
  void SetLineMaterial(std::shared_ptr<engine::Material> material) {
    lineMaterial = std::move(material);
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  static constexpr int CORNER_VERTICES = 8;

  // Where the pointer is this frame.
  struct Pointer {
    bool pressed = false;
    engine::Vector2 world;
  };

  [[nodiscard]] static Pointer ReadPointer();
  // The node hit area under the world point, or nullptr.
  [[nodiscard]] static engine::CircleCollider2D* HitTest(engine::Vector2 world);
  void StartDrag(engine::CircleCollider2D& hit);
  void Drag(const Pointer& pointer);
  void Release();

  void OnBlockInput(const std::any& obj);
  void OnCheckWordCompleted(const std::any& isCorrect);
  void AddNodeChar(engine::GameObject& nodeObj);
  void CreateNewLine();
  void ResetCollection();

  void PlayFoundFeedback(engine::RectTransform& strip, engine::CanvasGroup& group);
  void PlayMissedFeedback(engine::RectTransform& strip);
  // Resets the attempt half a second after the feedback, whatever the time scale.
  void ResetAfterFeedback();
  // Ends the feedback of an answer still showing, as if it had run its course.
  void FinishPendingAnswer();

  bool isDragging = false;
  engine::Vector3 startPosition;
  engine::Ref<engine::LineRenderer> currentLine;
  engine::Ref<engine::CircleCollider2D> startCollider;
  std::vector<engine::Ref<engine::LineRenderer>> lines;
  std::shared_ptr<engine::Material> lineMaterial;
  // Editor settings of the segments that nothing reads.
  std::vector<engine::Vector2> smoothCurve;
  std::vector<engine::Color> lineColor;
  std::vector<engine::Ref<Node>> visitedNodes;

  // The answer whose feedback runs until the reset, and where the strip rests meanwhile.
  bool answerPending_ = false;
  engine::TweenSequence feedback_;
  engine::Tween delayedReset_;
  engine::Vector3 stripRestPosition_;
  engine::Vector3 stripRestScale_ = engine::Vector3::One();
};
