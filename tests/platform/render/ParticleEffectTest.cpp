/*
 * Drives a particle effect on a UI canvas and checks the particles it holds after given stretches
 * of time. Each test sets fields on the shared effect, calls Play, moves the engine on with Frames
 * or Seconds, and then looks at the particle list, the opacity, the raycast or the triangle count.
 * Settings that shape a burst are made before Play, since particles take their velocity and
 * lifetime from it.
 */
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/GameObject.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"
#include "platform/time/Time.h"
#include "platform/render/Window.h"
#include "platform/ui/UiKit.h"
#include "support/EngineFixture.h"
#include "support/TestCamera.h"

using engine::Color;
using engine::ParticleEffect;
using engine::UiKit;
using engine::Vector2;

namespace {

class ParticleEffectTest : public EngineFixture {
 protected:
  ParticleEffectTest() {
    engine::Screen::SetSize(540, 960);
    LoadTestScene([] {});
    TestCamera::Make();
    canvas = &UiKit::MakeCanvas("Canvas");
    effect = &UiKit::MakeRect(canvas->transform(), "Confetti", {.size = {200, 40}})
                  .gameObject()
                  .AddComponent<ParticleEffect>();
    effect->burstCount = 30;
    // The waits in the lifetime test are built around this range: 0.95 seconds falls short of the
    // shortest life, and 0.95 + 0.6 = 1.55 seconds outlasts the longest. Change them together.
    effect->lifetimeMin = 1.0f;
    effect->lifetimeMax = 1.5f;
    effect->fadeOut = 0.5f;
    effect->colors = {kRed, kBlue};
  }

  static constexpr Color kRed{1, 0, 0, 1};
  static constexpr Color kBlue{0, 0, 1, 1};
  engine::Canvas* canvas = nullptr;
  ParticleEffect* effect = nullptr;
};

TEST_F(ParticleEffectTest, ABurstThrowsItsParticlesOutOfTheEffectsRectangle) {
  EXPECT_FALSE(effect->isPlaying());

  effect->Play();

  ASSERT_TRUE(effect->isPlaying());
  ASSERT_EQ(effect->particles().size(), 30u);
  for (const ParticleEffect::Particle& p : effect->particles()) {
    // Positions are relative to the centre of the 200 x 40 rectangle, hence half of each side
    // either way.
    EXPECT_GE(p.position.x, -100.0f);
    EXPECT_LE(p.position.x, 100.0f);
    EXPECT_GE(p.position.y, -20.0f);
    EXPECT_LE(p.position.y, 20.0f);
    EXPECT_TRUE(p.color == kRed || p.color == kBlue);
    EXPECT_GE(p.lifetime, 1.0f);
    EXPECT_LE(p.lifetime, 1.5f);
    EXPECT_GE(p.size, effect->sizeMin);
    EXPECT_LE(p.size, effect->sizeMax);
  }
}

TEST_F(ParticleEffectTest, ParticlesFlyOutInTheirConeAndFall) {
  effect->direction = 90.0f;
  effect->spread = 40.0f;
  effect->Play();
  // Copied before time moves on, so that each particle can be compared with its own start. Pairing
  // by index holds only while none has died, which the size check guards.
  const std::vector<ParticleEffect::Particle> start = effect->particles();

  Frames(6);

  const auto& now = effect->particles();
  ASSERT_EQ(now.size(), start.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const Vector2 v = start[i].velocity;
    const float heading = std::atan2(v.y, v.x) * 180.0f / std::numbers::pi_v<float>;
    // The spread is the full width of the cone: 90 - 40 / 2 = 70 and 90 + 40 / 2 = 110 degrees.
    // The small margin absorbs rounding in atan2.
    EXPECT_GE(heading, 70.0f - 1e-3f);
    EXPECT_LE(heading, 110.0f + 1e-3f);
    EXPECT_GE(v.Length(), effect->speedMin - 1e-2f);
    EXPECT_LE(v.Length(), effect->speedMax + 1e-2f);
    EXPECT_GT(now[i].position.y, start[i].position.y);
    EXPECT_LT(now[i].velocity.y, v.y);  // gravity and drag
    EXPECT_NE(now[i].rotation, start[i].rotation);
  }
}

TEST_F(ParticleEffectTest, EveryParticleIsGoneWithinItsLifetime) {
  effect->Play();

  Seconds(0.95f);
  EXPECT_EQ(effect->particles().size(), 30u);

  Seconds(0.6f);
  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesFadeOutAtTheEndOfTheirLife) {
  ParticleEffect::Particle p;
  p.lifetime = 2.0f;

  p.age = 1.0f;
  EXPECT_FLOAT_EQ(effect->Opacity(p), 1.0f);
  // With 0.25 of the 0.5 seconds of fading left, the opacity is 0.25 / 0.5 = 0.5. At age 1 the
  // fade has not begun.
  p.age = 1.75f;
  EXPECT_FLOAT_EQ(effect->Opacity(p), 0.5f);
  p.age = 2.0f;
  EXPECT_FLOAT_EQ(effect->Opacity(p), 0.0f);
}

TEST_F(ParticleEffectTest, PlayingAgainAddsABurstToTheOneInFlight) {
  effect->Play();
  Frames(3);

  effect->Play();

  EXPECT_EQ(effect->particles().size(), 60u);
}

TEST_F(ParticleEffectTest, ParticlesFollowScaledTime) {
  effect->Play();
  const Vector2 start = effect->particles()[0].position;

  engine::Time::SetTimeScale(0.0f);
  Frames(5);

  EXPECT_EQ(effect->particles()[0].position, start);
}

TEST_F(ParticleEffectTest, HidingTheEffectDropsItsParticles) {
  effect->Play();

  effect->gameObject().SetActive(false);

  EXPECT_FALSE(effect->isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesNeverCatchThePointer) {
  effect->Play();

  EXPECT_EQ(canvas->Raycast(effect->transform().position()), nullptr);
}

TEST_F(ParticleEffectTest, TheCanvasDrawsEachLiveParticleAsOneQuad) {
  ASSERT_TRUE(
      engine().System<engine::Window>().Open({.width = 540, .height = 960, .headless = true}));
  effect->Play();

  Frames(1);

  // A quad is two triangles, and nothing else on the canvas may add to the count.
  EXPECT_EQ(engine().System<engine::Graphics>().lastTriangleCount(), 2 * 30);
}

}  // namespace
