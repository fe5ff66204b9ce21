#pragma once

#include "platform/core/Color.h"

// The look shared by every panel of the game's scene. Sizes and positions are in canvas
// units: the canvas is 1080 x 1920 units on a portrait phone shape.
namespace style {

using engine::Color;

constexpr Color kSky = Color::Hex(0x1B2A6B);
constexpr Color kAccent = Color::Hex(0x4A67C9);
constexpr Color kDialogBody = Color::Hex(0xF6F7FB);
constexpr Color kInk = Color::Hex(0x2B3350);
constexpr Color kDivider = Color::Hex(0xE1E5EF);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kRate = Color::Hex(0xF5A623);
constexpr Color kLetterInk = Color::Hex(0x3B2A7A);
// Buttons that take the player on (Play, Next, Resume), under white text.
constexpr Color kGo = Color::Hex(0x1E8449);
// The ribbon of a won level.
constexpr Color kRibbon = Color::Hex(0xC8306A);
// The pills behind the labels over the skins: dark enough for white text over any skin.
constexpr Color kPill = Color::Hex(0x140F33, 0.78f);
// Laid over a skin under white text that has no pill of its own.
constexpr Color kShade = Color::Black().WithAlpha(0.45f);
// A dimmed screen behind a popup, which takes the clicks meant for what lies beneath.
constexpr Color kDim = Color::Black().WithAlpha(0.6f);
// Over the sky: captions that say less than a title.
constexpr Color kFaintText = Color::White().WithAlpha(0.75f);
// A round button drawn as a light veil over what lies beneath.
constexpr Color kVeil = Color::White().WithAlpha(0.18f);

// The rounded face of titles, buttons and letters; the rest of the text is in the default
// font, which also stands in for this one where it is not installed.
constexpr const char* kDisplayFont = WORDWHEEL_DISPLAY_FONT;

// The board's world objects stand in the same space as the canvas: the camera always shows the
// canvas's whole reference height, 1920 units, as this many world units.
constexpr float kCanvasUnitsPerWorldUnit = 180.0f;
// Pictures drawn for a 540 x 960 window (half a pixel per canvas unit), in world units.
constexpr float kBoardPixelsPerUnit = 0.5f * kCanvasUnitsPerWorldUnit;

// Font sizes, from the largest title down to small print.
constexpr float kTitleFont = 128.0f;
constexpr float kLoadingTitleFont = 120.0f;
constexpr float kLetterFont = 88.0f;
// A table cell's letter: the size that a letter flown in from the strip takes on landing, so
// that the two lie on each other glyph for glyph.
constexpr float kCellLetterFont = 60.0f;
constexpr float kDialogTitleFont = 76.0f;
constexpr float kBodyFont = 60.0f;
// The labels of the top bar.
constexpr float kBarFont = 56.0f;
constexpr float kCaptionFont = 46.0f;
constexpr float kHintFont = 28.0f;
constexpr float kSmallFont = 44.0f;

}  // namespace style
