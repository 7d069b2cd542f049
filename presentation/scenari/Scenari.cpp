/*
 * Supplies the toolkit that environment files build scenery with. Registra wraps a builder in a
 * closure that creates the root object and lets the builder fill it. A builder typically asks
 * MeshCondivisa for a mesh, whose callback adds coloured shapes to a Composizione, and passes the
 * result to Parte, which picks one of the two shared materials. Motion and particle helpers then
 * attach components to the objects made. Layout draws come from Dadi, whose sequence is fixed by
 * its seed.
 */
#include "presentation/scenari/Scenari.h"

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/CicloAnimazione.h"
#include "framework/Muovi.h"
#include "framework/Pendolo.h"
#include "framework/Rotazione.h"
#include "framework/Transizione.h"
#include "render/ParticleSystem.h"
#include "presentation/ScenariAmbientazioni.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"

#include <cmath>
#include <map>

namespace vc::scenari {

void RegistraTutti() {
  RegistraCielo();
  RegistraSpooky();
  RegistraPirati();
  RegistraGhiaccio();
  RegistraSottacqua();
  RegistraMatrix();
  RegistraFantasy();
  RegistraEgitto();
  RegistraCina();
  RegistraSpazio();
}

std::string Nome(Ambientazione a, const char* ruolo) { return "Ambientazioni/" + NomeAmbientazione(a) + "/" + ruolo; }

void Registra(Ambientazione a, const char* ruolo, std::function<void(GameObject*)> costruisci) {
  const std::string nome = Nome(a, ruolo);
  const std::string oggetto = NomeAmbientazione(a) + ruolo;
  // The closure owns copies of the object name and the builder, because `ruolo` is a bare pointer
  // and the template can be built long after this call returns.
  Templates::Register(nome, [oggetto, costruisci](Transform* padre) {
    GameObject* go = GameObject::Create(oggetto, padre);
    costruisci(go);
    return go;
  });
}

MeshRenderer* Parte(GameObject* padre, const char* nome, const std::shared_ptr<Mesh>& mesh, const Vector3& posizione,
                    bool luce) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(posizione);
  return go->AddComponent<MeshRenderer>(
      mesh, luce ? ScenariAmbientazioni::MaterialeLuci() : ScenariAmbientazioni::MaterialeUber());
}

std::shared_ptr<Mesh> MeshCondivisa(const std::string& nome, const std::function<void(Composizione&)>& componi) {
  // Only the name is the key: a later call with the same name ignores its `componi`. Names must
  // therefore be unique across all environments, and a callback should not depend on values that
  // change between calls.
  static std::map<std::string, std::shared_ptr<Mesh>> meshes;
  // A new name inserts an empty pointer here. References into a std::map survive later insertions,
  // so `componi` may itself ask for another shared mesh.
  auto& m = meshes[nome];
  if (!m) {
    Composizione c;
    componi(c);
    m = c.Costruisci(nome);
  }
  return m;
}

void Nuvola(Composizione& c, const Vector3& pos, float r, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  // Valore stays below 1, so n is 5, 6 or 7 and the division by n - 1 is never by zero.
  const int n = 5 + static_cast<int>(d.Valore() * 3.0f);
  for (int i = 0; i < n; ++i) {
    // t runs from -0.5 to 0.5 along the cloud. The middle is full size and the ends shrink to 1 -
    // 0.45 = 0.55 of it, before the random factor. With r = 10 the puff centres span 22 units.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f;
    const float dim = r * (1.0f - std::abs(t) * 0.9f) * d.Range(0.7f, 1.0f);
    // A flat bottom and a lumpy top, slightly shaded underneath.
    const Vector3 p = pos + Vector3(t * r * 2.2f, dim * 0.25f + d.Range(-0.1f, 0.2f) * r, d.Range(-0.3f, 0.3f) * r);
    c.Aggiungi(Forme::Sfera(), p, i % 2 ? colore : Color::Lerp(colore, Color::Rgb(200, 210, 235), 0.25f), Vector3(0),
               Vector3(dim * 1.5f, dim * 1.1f, dim * 1.2f));
  }
}

void Collina(Composizione& c, const Vector3& pos, const Vector3& dim, const Color& colore) {
  c.Aggiungi(Forme::SferaLiscia(), pos, colore, Vector3(0), dim * 2.0f);
}

void Abete(Composizione& c, const Vector3& pos, float h, const Color& tronco, const Color& chioma) {
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.12f, 0), tronco, Vector3(0), Vector3(h * 0.1f, h * 0.25f, h * 0.1f));
  // Three overlapping tiers, each narrower and slightly paler than the one below. For h = 10 the
  // centres are at 3.8, 5.8 and 7.8, and the width scales are 5, 3.9 and 2.8.
  for (int i = 0; i < 3; ++i) {
    const float f = 1.0f - 0.22f * static_cast<float>(i);
    c.Aggiungi(Forme::Cono(), pos + Vector3(0, h * (0.38f + 0.2f * static_cast<float>(i)), 0),
               Color::Lerp(chioma, Color::White(), 0.06f * static_cast<float>(i)), Vector3(0),
               Vector3(h * 0.5f * f, h * 0.42f, h * 0.5f * f));
  }
}

void AlberoTondo(Composizione& c, const Vector3& pos, float h, const Color& tronco, const Color& chioma) {
  c.Aggiungi(Forme::Cilindro(), pos + Vector3(0, h * 0.25f, 0), tronco, Vector3(0), Vector3(h * 0.12f, h * 0.5f, h * 0.12f));
  c.Aggiungi(Forme::Sfera(), pos + Vector3(0, h * 0.68f, 0), chioma, Vector3(0), Vector3(h * 0.62f));
  // A smaller, darker ball set off to one side keeps the crown from looking like a perfect sphere.
  c.Aggiungi(Forme::Sfera(), pos + Vector3(h * 0.2f, h * 0.55f, -h * 0.1f), Color::Lerp(chioma, Color::Black(), 0.1f),
             Vector3(0), Vector3(h * 0.4f));
}

void Roccia(Composizione& c, const Vector3& pos, float r, const Color& colore, uint32_t seme) {
  Dadi d(seme);
  // One sphere passes for many rocks because each axis is stretched differently. The tilt stays
  // within 40 degrees while the turn about the vertical is free.
  c.Aggiungi(Forme::Sfera(), pos, colore, Vector3(d.Range(0, 40), d.Range(0, 360), d.Range(0, 40)),
             Vector3(r * d.Range(1.6f, 2.2f), r * d.Range(1.0f, 1.5f), r * d.Range(1.4f, 2.0f)));
}

void Suolo(Composizione& c, float y, float raggio, const Color& colore) {
  // Two units thick and centred one below, which puts the top face at y.
  c.Aggiungi(Forme::Cilindro(), Vector3(0, y - 1.0f, 0), colore, Vector3(0), Vector3(raggio * 2.0f, 2.0f, raggio * 2.0f));
}

void Sparsi(Composizione& c, const Mesh& forma, const Vector3& centro, const Vector3& semiLati, int n, float dMin,
            float dMax, const Color& a, const Color& b, uint32_t seme) {
  Dadi d(seme);
  for (int i = 0; i < n; ++i) {
    // The offsets are half sides, so the box is twice `semiLati` across. A zero on one axis keeps
    // all the pieces in a plane, though a random number is still drawn for it.
    const Vector3 p = centro + Vector3(d.Range(-1, 1) * semiLati.x, d.Range(-1, 1) * semiLati.y, d.Range(-1, 1) * semiLati.z);
    c.Aggiungi(forma, p, Color::Lerp(a, b, d.Valore()), Vector3(0, d.Range(0, 360), 0), Vector3(d.Range(dMin, dMax)));
  }
}

GameObject* Volatile(GameObject* padre, const Vector3& pos, const std::shared_ptr<Mesh>& corpo,
                     const std::shared_ptr<Mesh>& ala, float scala, float battiti, float fase) {
  GameObject* go = GameObject::Create("Volatile", padre->GetTransform());
  go->GetTransform()->SetLocalPosition(pos);
  go->GetTransform()->SetLocalScale(Vector3(scala));
  go->AddComponent<MeshRenderer>(corpo, ScenariAmbientazioni::MaterialeUber());
  for (float lato : {-1.0f, 1.0f}) {
    GameObject* a = GameObject::Create("Ala", go->GetTransform());
    // The right wing is the left one mirrored; both flap about the body's long axis.
    a->GetTransform()->SetLocalScale(Vector3(lato, 1, 1));
    a->AddComponent<MeshRenderer>(ala, ScenariAmbientazioni::MaterialeUber());
    auto* battito = a->AddComponent<Pendolo>();
    battito->SetCurva(CicloAnimazione::CurvaOscillazione());
    battito->asseRotazione = Asse::Z;
    battito->angolo = 32.0f;  // the mirror turns the right wing the other way
    battito->velocita = battiti;
    // Both wings and the body's bobbing below share one phase; giving fliers different phases
    // keeps a flock out of step.
    battito->percentualeProgresso = fase;
  }
  Fluttua(go, Vector3(0, 1.5f, 0), 0.4f, fase);
  return go;
}

void TransizioneVolante(GameObject* set) {
  auto* t = set->AddComponent<Transizione>();
  t->ENTRATA = true;
  t->animazioneEntrata.SCALA = true;
  // Zero is where the entrance starts and the exit ends, so the set grows from nothing and shrinks
  // back to it. BackOut overshoots full size a little before settling.
  t->animazioneEntrata.scala.scala = Vector3(0.0f);
  t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, 0.6f, CurvaAnimazione::BackOut());
  t->USCITA = true;
  t->animazioneUscita.SCALA = true;
  t->animazioneUscita.scala.scala = Vector3(0.0f);
  t->animazioneUscita.scala.parametri = ParametriAnimazione(0.0f, 0.35f, CurvaAnimazione::BackIn());
}

ParticleSystem* Atmosfera(GameObject* padre, const char* nome, const Vector3& centro, float raggio, float caduta,
                          float dimensione, const Color& a, const Color& b, float perSecondo) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(centro);
  auto* ps = go->AddComponent<ParticleSystem>();
  auto& m = ps->Main();
  m.loop = true;
  m.playOnAwake = true;
  m.startLifetime = MinMax(5.0f, 8.0f);
  m.startSpeed = MinMax(0.0f, 1.5f);
  m.startSize = MinMax(dimensione * 0.6f, dimensione);
  m.startColor = a;
  m.startColorMax = b;
  // Lifetimes average 6.5 seconds, so a rate above roughly 60 a second (400 / 6.5) would run into
  // this cap.
  m.maxParticles = 400;
  // In world space, particles already emitted stay behind when the emitter moves instead of being
  // dragged along.
  m.space = SimulationSpace::World;
  // Gravity and drag together give a steady drift of about `caduta` units a second.
  m.gravityModifier = caduta * 0.08f;
  // Tied to the 0.08 above: with gravity near 10, 0.08 × 10 / 0.8 = 1, so the drift matches
  // `caduta`. Changing the drag alone changes the falling speed.
  ps->Lifetime().drag = 0.8f;
  ps->Emission().rateOverTime = perSecondo;
  ps->Shape().shape = ParticleShape::Sphere;
  ps->Shape().radius = raggio;
  // Comes last because it has to run with all the settings above.
  ps->Simulate(6.0f);  // already falling when the level opens
  return ps;
}

void Ondeggia(GameObject* go, float angolo, float velocita, Asse asse) {
  auto* p = go->AddComponent<Pendolo>();
  p->SetCurva(CicloAnimazione::CurvaOscillazione());
  p->asseRotazione = asse;
  p->angolo = angolo;
  p->velocita = velocita;
}

void Gira(GameObject* go, const Vector3& gradiPerSecondo) {
  // A turn of 90 degrees a second is stored as 0.9.
  go->AddComponent<Rotazione>()->rotazione = gradiPerSecondo * 0.01f;  // degrees per (frame time × 100)
}

void Fluttua(GameObject* go, const Vector3& ampiezza, float velocita, float fase) {
  auto* m = go->AddComponent<Muovi>();
  // Local movement keeps the bobbing relative to the parent, so it also works inside a set that is
  // itself moving.
  m->isLocale = true;
  m->vettoreMovimento = ampiezza;
  m->SetCurva(CicloAnimazione::CurvaOscillazione());
  m->velocita = velocita;
  m->percentualeProgresso = fase;
}

// Each call advances the state, so adding or removing one draw shifts every later value from the
// same Dadi. A zero state would stay zero for good; the constructor's + 1 gives seed 0 the state
// 1.
float Dadi::Valore() {
  // xorshift32: enough for laying out rocks and clouds.
  stato_ ^= stato_ << 13;
  stato_ ^= stato_ >> 17;
  stato_ ^= stato_ << 5;
  // Dropping the low 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 keeps the
  // largest result, 16777215 / 16777216, below 1.
  return static_cast<float>(stato_ >> 8) / 16777216.0f;
}

}  // namespace vc::scenari
