#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"

// One letter cell of the word table. It knows its letter from the moment the table builds it
// but keeps it hidden until a reveal: all cells of a row one second after the row's word is
// spelled, or one cell at once for a hint. A revealed cell shows its letter and swaps the
// picture of the sprite renderer on its own object for `showedSprite`; nothing hides it again.
class WordElement : public engine::Component {
 public:
  // The label that holds the letter; its object is inactive until the cell is revealed.
  engine::Ref<engine::Label> wordText;
  // The picture of a revealed cell.
  engine::Sprite showedSprite;
  // Where inside the cell the flying copy of the letter lands.
  engine::Ref<engine::Transform> containerText;

  // Puts the letter on the label, still hidden.
  void SetLetter(char16_t word);
  // A new reveal routine for this cell: one second later, the revealed picture and the
  // letter. Nothing happens until it is started.
  engine::Routine HighLight();
  // Starts the delayed reveal on this cell; it never comes if the cell goes first.
  void ShowLetter();
  // Reveals the cell now.
  void ActiveTxt();
  [[nodiscard]] engine::Ref<engine::Transform> GetContainer() const { return containerText; }

 private:
  void ShowRevealedPicture();
};
