/*
 * Keeps the row of letter labels and sends copies of them into table cells. The originals stay in
 * the strip until ClearAll, so a flight needs the strip to be still filled when its initial wait
 * ends. Each copy is a separate label that the strip does not record, which is why clearing the
 * strip leaves landed letters in place.
 */
#include "GamePlay/TextConnected.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MissingReferenceError.h"
#include "platform/core/Text.h"
#include "platform/core/TypeName.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kFlightDelaySeconds = 0.5f;
constexpr float kFlyingFontSize = 60.0f;

}  // namespace

void TextConnected::AddTxt(const std::string& text) {
  engine::Label& label = Instantiate(textPrefab, &containerTexts.Require());
  label.text = text;
  texts.emplace_back(label);
}

void TextConnected::ClearAll() {
  for (const engine::Ref<engine::Label>& text : texts) {
    // A label may already be gone along with its parent, which leaves an empty reference in the
    // list.
    if (text) {
      engine::Object::Destroy(text->gameObject());
    }
  }
  texts.clear();
}

engine::Vector2 TextConnected::GetPositionTextIndex(int index) const {
  // The checked access throws std::out_of_range for a bad index; a negative one becomes a huge
  // size_t and throws too.
  const engine::Vector3 position = texts.at(static_cast<size_t>(index))->transform().position();
  return {position.x, position.y};
}

engine::Routine TextConnected::MoveToTable(std::vector<engine::Ref<engine::Transform>> targets,
                                           float duration) {
  // The routine runs on the drag input's object, which may outlive the strip.
  const engine::Ref<TextConnected> self(this);
  co_await engine::WaitForSeconds{kFlightDelaySeconds};
  // The references are tested after the wait because the scene can change during it.
  if (!self || !containerTexts || !textPrefab) {
    co_return;
  }
  // The shorter list decides: 5 letters and 4 targets start 4 flights, and a strip cleared during
  // the wait starts none.
  const size_t count = std::min(texts.size(), targets.size());
  for (size_t i = 0; i < count; ++i) {
    if (!texts[i] || !targets[i]) {
      continue;
    }
    FlyLetter(*texts[i], *targets[i], duration);
  }
}

void TextConnected::FlyLetter(const engine::Label& letter, engine::Transform& target,
                              float duration) const {
  engine::Label& label = Instantiate(textPrefab, letter.transform().position(),
                                     engine::Vector3{0.0f, 0.0f, 0.0f}, containerTexts->parent());
  engine::GameObject& copy = label.gameObject();
  label.text = letter.text;
  engine::Log::Info("before tmp pos: " + engine::Text::Of(copy.transform().position()));
  // Taken before the new parent is set: SetParent with false keeps the local values, so the label
  // would jump with its new parent. SetPosition below puts the world x and y back.
  const engine::Vector3 p = copy.transform().position();
  copy.transform().SetParent(&target, false);
  engine::RectTransform& rect = label.rectTransform();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetPosition({p.x, p.y, 0.0f});
  engine::Log::Info("after tmp pos: " + engine::Text::Of(copy.transform().position()));
  label.fontSize = kFlyingFontSize;
  // With anchors and pivot centred, local zero is the middle of the target.
  engine::Tween::LocalMove(rect, {0.0f, 0.0f, 0.0f}, duration)
      .SetEase(engine::Ease::QuadOut)
      .SetSnapping(false)
      .OnComplete([] {});
}
