/*
 * Builds the loading screen as one full-size picture with an emblem, the title, a progress bar and
 * a caption as its children. The LoadingPopup component on that picture gets its duration and the
 * bar to fill. ReadAhead can be called earlier to start reading the backdrop that Build then uses.
 */
#include "builders/LoadingScreenBuilder.h"

#include <string>
#include <utility>
#include <vector>

#include "Common/LoadingPopup.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

using engine::Alignment;
using engine::Color;
using engine::Image;
using engine::Transform;
using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

// The letters of a small wheel, the game's emblem.
void BuildEmblem(Transform& screen) {
  Transform& emblem =
      UiKit::MakeImage(screen, "Emblem", {.position = {0.0f, 300.0f}, .size = {520.0f, 520.0f}},
                       SceneKit::Decoration("circle", Color::White().WithAlpha(0.12f)))
          .transform();
  // The letters read clockwise from the top. Each centre is 165 units out and each tile has a
  // radius of 75, so the tiles reach 240 units, inside the emblem's radius of 260.
  const std::vector<std::pair<std::string, Vector2>> letters = {
      {"W", {0.0f, 165.0f}}, {"O", {165.0f, 0.0f}}, {"R", {0.0f, -165.0f}}, {"D", {-165.0f, 0.0f}}};
  for (const auto& [letter, position] : letters) {
    Transform& tile = UiKit::MakeImage(emblem, "Letter" + letter,
                                       {.position = position, .size = {150.0f, 150.0f}},
                                       SceneKit::Decoration("circle"))
                          .transform();
    UiKit::MakeLabel(tile, "Text", {.size = {150.0f, 150.0f}},
                     {.text = letter,
                      .fontSize = style::kLetterFont,
                      .color = style::kLetterInk,
                      .alignment = Alignment::MiddleCenter,
                      .font = style::kDisplayFont,
                      .raycastTarget = false});
  }
}

Image& BuildProgressBar(Transform& screen) {
  const UiPlace place{.position = {0.0f, -420.0f}, .size = {680.0f, 64.0f}};
  // The frame and the fill share one place, so they line up exactly. The fill is made second,
  // which draws it over the frame.
  UiKit::MakeImage(screen, "BarFrame", place, SceneKit::Decoration("bar_frame"));
  Image& bar = UiKit::MakeImage(screen, "ProgressBar", place,
                                SceneKit::Decoration("bar_fill", style::kGold));
  // A filled image shows just the part of its picture that fillAmount gives: at 0.25, 170 of the
  // 680 units. It starts at 0, an empty bar, and the component moves it through the reference
  // stored in Build.
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillOrigin = 0;
  bar.fillAmount = 0.0f;
  return bar;
}

// Shared by ReadAhead and Build: if the two named different pictures, the early read would be of
// no use to the screen.
constexpr const char* kBackdrop = "background";

}  // namespace

void LoadingScreenBuilder::ReadAhead() {
  SceneKit::LoadSprite(kBackdrop).ReadAhead();
}

LoadingScreenBuilder::Parts LoadingScreenBuilder::Build(Transform& canvas) {
  Image& screen = UiKit::MakeImage(canvas, "LoadingPopup", UiPlace::Fill(),
                                   {.sprite = SceneKit::LoadSprite(kBackdrop)});
  auto& loading = screen.gameObject().AddComponent<LoadingPopup>();
  loading.duration = 1.5f;

  BuildEmblem(screen.transform());
  UiKit::MakeLabel(screen.transform(), "LoadingTitle",
                   {.position = {0.0f, -120.0f}, .size = {1000.0f, 160.0f}},
                   {.text = "Word Wheel",
                    .fontSize = style::kLoadingTitleFont,
                    .alignment = Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  // The popup keeps a reference to the fill image and not to the frame, which needs no further
  // change.
  loading.progressBar = BuildProgressBar(screen.transform());
  UiKit::MakeLabel(screen.transform(), "LoadingText",
                   {.position = {0.0f, -520.0f}, .size = {600.0f, 80.0f}},
                   {.text = "Loading...",
                    .fontSize = style::kSmallFont,
                    .color = style::kFaintText,
                    .alignment = Alignment::MiddleCenter,
                    .raycastTarget = false});
  return {.loading = loading};
}
