#include "scenes/TemplateEffettiGiocatore.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/Texture.h"

#include <memory>

namespace vc {

namespace {

// Faint light (sparkles, the rebirth glow, wind) adds up over the sky; everything that must keep its
// colour against a bright daytime sky (fire, fireworks, sparks, dust, smoke) keeps the default blend.
const std::shared_ptr<Material>& Luce() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create("Particle", "EffettiGiocatore-Luce");
    if (mat) {
      mat->SetBlend(BlendMode::Additive);
      mat->SetMainTexture(Texture::SoftCircle());
    }
    return mat;
  }();
  return m;
}

struct Aspetto {
  Color da, a;                // start colour range
  MinMax vita, velocita, dimensione;
  float gravita = 0;          // × 9.81 down; negative rises
  float attrito = 0;          // speed lost per second
  float fineDimensione = 0;   // size at death, from 1
  int massimo = 40;           // pool size
  bool luce = false;          // additive glow
};

// The common part of every effect: looks, a fading colour, a fixed pool, world space (a grip's
// dust stays on the rung while the hand moves on).
void Imposta(ParticleSystem* ps, const Aspetto& a) {
  auto& m = ps->Main();
  m.playOnAwake = false;
  m.startColor = a.da;
  m.startColorMax = a.a;
  m.startLifetime = a.vita;
  m.startSpeed = a.velocita;
  m.startSize = a.dimensione;
  m.startRotation = MinMax(0, 360);
  m.gravityModifier = a.gravita;
  m.maxParticles = a.massimo;
  m.space = SimulationSpace::World;
  auto& l = ps->Lifetime();
  l.drag = a.attrito;
  l.sizeEnabled = true;
  l.endSize = a.fineDimensione;
  l.colorEnabled = true;
  l.color.SetKeys({{Color::White(), 0}}, {{1, 0}, {0.9f, 0.5f}, {0, 1}});
  if (a.luce && Luce()) ps->SetSharedMaterial(Luce());
}

// One shot: `quanti` at once, a cycle of `durata` seconds, no rate.
void Scoppio(ParticleSystem* ps, int quanti, float durata, float tempo = 0) {
  ps->Main().loop = false;
  ps->Main().duration = durata;
  ps->Emission().rateOverTime = 0;
  ps->Emission().bursts = {ParticleBurst{tempo, quanti, 1, 0.01f}};
}

void Forma(ParticleSystem* ps, ParticleShape forma, float raggio, Vector3 posizione = Vector3(0)) {
  ps->Shape().enabled = true;
  ps->Shape().shape = forma;
  ps->Shape().radius = raggio;
  ps->Shape().position = posizione;
}

ParticleSystem* Figlio(ParticleSystem* padre, const char* nome, Vector3 posizione) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(posizione);
  return go->AddComponent<ParticleSystem>();
}

const Color kGesso = Color::Rgb(246, 240, 226);
const Color kPolvere = Color::Rgb(206, 194, 172);
const Color kGrigio = Color::Rgb(150, 150, 156);
const Color kGrigioScuro = Color::Rgb(92, 92, 100);
const Color kFumo = Color::Rgb(120, 118, 122, 200);
const Color kFumoScuro = Color::Rgb(52, 48, 50, 220);
const Color kGiallo = Color::Rgb(255, 226, 90);
const Color kArancio = Color::Rgb(255, 136, 30);
const Color kRosso = Color::Rgb(255, 60, 36);
const Color kBianco = Color::Rgb(255, 255, 255);
const Color kAzzurro = Color::Rgb(140, 220, 255);

// ---- the climber ----

// A blaze streaming down beneath the hands (the emitter sits at their midpoint), left behind as the
// climber rises: rage reads round the climber while the hands and the rungs above them, the ones the
// player reads next, stay clear. The rate comes from the climb.
void RageMode(ParticleSystem* ps) {
  Imposta(ps, {kRosso, kArancio, {0.35f, 0.6f}, {2.0f, 6.0f}, {3.0f, 6.0f}, 0.5f, 0.5f, 0.2f, 80, false});
  ps->Main().loop = true;
  ps->Main().duration = 1;
  ps->Main().playOnAwake = true;  // always running: entering and leaving rage only set the rate
  ps->Emission().rateOverTime = 0;
  // An ellipsoid as wide as the hands' columns, its top well below the palms.
  ps->GetTransform()->SetLocalScale(Vector3(1.8f, 1.0f, 1.0f));
  Forma(ps, ParticleShape::Sphere, 10, Vector3(0, -26, 0));
}

// Wind streaks while falling: specks left hanging in the air around and below the hands, so the
// falling view leaves them rushing up past the climber.
void Caduta(ParticleSystem* ps) {
  Imposta(ps, {Color::Rgb(255, 255, 255, 170), Color::Rgb(200, 225, 255, 120), {0.3f, 0.5f}, {0.0f, 2.0f},
               {0.5f, 1.0f}, -1.5f, 0, 0.5f, 40, true});
  ps->Main().loop = true;
  ps->Main().duration = 1;
  ps->Emission().rateOverTime = 0;
  Forma(ps, ParticleShape::Sphere, 28, Vector3(0, -10, 0));
}

// Faint sparkles dropping away below the hands while the climb is fast.
void Salita(ParticleSystem* ps) {
  Imposta(ps, {kAzzurro, kBianco, {0.3f, 0.6f}, {1.0f, 4.0f}, {0.6f, 1.3f}, 0.6f, 0.5f, 0, 40, true});
  ps->Main().loop = true;
  ps->Main().duration = 1;
  ps->Emission().rateOverTime = 0;
  Forma(ps, ParticleShape::Sphere, 14, Vector3(0, -12, 0));
}

// Fireworks above the finish: four coloured bursts over a second and a half, each a shell that
// bursts into a ball of sparks falling under gravity, the first with a white core flash.
void Vittoria(ParticleSystem* ps) {
  struct Colpo {
    Vector3 dove;
    float quando;
    Color da, a;
  };
  const Colpo colpi[] = {{Vector3(0, 34, 0), 0.0f, kGiallo, kArancio},
                         {Vector3(-24, 24, 0), 0.35f, Color::Rgb(255, 40, 140), Color::Rgb(255, 120, 200)},
                         {Vector3(24, 30, 0), 0.7f, Color::Rgb(150, 60, 255), Color::Rgb(60, 120, 255)},
                         {Vector3(-6, 44, 0), 1.05f, Color::Rgb(40, 220, 90), Color::Rgb(190, 255, 60)},
                         {Vector3(14, 16, 0), 1.4f, kRosso, kArancio}};
  bool primo = true;
  for (const Colpo& c : colpi) {
    ParticleSystem* s = primo ? ps : Figlio(ps, "FuocoArtificiale", Vector3(0));
    Imposta(s, {c.da, c.a, {0.8f, 1.2f}, {16.0f, 24.0f}, {2.4f, 3.6f}, 0.35f, 1.2f, 0.35f, 48, false});
    Scoppio(s, 44, 1.6f + c.quando, c.quando);
    Forma(s, ParticleShape::Sphere, 1.0f, c.dove);
    primo = false;
  }
  ParticleSystem* lampo = Figlio(ps, "Lampo", Vector3(0));
  Imposta(lampo, {kBianco, kGiallo, {0.15f, 0.25f}, {0.0f, 2.0f}, {10.0f, 14.0f}, 0, 0, 1.6f, 4, true});
  Scoppio(lampo, 3, 0.3f);
  Forma(lampo, ParticleShape::Sphere, 1.0f, colpi[0].dove);
}

// A bright ring opening around the hands as they come back, and a column of sparkles rising through it.
void Rinascita(ParticleSystem* ps) {
  Imposta(ps, {Color::Rgb(255, 196, 40), Color::Rgb(255, 240, 150), {0.55f, 0.75f}, {22.0f, 26.0f}, {3.0f, 4.4f}, 0, 1.2f,
               0.4f, 48, false});
  Scoppio(ps, 44, 0.8f);
  Forma(ps, ParticleShape::Circle, 4.0f, Vector3(0, 0, -6));  // in front of the hands
  ps->Main().space = SimulationSpace::Local;  // the ring travels with the hands to their rungs
  ParticleSystem* colonna = Figlio(ps, "Colonna", Vector3(0));
  Imposta(colonna, {kGiallo, kAzzurro, {0.6f, 1.0f}, {0.5f, 2.0f}, {1.4f, 2.4f}, -2.0f, 0.5f, 0.2f, 40, true});
  colonna->Main().loop = false;
  colonna->Main().duration = 0.6f;
  colonna->Emission().rateOverTime = 50;
  Forma(colonna, ParticleShape::Sphere, 16.0f, Vector3(0, -6, 0));
  colonna->Main().space = SimulationSpace::Local;
}

// A big blast: a hot core of orange and yellow, then dark smoke rolling out and up.
void Esplosione(ParticleSystem* ps) {
  Imposta(ps, {kArancio, kGiallo, {0.35f, 0.7f}, {15.0f, 38.0f}, {4.0f, 7.5f}, 0, 2.5f, 0.4f, 56, false});
  Scoppio(ps, 50, 1.0f);
  Forma(ps, ParticleShape::Sphere, 6.0f);
  ParticleSystem* fumo = Figlio(ps, "Fumo", Vector3(0));
  Imposta(fumo, {kFumoScuro, kFumo, {1.0f, 1.6f}, {4.0f, 12.0f}, {5.0f, 9.0f}, -0.25f, 1.5f, 2.0f, 24, false});
  Scoppio(fumo, 20, 1.8f, 0.08f);
  Forma(fumo, ParticleShape::Sphere, 8.0f);
  // Smoke behind the fire: drawn first in the transparent queue.
  fumo->GetTransform()->SetLocalPosition(Vector3(0, 0, 2));
}

// ---- a hand ----

void Preso(ParticleSystem* ps) {
  Imposta(ps, {kGesso, kPolvere, {0.4f, 0.6f}, {8.0f, 14.0f}, {2.4f, 3.8f}, 0.2f, 3.5f, 1.6f, 24, false});
  Scoppio(ps, 16, 0.25f);
  // In front of the fingers (the camera looks along +Z): the hand must not hide its own dust.
  Forma(ps, ParticleShape::Sphere, 3.0f, Vector3(0, 0, -5));
}

void Mancato(ParticleSystem* ps) {
  Imposta(ps, {kGrigio, kGrigioScuro, {0.6f, 0.9f}, {2.0f, 6.0f}, {1.0f, 1.8f}, 1.6f, 0.5f, 0.6f, 16, false});
  Scoppio(ps, 10, 0.4f);
  Forma(ps, ParticleShape::Sphere, 3.0f, Vector3(0, 0, -5));
}

// Puffs rising from the hand for two seconds (after an explosion).
void Fumo(ParticleSystem* ps) {
  Imposta(ps, {kFumo, kGrigio, {1.0f, 1.5f}, {1.0f, 3.0f}, {2.5f, 4.5f}, -0.35f, 0.5f, 2.2f, 30, false});
  ps->Main().loop = false;
  ps->Main().duration = 2.0f;
  ps->Emission().rateOverTime = 14;
  Forma(ps, ParticleShape::Sphere, 3.0f, Vector3(0, 0, -4));
}

// Flames licking up from the hand while it holds a hot bar (played and stopped by the hand).
void Bruciando(ParticleSystem* ps) {
  Imposta(ps, {kRosso, kGiallo, {0.4f, 0.65f}, {1.0f, 3.0f}, {3.2f, 5.4f}, -1.4f, 0.5f, 0.15f, 36, false});
  ps->Main().loop = true;
  ps->Main().duration = 1;
  ps->Emission().rateOverTime = 45;
  Forma(ps, ParticleShape::Sphere, 5.0f, Vector3(0, 0, -4));
}

void Bucato(ParticleSystem* ps) {
  Imposta(ps, {kRosso, Color::Rgb(255, 170, 120), {0.25f, 0.5f}, {10.0f, 24.0f}, {0.8f, 1.5f}, 1.0f, 1.5f, 0.3f, 24,
               false});
  Scoppio(ps, 18, 0.5f);
  Forma(ps, ParticleShape::Sphere, 1.5f, Vector3(0, 0, -4));
}

template <typename F>
void Se(ParticleSystem* ps, F configura) {
  if (ps) configura(ps);
}

}  // namespace

void TemplateEffettiGiocatore::Configura(Giocatore* g) {
  if (!g) return;
  Se(g->particelleRageMode, RageMode);
  Se(g->particelleCaduta, Caduta);
  Se(g->particelleVittoria, Vittoria);
  Se(g->particelleRinascita, Rinascita);
  Se(g->particelleEsplosione, Esplosione);
  Se(g->particelleSalita, Salita);
}

void TemplateEffettiGiocatore::ConfiguraMano(Mano* m) {
  if (!m) return;
  Se(m->particellePreso, Preso);
  Se(m->particelleMancato, Mancato);
  Se(m->particelleFumo, Fumo);
  Se(m->particelleBruciando, Bruciando);
  Se(m->particelleBucato, Bucato);
}

}  // namespace vc
