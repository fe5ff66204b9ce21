#include "builders/WheelBuilder.h"

#include "GamePlay/PalletWordController.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "SortingOrder.h"
#include "builders/NodeBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

using engine::GameObject;

namespace {

// The wheel's centre lies 580 canvas units below the middle of the screen; its nodes stand
// on a circle of 212 units inside a backdrop of 320, room for seven of them side by side.
constexpr engine::Vector3 kCentre{0.0f, -580.0f / style::kCanvasUnitsPerWorldUnit, 0.0f};
constexpr float kRadius = 212.0f / style::kCanvasUnitsPerWorldUnit;

}  // namespace

WheelBuilder::Parts WheelBuilder::Build(LevelDataManager& levels) {
  GameObject& back = GameObject::Create("WheelBackdrop");
  back.transform().SetPosition(kCentre);
  auto& backdrop = back.AddComponent<engine::SpriteRenderer>();
  backdrop.SetSprite(SceneKit::LoadSprite("wheel", style::kBoardPixelsPerUnit));
  backdrop.SetSortingOrder(sorting::kBoard);

  GameObject& object = GameObject::Create("Wheel");
  object.transform().SetPosition(kCentre);
  auto& wheel = object.AddComponent<PalletWordController>();
  wheel.objectPrefab = NodeBuilder::Template();
  wheel.radius = kRadius;
  wheel.levelDataManager = levels;
  return {.wheel = wheel, .backdrop = backdrop};
}
