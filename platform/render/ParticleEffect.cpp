/*
 * Simulates a burst of pieces and draws them as one triangle batch. Play appends pieces built by
 * Emit to a shared list, OnUpdate ages and moves them through Advance, and Draw turns the ones
 * still visible into triangles without changing them. Starting values come from one random
 * sequence per effect, so the same seed and settings repeat a burst only if the order of draws in
 * Emit stays the same.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/time/Time.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Counter-clockwise where y points up: {1, 0} turned by 90 degrees becomes about {0, 1}.
Vector2 Turned(Vector2 v, float degrees) {
  const float c = std::cos(degrees * kRadiansPerDegree);
  const float s = std::sin(degrees * kRadiansPerDegree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Each effect gets its own sequence, so two effects played together do not move in step.
unsigned NextSeed() {
  static unsigned seeds = 1;
  return seeds++ * 2654435761u;
}

}  // namespace

ParticleEffect::ParticleEffect() : random_(NextSeed()) {
  // Confetti must never catch a click meant for the buttons under it.
  raycastTarget = false;
}

void ParticleEffect::Play() {
  Vector2 areaMin;
  Vector2 areaMax;
  // Without a RectTransform both corners keep the same default, so every piece starts at one
  // point.
  if (const auto* rect = dynamic_cast<const RectTransform*>(&transform())) {
    const Rect area = rect->rect();
    areaMin = {area.x, area.y};
    areaMax = {area.x + area.width, area.y + area.height};
  }
  // A negative count would turn into a huge size in the cast below.
  const int count = std::max(0, burstCount);
  particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    particles_.push_back(Emit(areaMin, areaMax));
  }
}

void ParticleEffect::Advance(float seconds) {
  if (seconds <= 0.0f) {
    return;
  }
  // With drag 1.2, a 0.1 s step keeps 0.88 of the velocity; past about 0.83 s the factor would go
  // negative and throw pieces backwards, hence the floor at 0.
  const float keep = std::max(0.0f, 1.0f - drag * seconds);
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + gravity * seconds) * keep;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleEffect::Opacity(const Particle& particle) const {
  const float left = particle.lifetime - particle.age;
  // Testing fadeOut first also keeps the division below from dividing by zero; with fadeOut 0.6
  // and 0.15 s left the result is 0.25.
  if (fadeOut <= 0.0f || left >= fadeOut) {
    return left > 0.0f ? 1.0f : 0.0f;
  }
  return std::max(0.0f, left / fadeOut);
}

void ParticleEffect::Draw(Painter& painter, float groupAlpha) {
  const Color tint = DrawColor(groupAlpha);
  const Transform& t = transform();
  // Every piece in one batch of triangles, which the renderers take far faster than a call
  // for each; they are laid down in the same order, so overlaps blend alike.
  std::vector<PaintVertex>& triangles = batch_;
  triangles.clear();
  for (const Particle& p : particles_) {
    const Color color{p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b,
                      p.color.a * tint.a * Opacity(p)};
    if (color.a <= 0.0f) {
      continue;
    }
    const Vector2 half{p.size * 0.5f, p.size * aspect * 0.5f};
    const auto corner = [&](float x, float y) {
      // The piece turns in local space first, so the object's own transform then applies to the
      // turned shape.
      const Vector2 local = p.position + Turned({half.x * x, half.y * y}, p.rotation);
      return PaintVertex{t.TransformPoint(Vector3(local)).xy(), color, {}};
    };
    const PaintVertex lowerLeft = corner(-1, -1);
    const PaintVertex upperRight = corner(1, 1);
    triangles.insert(triangles.end(),
                     {lowerLeft, corner(1, -1), upperRight, lowerLeft, upperRight, corner(-1, 1)});
  }
  painter.DrawTriangles(triangles);
}

void ParticleEffect::OnUpdate() {
  Advance(Time::deltaTime());
}

ParticleEffect::Particle ParticleEffect::Emit(Vector2 areaMin, Vector2 areaMax) {
  Particle p;
  p.position = {Between(areaMin.x, areaMax.x), Between(areaMin.y, areaMax.y)};
  // Direction 90 with spread 70 gives headings from 55 to 125 degrees.
  const float heading = direction + Between(-spread * 0.5f, spread * 0.5f);
  p.velocity = Turned({Between(speedMin, speedMax), 0.0f}, heading);
  p.rotation = Between(0.0f, 360.0f);
  p.spin = Between(spinMin, spinMax);
  p.size = Between(sizeMin, sizeMax);
  p.lifetime = Between(lifetimeMin, lifetimeMax);
  // With no colours, size() - 1 would wrap round; the piece keeps its default colour instead.
  if (!colors.empty()) {
    std::uniform_int_distribution<std::size_t> pick(0, colors.size() - 1);
    p.color = colors[pick(random_)];
  }
  return p;
}

float ParticleEffect::Between(float low, float high) {
  // An equal or reversed range gives low and uses up no random number.
  if (high <= low) {
    return low;
  }
  return std::uniform_real_distribution<float>(low, high)(random_);
}

}  // namespace engine
