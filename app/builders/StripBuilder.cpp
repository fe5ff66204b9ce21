#include "builders/StripBuilder.h"

#include <string>

#include "GamePlay/TextConnected.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::HorizontalLayoutGroup;
using engine::UiKit;
using engine::UiPlace;

namespace {

// Between the table and the wheel, in canvas units from the middle of the screen.
constexpr float kStripY = -230.0f;
constexpr float kHeight = 100.0f;
constexpr float kLetterWidth = 70.0f;
constexpr float kLetterSpacing = 10.0f;
constexpr float kLetterFont = 72.0f;

// A row that lays its children out from the centre and is as wide as they need.
HorizontalLayoutGroup& MakeRow(engine::Transform& parent, std::string name, const UiPlace& place,
                               float spacing) {
  auto& row = UiKit::MakeGroup<HorizontalLayoutGroup>(parent, std::move(name), place);
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  row.childAlignment = engine::Alignment::MiddleCenter;
  row.spacing = spacing;
  row.gameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
      engine::ContentSizeFitter::FitMode::PreferredSize;
  return row;
}

// One round end of the pill: the half of a circle on the side `origin` gives (0 left, 1
// right), the other half of its square left empty for the letters to cover.
void MakeEnd(engine::Transform& pill, std::string name, int origin) {
  engine::Image& end =
      UiKit::MakeImage(pill, std::move(name), {.size = {kHeight, kHeight}},
                       {.sprite = SceneKit::LoadSprite("circle"), .raycastTarget = false});
  end.type = engine::Image::Type::Filled;
  end.fillMethod = engine::Image::FillMethod::Horizontal;
  end.fillOrigin = origin;
  end.fillAmount = 0.5f;
}

engine::Template<engine::Label> LetterTemplate() {
  return engine::Template<engine::Label>([]() -> engine::Label& {
    return UiKit::MakeLabel("Letter", {.size = {kLetterWidth, kHeight}},
                            {.fontSize = kLetterFont,
                             .color = style::kLetterInk,
                             .alignment = engine::Alignment::MiddleCenter,
                             .bold = true,
                             .font = style::kDisplayFont,
                             .raycastTarget = false});
  });
}

}  // namespace

StripBuilder::Parts StripBuilder::Build(engine::Transform& safeArea) {
  // The ends overlap the middle by their empty halves, so the pill is its letters plus one
  // circle wide.
  HorizontalLayoutGroup& pill =
      MakeRow(safeArea, "TextConnected", {.position = {0.0f, kStripY}, .size = {kHeight, kHeight}},
              -kHeight * 0.5f);
  MakeEnd(pill.transform(), "LeftEnd", 0);
  // Each letter as wide as it is drawn, so that narrow and wide ones stand evenly apart.
  HorizontalLayoutGroup& letters =
      MakeRow(pill.transform(), "Letters", {.size = {0.0f, kHeight}}, kLetterSpacing);
  letters.childControlWidth = true;
  letters.gameObject().AddComponent<engine::Image>().raycastTarget = false;
  MakeEnd(pill.transform(), "RightEnd", 1);

  auto& strip = pill.gameObject().AddComponent<TextConnected>();
  strip.textPrefab = LetterTemplate();
  strip.containerTexts = letters.transform();
  pill.gameObject().SetActive(false);
  return {.strip = strip, .holder = pill.gameObject()};
}
