/*
 * Sets the hint text before showing the box, so no old hint appears.
 */
#include "GamePlay/HintBox.h"

#include "platform/core/GameObject.h"

void HintBox::ShowHint(const std::optional<std::string>& hint) {
  hintText->text = hint.value_or("");
  gameObject().SetActive(true);
}

void HintBox::TurnOffHint() {
  gameObject().SetActive(false);
}
