/*
 * Switches a letter node between its two looks by writing to the sprite renderer and the label, so
 * both must be set first.
 */
#include "Node.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Text.h"

void Node::OnStart() {
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Node::OnValidate() {
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  nodeText = gameObject().GetComponentInChildren<engine::Label>();
  // A one-character string is built from NodeChar and converted to UTF-8 for the label.
  nodeText->text = engine::Text::ToUtf8(std::u16string(1, NodeChar));
}

void Node::SetHighLight() {
  _spriteRenderer->SetSprite(selectedSprite);
  nodeText->color = highlightColor.ToColor();
}

void Node::RemoveHighLight() {
  _spriteRenderer->SetSprite(normalSprite);
  nodeText->color = defaultColor.ToColor();
}
