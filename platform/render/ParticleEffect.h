#pragma once

#include <random>
#include <vector>

#include "platform/render/Painter.h"

#include "platform/core/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Vector2.h"

namespace engine {

// A burst of small paper pieces inside a UI canvas (confetti and the like). Play throws
// `burstCount` particles out of the effect's UI rectangle, each with its own speed and
// direction within a cone, spin, size, colour picked from `colors` and lifetime; gravity
// pulls them down, drag slows them, and each fades out over the last `fadeOut` seconds of
// its life. They move in every per-frame step by the frame's scaled time and are drawn by
// the canvas as turning rectangles, over what comes before them in the hierarchy.
//
// Positions, speeds and sizes are in the local units of the effect's object, so inside a
// canvas they are canvas units and scale with it. The particles stay in that space: moving
// the effect's object carries the particles in flight with it.
class ParticleEffect : public Graphic {
 public:
  // One piece in flight.
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float rotation = 0.0f;  // degrees
    float spin = 0.0f;      // degrees per second
    float size = 0.0f;      // width; the height is size × aspect
    Color color;
    float age = 0.0f;
    float lifetime = 0.0f;
  };

  int burstCount = 60;
  // Centre of the cone the particles fly out in (degrees, 90 is up) and its full width.
  float direction = 90.0f;
  float spread = 70.0f;
  float speedMin = 900.0f;
  float speedMax = 1800.0f;
  Vector2 gravity{0.0f, -2200.0f};
  // Share of its speed a particle loses per second.
  float drag = 1.2f;
  float spinMin = -540.0f;
  float spinMax = 540.0f;
  float sizeMin = 18.0f;
  float sizeMax = 34.0f;
  // Height of a piece over its width.
  float aspect = 0.6f;
  float lifetimeMin = 1.6f;
  float lifetimeMax = 2.6f;
  // Seconds at the end of a particle's life over which it fades to nothing.
  float fadeOut = 0.6f;
  std::vector<Color> colors{Color::Hex(0xFF5A5F), Color::Hex(0xFFC145), Color::Hex(0x3DDC97),
                            Color::Hex(0x4CB5F5), Color::Hex(0xB86BFF)};

  ParticleEffect();

  // Throws out a burst; particles still in flight stay.
  void Play();
  // Removes every particle at once.
  void Clear() { particles_.clear(); }
  // Whether any particle is still in flight.
  [[nodiscard]] bool isPlaying() const { return !particles_.empty(); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }

  // Moves every particle `seconds` on and removes those whose life is over.
  void Advance(float seconds);
  // Restarts the random numbers from `seed`, for bursts that repeat exactly.
  void SetSeed(unsigned seed) { random_.seed(seed); }

  // How opaque a particle is now: 1, falling to 0 over its last `fadeOut` seconds.
  [[nodiscard]] float Opacity(const Particle& particle) const;

  void Draw(Painter& painter, float groupAlpha) override;
  // Particles in flight move by themselves: only an effect at rest can tell.
  [[nodiscard]] bool AddGraphicState(DrawState& state, float groupAlpha) const override {
    return !isPlaying() && Graphic::AddGraphicState(state, groupAlpha);
  }

 protected:
  void OnUpdate() override;
  // A hidden effect drops its particles, so that it never shows an old burst when it returns.
  void OnHide() override { Clear(); }

 private:
  [[nodiscard]] Particle Emit(Vector2 areaMin, Vector2 areaMax);
  [[nodiscard]] float Between(float low, float high);

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  // The triangles of the last frame's pieces, kept to draw the next one without allocating.
  std::vector<PaintVertex> batch_;
};

}  // namespace engine
