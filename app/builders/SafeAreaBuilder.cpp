/*
 * Adds a full-size rectangle to the canvas and puts a SafeAreaFitter on it; other builders parent
 * their items to it.
 */
#include "builders/SafeAreaBuilder.h"

#include "Common/SafeAreaFitter.h"
#include "platform/ui/UiKit.h"

SafeAreaBuilder::Parts SafeAreaBuilder::Build(engine::Transform& canvas) {
  engine::RectTransform& safeArea =
      engine::UiKit::MakeRect(canvas, "SafeArea", engine::UiPlace::Fill());
  safeArea.gameObject().AddComponent<SafeAreaFitter>();
  return {.safeArea = safeArea};
}
