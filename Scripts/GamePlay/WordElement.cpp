#include "GamePlay/WordElement.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/render/SpriteRenderer.h"

void WordElement::SetLetter(char16_t word) {
  wordText->text = engine::Text::ToUtf8(std::u16string(1, word));
}

engine::Routine WordElement::HighLight() {
  co_await engine::WaitForSeconds{1.0f};
  ShowRevealedPicture();
  wordText->gameObject().SetActive(true);
}

void WordElement::ShowLetter() {
  StartRoutine(HighLight());
}

void WordElement::ActiveTxt() {
  wordText->gameObject().SetActive(true);
  ShowRevealedPicture();
}

// The renderer is looked up at every reveal: the cell's picture is whatever renderer its
// object carries by then.
void WordElement::ShowRevealedPicture() {
  engine::Ref<engine::SpriteRenderer> picture = gameObject().GetComponent<engine::SpriteRenderer>();
  picture->SetSprite(showedSprite);
}
