#include "WordsLine.h"

#include "platform/core/GameObject.h"

std::vector<engine::Ref<engine::Transform>> WordsLine::GetContainers() const {
  std::vector<engine::Ref<engine::Transform>> containers;
  for (const engine::Ref<WordElement>& element : elements) {
    if (element) {
      containers.push_back(element->containerText);
    }
  }
  return containers;
}

void WordsLine::TurnOffAllElements() {
  for (const engine::Ref<WordElement>& element : elements) {
    if (element) {
      element->gameObject().SetActive(false);
    }
  }
}
