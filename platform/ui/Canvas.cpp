#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/DrawState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/core/Lifecycle.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) {
    return constantScaleFactor;
  }
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  if (width <= 0.0f || height <= 0.0f || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f) {
    return 1.0f;
  }
  if (screenMatchMode == ScreenMatchMode::Expand) {
    return std::min(width / referenceResolution.x, height / referenceResolution.y);
  }
  const float byWidth = std::log2(width / referenceResolution.x);
  const float byHeight = std::log2(height / referenceResolution.y);
  return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

Camera* Canvas::worldCamera() const {
  if (Camera* chosen = camera_.Get()) {
    return chosen;
  }
  return Camera::main();
}

void Canvas::SetWorldCamera(Camera* camera) {
  camera_ = camera;
}

RectTransform& Canvas::rectTransform() const {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  if (rect == nullptr) {
    throw std::logic_error("the canvas on '" + name() + "' needs a UI rectangle");
  }
  return *rect;
}

void Canvas::Refresh() {
  if (IsRootCanvas()) {
    Fit();
  }
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const View view = CurrentView();
  const Vector2 fromCentre{screen.x - static_cast<float>(Screen::width()) * 0.5f,
                           screen.y - static_cast<float>(Screen::height()) * 0.5f};
  return {view.centre.x + fromCentre.x * view.unitsPerPixel,
          view.centre.y + fromCentre.y * view.unitsPerPixel, view.centre.z};
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  const View view = CurrentView();
  return {
      static_cast<float>(Screen::width()) * 0.5f + (world.x - view.centre.x) / view.unitsPerPixel,
      static_cast<float>(Screen::height()) * 0.5f + (world.y - view.centre.y) / view.unitsPerPixel};
}

Graphic* Canvas::Raycast(Vector3 world) const {
  Graphic* top = nullptr;
  if (gameObject().activeInHierarchy()) {
    RaycastTree(gameObject(), world, top);
  }
  return top;
}

bool Canvas::IsRootCanvas() const {
  const GameObject* up = gameObject().parent();
  return up == nullptr || up->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::Draw(Painter& painter) {
  if (!IsRootCanvas()) {
    return;
  }
  Refresh();
  const Graphic* cover = nullptr;
  FindCover(painter, gameObject(), 1.0f, cover);
  DrawTree(painter, gameObject(), 1.0f, cover);
}

bool Canvas::AddDrawState(DrawState& state) {
  if (!IsRootCanvas()) {
    return true;
  }
  Refresh();
  return AddTreeState(state, gameObject(), 1.0f);
}

namespace {

// The product of the alphas of the object's own canvas groups.
float GroupAlpha(const GameObject& object) {
  float alpha = 1.0f;
  object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

}  // namespace

bool Canvas::AddTreeState(DrawState& state, const GameObject& object, float alpha) const {
  if (!object.activeSelf()) {
    return true;
  }
  alpha *= GroupAlpha(object);
  bool known = true;
  object.ForEachComponent<Graphic>([&](const Graphic& graphic) {
    known = known && (!graphic.enabled() || graphic.AddGraphicState(state, alpha));
  });
  object.ForEachComponent<Drawable>([&](Drawable& drawable) {
    known = known && (dynamic_cast<Graphic*>(&drawable) != nullptr || &drawable == this ||
                      drawable.AddDrawState(state));
  });
  if (!known) {
    return false;
  }
  state.Add(object.children().size());
  for (const auto& child : object.children()) {
    if (!AddTreeState(state, *child, alpha)) {
      return false;
    }
  }
  return true;
}

bool Canvas::CoversTarget(const Painter& painter) {
  if (!IsRootCanvas()) {
    return false;
  }
  Refresh();
  const Graphic* cover = nullptr;
  FindCover(painter, gameObject(), 1.0f, cover);
  return cover != nullptr;
}

void Canvas::OnCreate() {
  Engine::Current().System<EventSystem>();
  Refresh();
  // Laid out at once, so that the first frame's pointer meets the places it will draw.
  if (IsRootCanvas()) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
  }
}

Canvas::View Canvas::CurrentView() const {
  const Camera* camera = worldCamera();
  const float height = static_cast<float>(Screen::height());
  if (camera == nullptr || height <= 0.0f) {
    // No camera: one world unit per pixel around the origin.
    return {{0.0f, 0.0f, planeDistance}, 1.0f};
  }
  const Vector3 eye = camera->transform().position();
  return {{eye.x, eye.y, eye.z + planeDistance}, 2.0f * camera->orthographicSize() / height};
}

void Canvas::Fit() {
  RectTransform& rect = rectTransform();
  const View view = CurrentView();
  const float factor = scaleFactor() > 0.0f ? scaleFactor() : 1.0f;
  const float unitsPerCanvasUnit = view.unitsPerPixel * factor;
  const Vector2 size{static_cast<float>(Screen::width()) / factor,
                     static_cast<float>(Screen::height()) / factor};
  const Vector2 centre{0.5f, 0.5f};
  if (rect.sizeDelta() != size || rect.pivot() != centre) {
    rect.Place(centre, centre, rect.anchoredPosition(), size);
    rect.SetPivot(centre);
  }
  rect.SetLocalEulerAngles({});
  rect.SetLocalScale({unitsPerCanvasUnit, unitsPerCanvasUnit, unitsPerCanvasUnit});
  rect.SetPosition(view.centre);
}

void Canvas::FindCover(const Painter& painter, const GameObject& object, float alpha,
                       const Graphic*& cover) const {
  if (!object.activeSelf()) {
    return;
  }
  alpha *= GroupAlpha(object);
  object.ForEachComponent<Image>([&](const Image& image) {
    if (image.enabled() && image.CoversTarget(painter, alpha)) {
      cover = &image;
    }
  });
  for (const auto& child : object.children()) {
    FindCover(painter, *child, alpha, cover);
  }
}

void Canvas::DrawTree(Painter& painter, const GameObject& object, float alpha,
                      const Graphic*& skipUntil) const {
  if (!object.activeSelf()) {
    return;
  }
  alpha *= GroupAlpha(object);
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (&graphic == skipUntil) {
      skipUntil = nullptr;
    }
    if (!graphic.enabled() || skipUntil != nullptr) {
      return;
    }
    try {
      graphic.Draw(painter, alpha);
    } catch (...) {
      Lifecycle::ReportFailure(&graphic, "drawing step");
    }
  });
  // A world renderer placed in the UI draws at its place in the hierarchy, unfaded.
  object.ForEachComponent<Drawable>([&](Drawable& drawable) {
    if (dynamic_cast<Graphic*>(&drawable) == nullptr && &drawable != this && skipUntil == nullptr) {
      drawable.Draw(painter);
    }
  });
  for (const auto& child : object.children()) {
    DrawTree(painter, *child, alpha, skipUntil);
  }
}

void Canvas::RaycastTree(const GameObject& object, Vector3 world, Graphic*& top) const {
  if (!object.activeSelf()) {
    return;
  }
  bool blocks = true;
  object.ForEachComponent<CanvasGroup>(
      [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  if (!blocks) {
    return;
  }
  object.ForEachComponent<Graphic>([&](Graphic& graphic) {
    if (graphic.enabled() && graphic.raycastTarget && graphic.ContainsWorldPoint(world)) {
      top = &graphic;
    }
  });
  for (const auto& child : object.children()) {
    RaycastTree(*child, world, top);
  }
}

}  // namespace engine
