/*
 * Simulates particles on the CPU and hands them to the renderer as one instanced quad draw. Each
 * Step first emits (start delay, steady rate, bursts), then ages, moves and culls the particles
 * and rebuilds the bounds. Live particles fill the first count_ slots of particles_, and
 * instances_ has the same size, so one index serves both. Reserve sets these sizes and has to run
 * before Spawn, which works out the free room from them.
 */
#include "render/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshFactory.h"
#include "render/Texture.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

// The lowest bit is forced on because a xorshift generator with state 0 yields nothing but zeros.
uint32_t NextSeed() {
  static uint32_t counter = 0x9E3779B9u;
  counter += 0x6D2B79F5u;
  return counter | 1u;
}

const std::shared_ptr<Mesh>& QuadMesh() {
  static const std::shared_ptr<Mesh> quad = MeshFactory::Quad();
  return quad;
}

const std::shared_ptr<Material>& DefaultMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Particle", "Default-Particle");
    mat->SetMainTexture(Texture::SoftCircle());
    return mat;
  }();
  return m;
}

constexpr float kGravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) { SetSharedMaterial(DefaultMaterial()); }

float ParticleSystem::Rand01() {
  // xorshift32: fast, and separate from the game's seeded source.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and below 1.
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Reserve() {
  const size_t n = static_cast<size_t>(std::max(0, main_.maxParticles));
  if (particles_.size() != n) {
    particles_.resize(n);
    instances_.resize(n);
    // A smaller maxParticles drops the particles beyond the new end.
    count_ = std::min(count_, static_cast<int>(n));
  }
  if (burstDone_.size() != emission_.bursts.size()) burstDone_.assign(emission_.bursts.size(), 0);
}

void ParticleSystem::Awake() { Reserve(); }

void ParticleSystem::Start() { ResolveAutoPlay(); }

void ParticleSystem::ResolveAutoPlay() {
  // Runs from Start, Update or Simulate, whichever comes first; an earlier Play, Stop or Pause
  // clears the flag and so overrides playOnAwake.
  if (!autoPlayPending_) return;
  autoPlayPending_ = false;
  if (main_.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  autoPlayPending_ = false;
  Reserve();
  // A paused system goes on from where it was, and one that is still emitting is left alone;
  // otherwise the timeline restarts. Living particles are kept.
  if (paused_) {
    paused_ = false;
  } else if (!playing_ || stopped_) {
    playing_ = true;
    stopped_ = false;
    time_ = 0;
    delayLeft_ = main_.startDelay;
    emitAccumulator_ = 0;
    std::fill(burstDone_.begin(), burstDone_.end(), 0);
  }
  if (withChildren)
    for (ParticleSystem* c : GetComponentsInChildren<ParticleSystem>())
      if (c != this) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  autoPlayPending_ = false;
  playing_ = false;
  stopped_ = true;
  paused_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) count_ = 0;
  if (withChildren)
    for (ParticleSystem* c : GetComponentsInChildren<ParticleSystem>())
      if (c != this) c->Stop(false, behavior);
}

void ParticleSystem::Pause(bool withChildren) {
  autoPlayPending_ = false;
  if (playing_ || count_ > 0) paused_ = true;
  if (withChildren)
    for (ParticleSystem* c : GetComponentsInChildren<ParticleSystem>())
      if (c != this) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
  // Time and play state are untouched, so a playing system goes on emitting.
  count_ = 0;
  hasBounds_ = false;
  if (withChildren)
    for (ParticleSystem* c : GetComponentsInChildren<ParticleSystem>())
      if (c != this) c->Clear(false);
}

// Also true during the start delay, before anything is spawned.
bool ParticleSystem::IsEmitting() const { return playing_ && !stopped_ && !paused_ && emission_.enabled; }

void ParticleSystem::Emit(int count) {
  Reserve();
  Spawn(count);
}

void ParticleSystem::Update() {
  ResolveAutoPlay();
  if (paused_ || (!playing_ && count_ == 0)) return;
  Step(main_.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
  // In steps no longer than a frame, so bursts and deaths land as in play.
  ResolveAutoPlay();
  Reserve();
  while (seconds > 1e-6f) {
    // Step doesn't look at paused_, so a paused system advances here as well.
    const float dt = std::min(seconds, 1.0f / 30.0f);
    Step(dt);
    seconds -= dt;
  }
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0) return;
  Reserve();
  if (playing_ && !stopped_) {
    float emitDt = dt;
    if (delayLeft_ > 0) {
      delayLeft_ -= dt;
      // Only the part of the step past the delay emits: 0.05 left and dt 0.1 give an emitDt of
      // 0.05.
      emitDt = delayLeft_ < 0 ? -delayLeft_ : 0;
    }
    if (emitDt > 0) {
      const float duration = std::max(main_.duration, 0.01f);
      time_ += emitDt;
      if (emission_.enabled) {
        // The fraction is carried over: rate 10 and emitDt 0.25 give 2.5, so 2 spawn and 0.5 stays
        // for the next step.
        emitAccumulator_ += emission_.rateOverTime * emitDt;
        const int n = static_cast<int>(emitAccumulator_);
        emitAccumulator_ -= static_cast<float>(n);
        Spawn(n);
      }
      // The second pass serves a loop that wraps: with duration 1 and time_ 1.02 the first pass
      // fires what is left of the old round, time_ becomes 0.02, and the second pass fires the new
      // round's bursts up to 0.02.
      for (int pass = 0; pass < 2; ++pass) {
        if (emission_.enabled)
          for (size_t i = 0; i < emission_.bursts.size(); ++i) {
            const ParticleBurst& b = emission_.bursts[i];
            // One step can pass several repeats: time 0.5, interval 0.1 and 3 cycles are due at
            // 0.5, 0.6 and 0.7, so a jump to 0.65 fires two.
            while (burstDone_[i] < std::max(1, b.cycles) && b.time + burstDone_[i] * b.interval <= time_) {
              Spawn(b.count);
              ++burstDone_[i];
            }
          }
        if (time_ < duration) break;
        if (main_.loop) {
          time_ = std::fmod(time_, duration);
          std::fill(burstDone_.begin(), burstDone_.end(), 0);
        } else {
          time_ = duration;
          stopped_ = true;
          break;
        }
      }
    }
  }
  // Age, move and cull.
  const float gravity = kGravity * main_.gravityModifier;
  // Clamped at 0 so that strong drag stops a particle rather than turning it round; drag 2 at dt
  // 0.1 keeps 0.8 of the velocity.
  const float keep = std::max(0.0f, 1.0f - lifetime_.drag * dt);
  const float spin = lifetime_.rotationSpeed * Mathf::Deg2Rad * dt;
  bool first = true;
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays, so the moved one is handled next; the order
      // of particles can therefore change.
      p = particles_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += spin;
    const float life = p.age / p.lifetime;
    p.size = lifetime_.sizeEnabled ? p.startSize * Mathf::Lerp(1.0f, lifetime_.endSize, life) : p.startSize;
    // Half the diagonal of a unit quad is about 0.707, so 0.75 times the size covers it at every
    // rotation.
    const Vector3 r(p.size * 0.75f);
    if (first) bounds_ = {p.position - r, p.position + r};
    bounds_.Encapsulate(p.position - r);
    bounds_.Encapsulate(p.position + r);
    first = false;
    ++i;
  }
  hasBounds_ = count_ > 0;
  if (!stopped_ || count_ > 0) return;
  playing_ = false;  // a finished one-shot stops once its last particle is gone
}

void ParticleSystem::Spawn(int n) {
  // Particles that find no free slot are dropped, not queued.
  n = std::min(n, static_cast<int>(particles_.size()) - count_);
  if (n <= 0) return;
  const Matrix4& world = GetTransform()->LocalToWorldMatrix();
  const bool worldSpace = main_.space == SimulationSpace::World;
  for (int k = 0; k < n; ++k) {
    Vector3 pos(0), dir(0, 0, 1);
    if (shape_.enabled) {
      const float r = std::max(0.0f, shape_.radius);
      switch (shape_.shape) {
        case ParticleShape::Sphere:
        case ParticleShape::Hemisphere: {
          const float z = Rand01() * 2 - 1, a = Rand01() * 2 * Mathf::PI;
          const float s = std::sqrt(std::max(0.0f, 1 - z * z));
          dir = {s * std::cos(a), s * std::sin(a), z};
          if (shape_.shape == ParticleShape::Hemisphere) dir.z = std::fabs(dir.z);
          // The cube root fills the volume evenly: a random 0.125 lands at half the radius.
          pos = dir * (r * std::cbrt(Rand01()));
          break;
        }
        case ParticleShape::Cone: {
          // The square root fills the disc evenly: a random 0.25 gives d 0.5, which tilts by 15
          // degrees when the angle is 30 and the radius is not near 0.
          const float a = Rand01() * 2 * Mathf::PI, d = std::sqrt(Rand01());
          pos = {std::cos(a) * d * r, std::sin(a) * d * r, 0};
          // The direction tilts outwards with the distance from the axis; a
          // point-like cone spreads at random inside the angle.
          const float tilt = shape_.angle * Mathf::Deg2Rad * (r > 1e-5f ? d : std::sqrt(Rand01()));
          dir = {std::cos(a) * std::sin(tilt), std::sin(a) * std::sin(tilt), std::cos(tilt)};
          break;
        }
        case ParticleShape::Circle: {
          const float a = Rand01() * 2 * Mathf::PI;
          dir = {std::cos(a), std::sin(a), 0};
          pos = dir * r;
          break;
        }
      }
      pos += shape_.position;
    }
    Particle& p = particles_[static_cast<size_t>(count_++)];
    if (worldSpace) {
      pos = Vector3(world * Vector4(pos, 1.0f));
      dir = glm::mat3(world) * dir;
      const float len = glm::length(dir);
      // Normalised so that the object's scale doesn't change the speed; a direction scaled to
      // nothing falls back to +Z.
      dir = len > 1e-6f ? dir / len : Vector3(0, 0, 1);
    }
    p.position = pos;
    p.velocity = dir * Rand(main_.startSpeed);
    p.color = Color::Lerp(main_.startColor, main_.startColorMax, Rand01());
    p.startSize = p.size = std::max(0.0f, Rand(main_.startSize));
    p.rotation = Rand(main_.startRotation) * Mathf::Deg2Rad;
    p.age = 0;
    // Kept above 0, since age is divided by it.
    p.lifetime = std::max(0.001f, Rand(main_.startLifetime));
  }
}

void ParticleSystem::GetPositions(std::vector<Vector3>& out) const {
  out.clear();
  const Matrix4& world = GetTransform()->LocalToWorldMatrix();
  const bool local = main_.space == SimulationSpace::Local;
  for (int i = 0; i < count_; ++i) {
    const Vector3& p = particles_[static_cast<size_t>(i)].position;
    out.push_back(local ? Vector3(world * Vector4(p, 1.0f)) : p);
  }
}

bool ParticleSystem::WorldBounds(Aabb& out) const {
  if (!hasBounds_ || count_ == 0) {
    out = {};  // nothing to draw; Collect adds nothing either way
    return true;
  }
  out = main_.space == SimulationSpace::World ? bounds_ : bounds_.Transformed(GetTransform()->LocalToWorldMatrix());
  return true;
}

void ParticleSystem::Collect(std::vector<DrawItem>& out, const CameraView& view) {
  Material* m = SharedMaterial().get();
  if (!m || count_ == 0) return;
  const Matrix4& world = GetTransform()->LocalToWorldMatrix();
  const bool local = main_.space == SimulationSpace::Local;
  // Local particles grow with the object's X scale alone; world ones keep their size.
  const float scale = local ? glm::length(Vector3(world[0])) : 1.0f;
  const Color tint = m->MainColor();
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    InstanceData& d = instances_[static_cast<size_t>(i)];
    const Vector3 pos = local ? Vector3(world * Vector4(p.position, 1.0f)) : p.position;
    Color c = p.color * tint;
    if (lifetime_.colorEnabled) c = c * lifetime_.color.Evaluate(p.age / p.lifetime);
    d.model = Matrix4(1.0f);
    // The size goes into this one entry and the rotation into extra.x; apart from that the matrix
    // only moves the quad.
    d.model[0].x = p.size * scale;
    d.model[3] = Vector4(pos, 1.0f);
    d.color = {c.r, c.g, c.b, c.a};
    d.extra = {p.rotation, 0, 1, 1};
  }
  // After Clear and Emit with no Step between there are particles but no bounds, so the object's
  // position stands in.
  const Vector3 center = !hasBounds_ ? Vector3(world[3])
                         : local    ? Vector3(world * Vector4(bounds_.Center(), 1.0f))
                                    : bounds_.Center();
  DrawItem& item = AddItem(out, view, m, center);
  item.mesh = QuadMesh().get();
  // The item points into instances_, so the array must not be resized until the item is drawn. The
  // values don't depend on the view, so collecting for another camera writes the same ones.
  item.instances = instances_.data();
  item.instanceCount = count_;
}

}  // namespace vc
