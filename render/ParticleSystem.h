// ParticleSystem: emits, simulates on the CPU and draws camera-facing
// billboards, one instanced draw per system. Particles live in a fixed pool
// (maxParticles, allocated once); the simulation runs in Update on game time
// (or real time with useUnscaledTime) and uses its own random sequence, so
// cosmetic effects never disturb the game's seeded random source.
//
// Shapes emit from the system's transform (plus the shape's offset): a
// sphere or hemisphere (+Z half) of `radius`, a cone along +Z opening by
// `angle` degrees from a disc of `radius`, or the rim of a circle in the XY
// plane. Play/Stop/Clear act on child systems too unless asked not to.
#pragma once

#include "render/Gradient.h"
#include "render/Renderable.h"

#include <cstdint>
#include <vector>

namespace vc {

struct MinMax {
  float min = 1, max = 1;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}
  MinMax(float a, float b) : min(a), max(b) {}
};

struct ParticleBurst {
  float time = 0;   // seconds into the cycle
  int count = 10;
  int cycles = 1;   // repeats, `interval` apart
  float interval = 0.01f;
};

enum class ParticleShape : uint8_t { Sphere, Hemisphere, Cone, Circle };
enum class SimulationSpace : uint8_t { Local, World };
enum class StopBehavior : uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Renderable {
 public:
  struct MainModule {
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;       // seconds
    MinMax startLifetime{5};    // seconds
    MinMax startSpeed{5};       // units per second
    MinMax startSize{1};        // units
    MinMax startRotation{0};    // degrees
    Color startColor = Color::White();
    Color startColorMax = Color::White();  // each particle lerps between the two at random
    float gravityModifier = 0;  // × 9.81 units/s² downwards
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
  };
  struct ShapeModule {
    bool enabled = true;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;          // cone, degrees
    Vector3 position{0, 0, 0};  // offset in the system's space
  };
  struct OverLifetime {
    bool colorEnabled = false;
    Gradient color;            // multiplies the start colour
    bool sizeEnabled = false;
    float endSize = 0;         // size multiplier at death (from 1 at birth)
    float drag = 0;            // fraction of speed lost per second
    float rotationSpeed = 0;   // degrees per second
  };

  ParticleSystem();

  MainModule& Main() { return main_; }
  EmissionModule& Emission() { return emission_; }
  ShapeModule& Shape() { return shape_; }
  OverLifetime& Lifetime() { return lifetime_; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsEmitting() const;
  bool IsPaused() const { return paused_; }
  // Playing or still showing particles.
  bool IsAlive() const { return IsPlaying() || count_ > 0; }
  int ParticleCount() const { return count_; }
  float SystemTime() const { return time_; }  // seconds into the current cycle
  // World positions of the live particles (reuses `out`).
  void GetPositions(std::vector<Vector3>& out) const;
  // Advances by `seconds` at once (tests, pre-warming).
  void Simulate(float seconds);

  void Awake() override;
  void Start() override;
  void Update() override;
  bool WorldBounds(Aabb& out) const override;
  void Collect(std::vector<DrawItem>& out, const CameraView& view) override;

 private:
  struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    Color color;
    float size, startSize;
    float rotation;  // radians
    float age, lifetime;
  };
  void Step(float dt);
  void Spawn(int n);
  float Rand01();
  float Rand(const MinMax& r) { return r.min + (r.max - r.min) * Rand01(); }
  void Reserve();
  void ResolveAutoPlay();

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  OverLifetime lifetime_;
  std::vector<Particle> particles_;
  std::vector<InstanceData> instances_;
  int count_ = 0;
  bool playing_ = false;
  // Play-on-awake is decided at the first Start, Update or Simulate, not in Awake: code that adds the
  // component configures it (playOnAwake, bursts) only after AddComponent has already run Awake.
  bool autoPlayPending_ = true;
  bool paused_ = false;
  bool stopped_ = true;  // not emitting (after Stop or the end of a cycle)
  float time_ = 0;
  float delayLeft_ = 0;
  float emitAccumulator_ = 0;
  std::vector<int> burstDone_;  // per burst: cycles emitted in the current loop
  uint32_t rng_;
  Aabb bounds_;
  bool hasBounds_ = false;
};

}  // namespace vc
