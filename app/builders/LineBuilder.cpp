/*
 * Creates the object that takes the drag input and gives it the material for its line, the strip
 * with its holder object, and the table. The strip and the table must be built first.
 */
#include "builders/LineBuilder.h"

#include <memory>

#include "LineController.h"
#include "WordsTable.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace {

// Warm and nearly opaque: it reads over the wheel's pale backdrop and over every skin.
constexpr engine::Color kLineColour = engine::Color::Hex(0xFF8A1F).WithAlpha(0.9f);

}  // namespace

LineBuilder::Parts LineBuilder::Build(WordsTable& table, TextConnected& strip,
                                      engine::GameObject& stripHolder) {
  auto& input = engine::GameObject::Create("LineController").AddComponent<LineController>();
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Sprites/Default"));
  // The colour is set before the hand-over, because std::move leaves this pointer empty.
  material->SetColor(kLineColour);
  input.SetLineMaterial(std::move(material));
  input.textConnected = strip;
  input.textConnectedObj = stripHolder;
  input.words = table;
  return {.input = input};
}
