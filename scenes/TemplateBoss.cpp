/*
 * Builds the boss's giant hand and the projectile it shoots, and registers both as templates. The
 * hand reuses the climber's hand graphics without the watch, then gains a recoil, a pool of
 * projectiles and the points where shots start and missiles arrive. The pool takes the
 * projectile's template while the hand is being built, so the projectile has to be registered by
 * then. The projectiles share one mesh and one material, and their trail, particles and sound
 * start idle.
 */
#include "scenes/TemplateBoss.h"

#include "bosses/ManoBoss.h"
#include "bosses/ProiettileBoss.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/Muovi.h"
#include "framework/PoolSystem.h"
#include "presentation/ManoGrafica.h"
#include "render/Gradient.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/TrailRenderer.h"
#include "scenes/TemplatePioli.h"
#include "scenes/TemplateSkin.h"
#include "services/SuoniGioco.h"

#include <memory>

namespace vc {

namespace {

GameObject* Nodo(const char* nome, Transform* padre, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

// `rate` decides the kind of effect: the sparks pass 0 particles and rate 30 and loop until
// stopped, while the explosion passes 26 and no rate and fires them in one burst, at speeds from
// 13 to 26.
ParticleSystem* Scoppio(Transform* padre, const char* nome, const Color& a, const Color& b, float velocita,
                        float dimensione, int numero, float rate = 0.0f) {
  auto* ps = Nodo(nome, padre)->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = false;
  ps->Main().loop = rate > 0.0f;
  ps->Main().duration = rate > 0.0f ? 5.0f : 0.5f;
  ps->Main().startLifetime = {0.3f, 0.6f};
  ps->Main().startSpeed = {velocita * 0.5f, velocita};
  ps->Main().startSize = {dimensione * 0.6f, dimensione};
  ps->Main().startColor = a;
  ps->Main().startColorMax = b;
  // In world space the sparks stay behind along the path instead of moving with the shot.
  ps->Main().space = SimulationSpace::World;
  ps->Emission().rateOverTime = rate;
  if (numero > 0) ps->Emission().bursts.push_back({0, numero, 1, 0.01f});
  ps->Shape().radius = dimensione;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.1f;
  return ps;
}

GameObject* CostruisciProiettile(Transform* padre) {
  // Created once, at the first projectile, and shared from then on: changing its colour or glow
  // for one shot changes them all. If creation fails the null is kept and not tried again.
  static const std::shared_ptr<Material> sfera = [] {
    auto m = Material::Create("Toon", "Proiettile_Sfera");
    if (m) {
      m->SetMainColor(Color::Rgb(120, 255, 200));
      m->SetFloat("Emission", 0.8f);
    }
    return m;
  }();
  GameObject* go = GameObject::Create("Proiettile", padre);
  auto* p = go->AddComponent<ProiettileBoss>();
  // Taken from the rungs' own constant, so the shots and the ladder agree on the axis if the
  // ladder is ever moved.
  p->asseScala = TemplatePioli::centroX;
  // A straight line from (0, 0) to (1, 1): a quarter of the way in gives 0.25, with no easing.
  p->curvaAnimazioneTragitto = std::make_shared<AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 1));
  // The sphere is a child of its own, so it can be hidden while the trail and the burst on the
  // root play on.
  GameObject* corpo = Nodo("Meteora", go->GetTransform());
  static const std::shared_ptr<Mesh> forma = MeshFactory::Sphere(3.2f, 14, 10);  // one mesh: the shots in flight draw as one call
  corpo->AddComponent<MeshRenderer>(forma, sfera);
  p->corpoMeteora = corpo;
  auto* scia = go->AddComponent<TrailRenderer>();
  scia->SetBatched(true);  // the shots in flight: their trails in one draw
  scia->SetTime(0.45f);
  scia->SetWidth(5.0f, 0.0f);
  scia->SetColorGradient(Gradient::TwoColors(Color(0.5f, 1.0f, 0.85f, 0.85f), Color(0.2f, 0.6f, 1.0f, 0.0f)));
  // Kept off while the shot is idle, or placing it at the hand would leave a streak behind.
  scia->SetEmitting(false);
  p->scia = scia;
  p->particelleScia = Scoppio(go->GetTransform(), "Scintille", Color::Rgb(200, 255, 230), Color::Rgb(80, 220, 255), 3.0f,
                              1.2f, 0, 30.0f);
  p->particelleEsplosione = Scoppio(go->GetTransform(), "Esplosione", Color::Rgb(220, 255, 240), Color::Rgb(60, 200, 255),
                                    26.0f, 2.6f, 26);
  p->suonoEsplosione = go->AddComponent<AudioSource>();
  p->suonoEsplosione->SetPlayOnAwake(false);
  p->suonoEsplosione->SetClip(SuoniGioco::Clip("Meteora_Esplosione"));
  go->SetActive(false);
  return go;
}

GameObject* CostruisciManoBoss(Transform* padre) {
  GameObject* go = GameObject::Create("ManoBoss", padre);
  go->GetTransform()->SetLocalPosition(TemplateBoss::posizioneManoDestra);
  auto* mano = go->AddComponent<ManoBoss>();
  ManoGrafica* grafica = TemplateSkin::AggiungiGrafica(go, TemplateBoss::scalaManoBoss, TemplateSkin::raggioPiolo, false);
  grafica->materialiPropri = true;
  // Destroying the watch's object takes its children with it. The field is cleared as well, so
  // that the graphics do not keep a reference to a watch that is gone.
  if (grafica->orologio) {  // a boss wears no watch
    Object::Destroy(grafica->orologio->GetGameObject());
    grafica->orologio = nullptr;
  }
  mano->manoGrafica = grafica;
  // The recoil moves the skin node and not the hand's root, so a hit does not shift the spawn and
  // target points, which hang from the root. Without a skin node no recoil is attached, so code
  // using scriptMovimento must allow for its absence.
  if (grafica->nodoSkin) {
    auto* rinculo = grafica->nodoSkin->GetGameObject()->AddComponent<Muovi>();
    rinculo->isLocale = true;
    rinculo->vettoreMovimento = Vector3(0, 3.0f, 6.0f);  // pushed back and up by each hit
    rinculo->velocita = 4.0f;
    rinculo->SetIsPlaying(false);
    mano->scriptMovimento = rinculo;
  }
  auto* pool = Nodo("PoolProiettili", go->GetTransform())->AddComponent<PoolSystem>();
  pool->modello = Templates::Find(TemplateBoss::percorsoProiettile);
  pool->numeroOggetti = TemplateBoss::numeroProiettili;
  pool->onStart = false;
  // The pool does not grow, so numeroProiettili is a ceiling for each hand: a pattern with more
  // than ten shots out at once needs a larger constant.
  pool->canExpand = false;
  mano->poolProiettili = pool;
  // Offsets from the hand's root, with negative Z towards the climber. With the hand at (50, 100,
  // 110) and not turned, shots leave from (50, 92, 96) and missiles arrive at (50, 98, 102).
  mano->posizioneSpawnProiettile = Nodo("Spawn", go->GetTransform(), Vector3(0, -8.0f, -14.0f))->GetTransform();
  mano->posizioneColpitoDaMissile = Nodo("Bersaglio", go->GetTransform(), Vector3(0, -2.0f, -8.0f))->GetTransform();
  mano->particellaSparo = Scoppio(go->GetTransform(), "Sparo", Color::Rgb(200, 255, 230), Color::Rgb(80, 220, 255), 14.0f,
                                  3.0f, 16);
  // Hung on the spawn node, so it bursts where the shots leave; it has to come after that node is
  // assigned.
  mano->particellaTappa = Scoppio(mano->posizioneSpawnProiettile, "Snap", Color::Rgb(230, 200, 255),
                                  Color::Rgb(150, 80, 255), 18.0f, 2.4f, 18);
  mano->suonoSparo = SuoniGioco::Clip("Boss_Sparo");
  mano->suonoColpita = SuoniGioco::Clip("Boss_Colpita");
  mano->suonoSnap = SuoniGioco::Clip("Boss_Snap");
  mano->suonoTappo = SuoniGioco::Clip("Boss_Tappo");
  mano->suonoMorte = SuoniGioco::Clip("Boss_Morte");
  // Unlike the projectile, the hand is returned switched on.
  return go;
}

}  // namespace

void TemplateBoss::Registra() {
  Templates::Register(percorsoProiettile, CostruisciProiettile);
  Templates::Register(percorsoMano, CostruisciManoBoss);
}

// Registra adds both paths together, so checking the hand's path is enough to know whether it has
// run.
const Template* TemplateBoss::TemplateMano() {
  if (!Templates::Has(percorsoMano)) Registra();
  return Templates::Find(percorsoMano);
}

}  // namespace vc
