#pragma once

#include "platform/core/Color32.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"

// One letter of the wheel: the character a drag over it collects, the label that shows its
// letter, and a normal and a selected look. Its template also carries the sprite renderer of
// its picture and the circle collider that the drag input hits.
class Node : public engine::Component {
 public:
  // The letter a drag over this node collects.
  char16_t NodeChar = 0;
  // The label that shows the letter.
  engine::Ref<engine::Label> nodeText;
  // Label colours while selected and while not.
  engine::Color32 highlightColor;
  engine::Color32 defaultColor;
  // The pictures while not selected and while selected.
  engine::Sprite normalSprite;
  engine::Sprite selectedSprite;

  // The selected look: selected picture, highlight colour. Only the picture and the label's
  // colour change.
  void SetHighLight();
  // The normal look.
  void RemoveHighLight();

  // What an edit of the node's values does: finds the renderer and the first label on the
  // object or its active children, and shows the node's character on it.
  void OnValidate();

 protected:
  void OnStart() override;

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
};
