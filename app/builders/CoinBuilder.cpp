/*
 * Wraps the recipe for one coin, a 110 unit square image, in a template; the image ignores the
 * pointer, so a coin in flight doesn't take clicks meant for the buttons beneath it.
 */
#include "builders/CoinBuilder.h"

#include "SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

engine::Template<engine::Transform> CoinBuilder::Template() {
  return engine::Template<engine::Transform>([]() -> engine::Transform& {
    engine::GameObject& coin = engine::GameObject::Create<engine::RectTransform>("Coin");
    static_cast<engine::RectTransform&>(coin.transform()).SetSizeDelta({110.0f, 110.0f});
    engine::Image& image = coin.AddComponent<engine::Image>();
    image.sprite = SceneKit::LoadSprite("coin");
    image.raycastTarget = false;
    return coin.transform();
  });
}
