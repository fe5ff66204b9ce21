/*
 * Turns a drag across the wheel into a word and plays the feedback for it. While the pointer is
 * held, each new node hit adds a letter and pins a line segment; letting go passes the word to the
 * table, and the verdict arrives through the CheckWordCompleted event. Lines, visited nodes,
 * letters and strip labels outlive the release and are cleared together by ResetCollection, which
 * runs after the feedback or earlier if a new press cuts it short. The isBlocked flag stops all
 * input handling in between.
 */
#include "LineController.h"

#include <algorithm>
#include <string>

#include "Common/EventDispatcher.h"
#include "Common/VibrateController.h"
#include "Node.h"
#include "WordsTable.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Shader.h"
#include "platform/tween/ShakeOptions.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kLineWidth = 0.2f;
constexpr int kSortingOrder = 1;
constexpr int kBlendSourceAlpha = 5;
constexpr int kBlendOneMinusSourceAlpha = 10;

constexpr float kFlightSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kResetDelaySeconds = 0.5f;
constexpr float kMissVibrationSeconds = 0.5f;
constexpr int kMissVibrationAmplitude = 50;

}  // namespace

void LineController::OnStart() {
  EventDispatcher::RegisterListener(EventID::CheckWordCompleted,
                                    engine::Bind(this, &LineController::OnCheckWordCompleted));
  EventDispatcher::RegisterListener(EventID::MoveWordToTable,
                                    engine::Bind(this, &LineController::OnMoveWordToTable));
  EventDispatcher::RegisterListener(EventID::BlockInput,
                                    engine::Bind(this, &LineController::OnBlockInput));
}

// Each removal passes a binding of the same object and method as in OnStart, so a listener added
// there needs its counterpart here; otherwise the dispatcher would keep a handler for a destroyed
// object.
void LineController::OnDestroy() {
  EventDispatcher::RemoveListener(EventID::CheckWordCompleted,
                                  engine::Bind(this, &LineController::OnCheckWordCompleted));
  EventDispatcher::RemoveListener(EventID::MoveWordToTable,
                                  engine::Bind(this, &LineController::OnMoveWordToTable));
  EventDispatcher::RemoveListener(EventID::BlockInput,
                                  engine::Bind(this, &LineController::OnBlockInput));
}

// --- the drag step ---------------------------------------------------------------------------

void LineController::OnUpdate() {
  if (isBlocked) {
    return;
  }
  const Pointer pointer = ReadPointer();
  if (pointer.pressed && !isDragging) {
    // A new press ends what is left of the last answer's feedback, so that no drag ever
    // meets the reset that feedback would have run.
    FinishPendingAnswer();
    // A press beside the nodes starts nothing and leaves isDragging false, so the test repeats on
    // every update and a held pointer can still begin a drag by sliding onto a node.
    if (engine::CircleCollider2D* hit = HitTest(pointer.world)) {
      StartDrag(*hit);
    }
  } else if (pointer.pressed) {
    Drag(pointer);
  } else if (isDragging) {
    Release();
  }
}

LineController::Pointer LineController::ReadPointer() {
  Pointer pointer;
  engine::Vector2 screen;
  // A finger on the screen says there is a touch screen, whatever the system reports.
  if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).pressed()) {
    pointer.pressed = true;
    screen = engine::Input::GetTouch(0).position;
  } else if (engine::Input::GetMouseButton(0)) {
    pointer.pressed = true;
    screen = engine::Input::mousePosition();
  }
  // Without a press this converts a default screen point, so the world position means something
  // only when `pressed` is set; OnUpdate uses it only then.
  const engine::Vector3 world = engine::Ref<engine::Camera>(engine::Camera::main())
                                    ->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  pointer.world = {world.x, world.y};
  return pointer;
}

// The cast gives null both when nothing lies under the point and when the collider there is not a
// circle, so other shapes never count as nodes.
engine::CircleCollider2D* LineController::HitTest(engine::Vector2 world) {
  return dynamic_cast<engine::CircleCollider2D*>(engine::Physics2D::OverlapPoint(world));
}

void LineController::StartDrag(engine::CircleCollider2D& hit) {
  isDragging = true;
  startCollider = hit;
  // Must be set before CreateNewLine, which puts both ends of the new segment here.
  startPosition = hit.transform().position();
  AddNodeChar(hit.gameObject());
  CreateNewLine();
}

void LineController::Drag(const Pointer& pointer) {
  engine::CircleCollider2D* hit = HitTest(pointer.world);
  // The collider the current segment starts from is ignored, so resting on it does not pin the
  // segment to its own start.
  if (hit != nullptr && engine::Ref<engine::CircleCollider2D>(hit) != startCollider) {
    const engine::Vector3 node = hit->transform().position();
    // Moving from A to B fixes the free end of the segment on B; B then becomes the start of a
    // fresh segment that follows the pointer.
    currentLine->SetPosition(1, node);
    startPosition = node;
    startCollider = *hit;
    AddNodeChar(hit->gameObject());
    CreateNewLine();
    return;
  }
  currentLine->SetPosition(1, {pointer.world.x, pointer.world.y, 0.0f});
}

void LineController::Release() {
  isDragging = false;
  // The newest segment still hangs on the pointer and joins no second node, so it goes at once.
  // After A, B and C there are three segments; A-B and B-C stay visible until the reset.
  // CreateNewLine makes currentLine the last entry of `lines`, so pop_back drops the same one.
  engine::Object::Destroy(currentLine->gameObject());
  lines.pop_back();
  const std::u16string word(collectedChars.begin(), collectedChars.end());
  const std::string formedWord = engine::Text::ToUtf8(word);
  engine::Log::Info("last word: " + formedWord);
  words->CheckAllLines(formedWord);
}

void LineController::AddNodeChar(engine::GameObject& nodeObj) {
  Node* node = nodeObj.GetComponent<Node>();
  if (node == nullptr) {
    return;
  }
  auto* collider = nodeObj.GetComponent<engine::CircleCollider2D>();
  node->SetHighLight();
  // A node gives its letter at most once per word; a repeat visit only renews the highlight.
  if (std::ranges::find(visitedNodes, engine::Ref<Node>(node)) != visitedNodes.end()) {
    return;
  }
  collectedChars.push_back(node->NodeChar);
  visitedNodes.emplace_back(node);
  if (textConnected) {
    textConnected->AddTxt(engine::Text::ToUtf8(std::u16string(1, node->NodeChar)));
    textConnectedObj->SetActive(true);
  }
  if (collider != nullptr) {
    // Takes the node out of later hit tests, so the drag passes over letters already used.
    // ResetCollection switches the collider on again.
    collider->SetEnabled(false);
  }
}

void LineController::CreateNewLine() {
  engine::GameObject& object = engine::GameObject::Create("Line");
  auto& line = object.AddComponent<engine::LineRenderer>();
  currentLine = line;
  lines.emplace_back(line);
  // Without an assigned material, each segment gets a new one made from the built-in sprite
  // shader.
  line.SetSharedMaterial(
      lineMaterial ? lineMaterial
                   : std::make_shared<engine::Material>(engine::Shader::Find("Sprites/Default")));
  line.SetStartWidth(kLineWidth);
  line.SetEndWidth(kLineWidth);
  line.SetNumCapVertices(CORNER_VERTICES);
  line.SetNumCornerVertices(CORNER_VERTICES);
  line.SetPositionCount(2);
  line.SetUseWorldSpace(true);
  line.SetSortingOrder(kSortingOrder);
  // The segment's own copy: the shared material stays as the scene set it.
  engine::Material& material = line.material();
  material.SetInt("_SrcBlend", kBlendSourceAlpha);
  material.SetInt("_DstBlend", kBlendOneMinusSourceAlpha);
  material.SetInt("_ZWrite", 0);
  material.EnableKeyword("_ALPHABLEND_ON");
  // Both ends start at the same point, so the segment has no length until the next drag step moves
  // its second end.
  line.SetPosition(0, startPosition);
  line.SetPosition(1, startPosition);
}

// --- the answer ------------------------------------------------------------------------------

void LineController::OnBlockInput(const std::any& obj) {
  // This form of the cast throws std::bad_any_cast when the event carries anything but a bool.
  isBlocked = std::any_cast<bool>(obj);
}

void LineController::OnMoveWordToTable(const std::any& data) {
  engine::Log::Info("OnMoveWordToTable");
  // The pointer form of the cast yields null for a wrong payload instead of throwing, which lets
  // the handler log it and return.
  const auto* targets = std::any_cast<std::vector<engine::Ref<engine::Transform>>>(&data);
  if (targets == nullptr) {
    engine::Log::Info("On MoveWordToTable: invalid data");
    return;
  }
  if (textConnected) {
    // The target list is copied into the routine, so it does not depend on the event's data during
    // the wait.
    StartRoutine(textConnected->MoveToTable(*targets, kFlightSeconds));
  }
}

void LineController::OnCheckWordCompleted(const std::any& isCorrect) {
  const bool found = std::any_cast<bool>(isCorrect);
  auto* strip =
      textConnected ? dynamic_cast<engine::RectTransform*>(&textConnected->transform()) : nullptr;
  // With no strip to animate there is no feedback to wait for, so the board is reset immediately.
  if (strip == nullptr) {
    ResetCollection();
    return;
  }
  engine::GameObject& stripObject = strip->gameObject();
  auto* group = stripObject.GetComponent<engine::CanvasGroup>();
  if (group == nullptr) {
    group = &stripObject.AddComponent<engine::CanvasGroup>();
  }
  group->alpha = 1.0f;
  group->blocksRaycasts = true;

  answerPending_ = true;
  // Recorded before any tween moves the strip, so that FinishPendingAnswer can undo a shake or
  // pulse stopped halfway.
  stripRestPosition_ = strip->localPosition();
  stripRestScale_ = strip->localScale();
  if (found) {
    PlayFoundFeedback(*strip, *group);
  } else {
    PlayMissedFeedback(*strip);
  }
}

void LineController::PlayFoundFeedback(engine::RectTransform& strip, engine::CanvasGroup& group) {
  // A new press must not cut this feedback short, so input stays closed until ResetCollection
  // opens it. The strip swells to 1.2, returns to 1 and fades out; the reset restores its alpha.
  isBlocked = true;
  feedback_ = engine::Tween::Sequence()
                  .Append(engine::Tween::Scale(strip, kPulseScale, kPulseSeconds))
                  .Append(engine::Tween::Scale(strip, 1.0f, kPulseSeconds))
                  .Append(engine::Tween::Fade(group, 0.0f, kFadeSeconds))
                  .SetLink(strip.gameObject())
                  .OnComplete(engine::Bind(this, &LineController::ResetAfterFeedback));
}

// Leaves isBlocked alone, so the player can press again during the shake; that press goes through
// FinishPendingAnswer.
void LineController::PlayMissedFeedback(engine::RectTransform& strip) {
  engine::Ref<VibrateController>(VibrateController::Instance())
      ->VibrateForSeconds(kMissVibrationSeconds, kMissVibrationAmplitude);
  engine::ShakeOptions shake;
  shake.strength = 0.5f;
  shake.vibrato = 30;
  shake.randomness = 90.0f;
  shake.snapping = false;
  shake.fadeOut = true;
  shake.fullRandomness = true;
  feedback_ = engine::Tween::Sequence()
                  .Append(engine::Tween::Shake(strip, kShakeSeconds, shake))
                  .SetLink(strip.gameObject())
                  .OnComplete(engine::Bind(this, &LineController::ResetAfterFeedback));
}

// Adds a pause before clearing. A found word resets after 0.3 + 0.3 + 0.3 + 0.5 = 1.4 s, a missed
// one after 0.5 + 0.5 = 1.0 s. answerPending_ stays true during the pause, so a press in that time
// still finishes the answer properly.
void LineController::ResetAfterFeedback() {
  delayedReset_ =
      engine::Tween::After(kResetDelaySeconds, engine::Bind(this, &LineController::ResetCollection))
          .IgnoreTimeScale()
          .SetLink(textConnected->gameObject());
}

void LineController::FinishPendingAnswer() {
  if (!answerPending_) {
    return;
  }
  // Both are stopped because the answer may be in either stage, the animation or the pause after
  // it; a surviving one would later clear the letters of the next drag.
  feedback_.Kill();
  delayedReset_.Kill();
  if (textConnected) {
    engine::Transform& strip = textConnected->transform();
    // A stopped shake or pulse leaves the strip off its place or size, and the next answer would
    // record that as its rest state.
    strip.SetLocalPosition(stripRestPosition_);
    strip.SetLocalScale(stripRestScale_);
  }
  ResetCollection();
}

void LineController::ResetCollection() {
  if (textConnected) {
    if (auto* group = textConnected->gameObject().GetComponent<engine::CanvasGroup>()) {
      // The fade is stopped first, or it would go on lowering the alpha set on the next line.
      engine::Tween::KillTweensOf(*group);
      group->alpha = 1.0f;
      group->blocksRaycasts = true;
    }
  }
  for (const engine::Ref<Node>& node : visitedNodes) {
    // Rebuilding the wheel destroys its nodes, so a visited node may no longer exist by now.
    if (!node) {
      continue;
    }
    if (auto* collider = node->gameObject().GetComponent<engine::CircleCollider2D>()) {
      collider->SetEnabled(true);
    }
    node->RemoveHighLight();
  }
  for (const engine::Ref<engine::LineRenderer>& line : lines) {
    if (line) {
      engine::Object::Destroy(line->gameObject());
    }
  }
  lines.clear();
  if (textConnected) {
    textConnected->ClearAll();
  }
  collectedChars.clear();
  visitedNodes.clear();
  // The flag is shared by the found feedback and the BlockInput event, so this opens input
  // whichever of them closed it.
  isBlocked = false;
  answerPending_ = false;
  textConnectedObj->SetActive(false);
}
