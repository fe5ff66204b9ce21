/*
 * Builds the win screen on a dimmed image that fills the canvas; that image's object is also what
 * gets shown and hidden. The Next button is made first because the prize section hooks its ribbon
 * to the button's click. The coin total, the reward label and two confetti emitters follow, and
 * the WinScreen component then receives references to the pieces it drives, together with the
 * loader and the coin target passed in by the caller. The screen is switched off as the last step.
 */
#include "builders/WinScreenBuilder.h"

#include "GamePlay/LevelLoader.h"
#include "Rotate.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "UIFadeOut.h"
#include "UI/CoinBox.h"
#include "UI/WinScreen.h"
#include "builders/CoinBuilder.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiKit.h"

using engine::UiKit;
using engine::UiPlace;
using engine::Vector2;

namespace {

// Used for both the "+10" label and the amount given to WinScreen, so the text and the payout
// cannot drift apart.
constexpr int kReward = 10;
constexpr float kPrizeY = 250.0f;
constexpr Vector2 kTotalPill{420.0f, 130.0f};
constexpr float kTotalY = -170.0f;

// Confetti thrown up from a lower corner, leaning inwards.
engine::ParticleEffect& BuildConfetti(engine::Transform& screen, const char* name, float x,
                                      float direction) {
  auto& confetti =
      UiKit::MakeRect(screen, name, {.position = {x, -980.0f}, .size = {120.0f, 40.0f}})
          .gameObject()
          .AddComponent<engine::ParticleEffect>();
  confetti.direction = direction;
  confetti.spread = 30.0f;
  confetti.burstCount = 90;
  confetti.speedMin = 1800.0f;
  confetti.speedMax = 3000.0f;
  confetti.colors = {style::kGold, style::kRibbon, style::kAccent, style::kGo,
                     engine::Color::White()};
  confetti.raycastTarget = false;
  return confetti;
}

// The title, the rays spinning behind a big coin, and the ribbon that says well done when
// Next is clicked, then fades.
void BuildPrize(engine::Transform& screen, engine::Button& next) {
  UiKit::MakeLabel(screen, "WinTitle", {.position = {0.0f, 720.0f}, .size = {1040.0f, 200.0f}},
                   {.text = "LEVEL COMPLETE",
                    .fontSize = 104.0f,
                    .color = style::kGold,
                    .alignment = engine::Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});
  // The rays share the coin's centre and are made before it, which keeps them behind it; at 1024
  // units against 300 they show all around it.
  engine::Image& rays =
      UiKit::MakeImage(screen, "Rays", {.position = {0.0f, kPrizeY}, .size = {1024.0f, 1024.0f}},
                       SceneKit::Decoration("rays", style::kGold.WithAlpha(0.35f)));
  rays.gameObject().AddComponent<Rotate>();
  UiKit::MakeImage(screen, "Prize", {.position = {0.0f, kPrizeY}, .size = {300.0f, 300.0f}},
                   SceneKit::Decoration("coin_large"));
  engine::Image& ribbon = UiKit::MakeImage(
      screen, "WellDone", {.position = {0.0f, kPrizeY - 40.0f}, .size = {960.0f, 300.0f}},
      SceneKit::Decoration("well_done"));
  // The ribbon holds for 1.0 and then fades over 0.6, so it takes 1.6 in all from its appearance
  // until it is gone.
  auto& fade = ribbon.gameObject().AddComponent<UIFadeOut>();
  fade.delayBeforeFade = 1.0f;
  fade.fadeDuration = 0.6f;
  // The ribbon starts inactive and the click on Next activates it. Left active, it would show
  // together with the screen instead of answering the click.
  ribbon.gameObject().SetActive(false);
  next.onClick.AddPersistent(
      engine::Bind(ribbon.gameObject(), &engine::GameObject::SetActive, true));
}

}  // namespace

WinScreenBuilder::Parts WinScreenBuilder::Build(engine::Transform& canvas, LevelLoader& loader,
                                                engine::Transform& coinTarget) {
  engine::Image& dim = UiKit::MakeImage(canvas, "WinScreen", UiPlace::Fill(),
                                        {.color = style::kDim.WithAlpha(0.82f)});
  engine::Transform& screen = dim.transform();
  engine::Button& next = SceneKit::MakePillButton(
      screen, "NextButton", {.position = {0.0f, -520.0f}, .size = {560.0f, 170.0f}}, style::kGo,
      {.text = "NEXT", .icon = "icon_play", .fontSize = 72.0f});
  BuildPrize(screen, next);

  // The total the reward counts up; it shows the saved total whenever that changes too.
  engine::Image& pill =
      UiKit::MakeImage(screen, "WinCoinTotal", {.position = {0.0f, kTotalY}, .size = kTotalPill},
                       SceneKit::Decoration(SceneKit::PillSprite(kTotalPill), style::kPill));
  // The coin reaches from x = -245 to -105 while the pill ends at -210, so it sticks out by 35
  // units on the left. The number's box, from -110 to 190, begins about where the coin ends.
  engine::Image& coin = UiKit::MakeImage(pill.transform(), "CoinStart",
                                         {.position = {-175.0f, 0.0f}, .size = {140.0f, 140.0f}},
                                         SceneKit::Decoration("coin"));
  engine::Label& total = UiKit::MakeLabel(pill.transform(), "WinCoinText",
                                          {.position = {40.0f, 0.0f}, .size = {300.0f, 130.0f}},
                                          {.fontSize = 72.0f,
                                           .alignment = engine::Alignment::MiddleCenter,
                                           .font = style::kDisplayFont,
                                           .raycastTarget = false});
  // This label has two users: CoinBox, which shows the saved total in it, and WinScreen, which
  // gets it below as `text` for counting up. It is created without a text of its own.
  pill.gameObject().AddComponent<CoinBox>().diamondText = total;
  UiKit::MakeLabel(screen, "RewardText",
                   {.position = {0.0f, kTotalY + 120.0f}, .size = {400.0f, 80.0f}},
                   {.text = "+" + std::to_string(kReward),
                    .fontSize = style::kBodyFont,
                    .color = style::kGold,
                    .alignment = engine::Alignment::MiddleCenter,
                    .font = style::kDisplayFont,
                    .raycastTarget = false});

  auto& win = dim.gameObject().AddComponent<WinScreen>();
  win.levelLoader = loader;
  win.nextLevelButton = next;
  win.coinPrefab = CoinBuilder::Template();
  // The flight starts at the coin inside the total pill, not at the big prize coin above it.
  win.startTransform = coin.transform();
  win.target = coinTarget;
  win.text = total;
  win.reward = kReward;
  // The angles 72 and 108 lie 18 degrees to either side of straight up, and the x positions mirror
  // each other, so the left burst leans right and the right one leans left. Change them as a pair
  // to keep the symmetry.
  win.confettiParticle = BuildConfetti(screen, "Confetti", -420.0f, 72.0f);
  win.confettiParticle2 = BuildConfetti(screen, "Confetti2", 420.0f, 108.0f);

  // Hidden only after every component is attached and wired, whereas the shop panel is hidden
  // before anything is added to it. Moving this line up could change what gets to run before the
  // first win.
  dim.gameObject().SetActive(false);
  return {.win = win, .screen = dim.gameObject()};
}
