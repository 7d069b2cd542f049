/*
 * Builds from code the wrist pieces of a climbing hand and the missile its launcher fires.
 * CostruisciOrologio makes the watch under a hand and calls CostruisciLanciaRazzi to put the
 * launcher inside its case, so whatever moves or scales the case carries the launcher too. The
 * missile is a registered builder instead, made when its template is asked for. Mat() and Forme()
 * hold the materials and meshes the parts share, so a change made through one of them shows on
 * each watch and missile. The builders only wire references and leave the moving parts idle and
 * switched off.
 */
#include "scenes/TemplateArmiPolso.h"

#include "bosses/LanciaRazzi.h"
#include "bosses/Missile.h"
#include "bosses/OrologioDaPolso.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/SquashAndStretch.h"
#include "framework/Transizione.h"
#include "render/Gradient.h"
#include "render/Material.h"
#include "render/MeshFactory.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/TextMesh.h"
#include "render/TrailRenderer.h"
#include "services/SuoniGioco.h"

#include <memory>

namespace vc {

namespace {

GameObject* Nodo(const char* nome, Transform* padre, Vector3 posizione = Vector3(0), Vector3 euler = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre);
  go->GetTransform()->SetLocalPositionAndRotation(posizione, QuaternionFromEuler(euler));
  return go;
}

// Returns null when the material cannot be created: the colour is then skipped and the caller's
// renderer is handed the null.
std::shared_ptr<Material> Toon(const Color& c, const char* nome) {
  auto m = Material::Create("Toon", nome);
  if (m) m->SetMainColor(c);
  return m;
}

// Materials shared by every watch and missile (one draw batch each).
struct Materiali {
  std::shared_ptr<Material> cinturino = Toon(Color::Rgb(48, 40, 58), "Orologio_Cinturino");
  std::shared_ptr<Material> quadrante = Toon(Color::Rgb(236, 240, 246), "Orologio_Quadrante");
  std::shared_ptr<Material> dinamite = Toon(Color::Rgb(214, 46, 40), "Orologio_Dinamite");
  std::shared_ptr<Material> tappo = Toon(Color::Rgb(150, 70, 230), "Orologio_Tappo");
  std::shared_ptr<Material> missile = Toon(Color::Rgb(235, 235, 240), "Missile_Corpo");
  std::shared_ptr<Material> punta = Toon(Color::Rgb(230, 50, 40), "Missile_Punta");
};

// Built at the first call rather than at program start, so no material is created before a builder
// needs one. The const covers the pointers only: recolouring a material from here recolours it for
// everything that uses it.
const Materiali& Mat() {
  static const Materiali m;
  return m;
}

// One mesh per part for the whole pool and both wrists, so the missiles in flight and the two
// hands' watches and launchers draw as one instanced call per part.
struct FormeArmi {
  std::shared_ptr<Mesh> fusto = MeshFactory::Cylinder(0.9f, 4.5f, 10);
  std::shared_ptr<Mesh> punta = MeshFactory::Cone(0.9f, 1.6f, 10);
  std::shared_ptr<Mesh> cannone = MeshFactory::Cylinder(1.4f, 3.6f, 12);
  std::shared_ptr<Mesh> tappo = MeshFactory::Sphere(1.6f, 12, 8);
  std::shared_ptr<Mesh> cinturino = MeshFactory::Box(Vector3(7.0f, 2.6f, 3.2f));
  std::shared_ptr<Mesh> quadrante = MeshFactory::Cylinder(2.1f, 0.5f, 16);
  std::shared_ptr<Mesh> dinamite = MeshFactory::Cylinder(0.9f, 4.6f, 10);
};

// Built at first use like Mat(). A part that made its own mesh instead of taking it from here
// would drop out of the shared draw call.
const FormeArmi& Forme() {
  static const FormeArmi f;
  return f;
}

// One helper for two kinds of effect, chosen by `rate`. Above 0 it loops until stopped: the flames
// pass scoppio 0 and rate 40. At 0 it is a single short burst: the missile's explosion passes 24
// and no rate, so 24 particles leave at once, with lifetimes between 0.27 and 0.45.
ParticleSystem* Particelle(Transform* padre, const char* nome, Vector3 posizione, const Color& a, const Color& b,
                           float vita, float velocita, float dimensione, int scoppio, float rate = 0.0f) {
  auto* ps = Nodo(nome, padre, posizione)->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = false;
  ps->Main().loop = rate > 0.0f;
  ps->Main().duration = rate > 0.0f ? 5.0f : 0.4f;
  ps->Main().startLifetime = {vita * 0.6f, vita};
  ps->Main().startSpeed = {velocita * 0.5f, velocita};
  ps->Main().startSize = {dimensione * 0.6f, dimensione};
  ps->Main().startColor = a;
  ps->Main().startColorMax = b;
  // Particles already born stay where they are while the emitter moves on; in local space the
  // flames would travel rigidly with the missile.
  ps->Main().space = SimulationSpace::World;
  ps->Emission().rateOverTime = rate;
  if (scoppio > 0) ps->Emission().bursts.push_back({0, scoppio, 1, 0.01f});
  ps->Shape().radius = dimensione * 0.5f;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.2f;
  return ps;
}

// Grows in from almost nothing with a little overshoot and shrinks away, on
// game time (the plug's hold and the missile's flight count game time too).
// Never quite 0: a flat matrix reads as mirrored and would split the batch.
void Comparsa(GameObject* go, float entrata, float uscita) {
  // Only the scale channel is switched on, for both directions. Entrance and exit share the same
  // 0.02, so an object shown again starts from the size it left at.
  auto* t = go->AddComponent<Transizione>();
  t->timeIndipendent = false;
  t->animazioneEntrata.SCALA = true;
  t->animazioneEntrata.scala.scala = Vector3(0.02f);
  t->animazioneEntrata.scala.parametri = ParametriAnimazione(0.0f, entrata, CurvaAnimazione::BackOut());
  t->animazioneUscita.SCALA = true;
  t->animazioneUscita.scala.scala = Vector3(0.02f);
  t->animazioneUscita.scala.parametri = ParametriAnimazione(0.0f, uscita, CurvaAnimazione::BackIn());
}

// The root carries the flight, the trail and the particles, while the visible body is a child with
// its own transition. The body can therefore shrink away without shrinking the streak or the
// explosion with it.
GameObject* CostruisciMissile(Transform* padre) {
  GameObject* go = GameObject::Create("Missile", padre);
  auto* missile = go->AddComponent<Missile>();
  GameObject* corpo = Nodo("Corpo", go->GetTransform());
  corpo->GetTransform()->SetLocalScale(Vector3(1.8f));  // reads on a phone across the screen
  Nodo("Fusto", corpo->GetTransform())->AddComponent<MeshRenderer>(Forme().fusto, Mat().missile);
  // The offset is inside the scaled body: 3.0 times 1.8 puts the nose 5.4 units from the missile's
  // root. The flames below hang from the root, so their -2.6 is not scaled.
  Nodo("Punta", corpo->GetTransform(), Vector3(0, 3.0f, 0))
      ->AddComponent<MeshRenderer>(Forme().punta, Mat().punta);
  missile->corpo = corpo;
  Comparsa(corpo, 0.12f, 0.08f);
  auto* scia = go->AddComponent<TrailRenderer>();
  scia->SetBatched(true);  // the missiles in flight: their trails in one draw, their flames then merge too
  scia->SetTime(0.35f);
  scia->SetWidth(2.6f, 0.0f);
  scia->SetColorGradient(Gradient::TwoColors(Color(1.0f, 0.85f, 0.5f, 0.9f), Color(0.6f, 0.6f, 0.65f, 0.0f)));
  // Off until the flight begins, or moving an idle missile to the launcher would draw a streak
  // across the screen.
  scia->SetEmitting(false);
  missile->scia = scia;
  missile->particelleFiamme = Particelle(go->GetTransform(), "Fiamme", Vector3(0, -2.6f, 0), Color::Rgb(255, 220, 90),
                                         Color::Rgb(255, 90, 30), 0.2f, 6.0f, 1.6f, 0, 40.0f);
  missile->particelleEsplosione = Particelle(go->GetTransform(), "Esplosione", Vector3(0), Color::Rgb(255, 240, 150),
                                             Color::Rgb(255, 80, 30), 0.45f, 24.0f, 3.0f, 24);
  go->SetActive(false);
  return go;
}

LanciaRazzi* CostruisciLanciaRazzi(Transform* padre) {
  GameObject* go = Nodo("LanciaRazzi", padre, Vector3(0, 2.2f, -0.6f));
  auto* l = go->AddComponent<LanciaRazzi>();
  GameObject* tubo = Nodo("Cannone", go->GetTransform(), Vector3(0, 1.8f, 0));
  l->materialeCannone = Toon(l->coloreNormale, "LanciaRazzi_Cannone");  // its own copy: each wrist glows on its own
  tubo->AddComponent<MeshRenderer>(Forme().cannone, l->materialeCannone);
  l->squashCannone = tubo->AddComponent<SquashAndStretch>();
  l->squashCannone->SetIsPlaying(false);
  // An empty node marking the mouth. It also serves below as the start of the missile's path, so
  // moving it moves both.
  l->cannone = Nodo("Bocca", go->GetTransform(), Vector3(0, 4.0f, 0))->GetTransform();
  l->tappo = Nodo("Tappo", go->GetTransform(), Vector3(0, 4.1f, 0));
  l->tappo->AddComponent<MeshRenderer>(Forme().tappo, Mat().tappo);
  Comparsa(l->tappo, 0.25f, 0.2f);
  l->tappo->SetActive(false);
  l->puntoInizialeTraiettoria = l->cannone;
  // The handles are children of the launcher, so the path turns with the wrist. Each offset adds
  // to those of its parents: this one, at (0, 45, -12), lies at (0, 47.2, -12.6) in the case and
  // (0, 51.2, -18.6) from the watch's root. Negative Z bends the path towards the camera, and the
  // underwater handle bends it less.
  l->manigliaInizialeTraiettoria = Nodo("Maniglia1", go->GetTransform(), Vector3(0, 45, -12))->GetTransform();
  l->manigliaFinaleTraiettoria = Nodo("Maniglia2", go->GetTransform(), Vector3(0, 80, -25))->GetTransform();
  l->manigliaFinaleTraiettoriaSottacqua = Nodo("Maniglia2Sottacqua", go->GetTransform(), Vector3(0, 60, -10))->GetTransform();
  l->particellaEsplosione = Particelle(go->GetTransform(), "Sparo", Vector3(0, 4.2f, 0), Color::Rgb(255, 250, 200),
                                       Color::Rgb(255, 150, 40), 0.2f, 10.0f, 1.8f, 10);
  l->particelleTappo = Particelle(go->GetTransform(), "Tappo", Vector3(0, 4.2f, 0), Color::Rgb(200, 150, 255),
                                  Color::Rgb(120, 60, 220), 0.4f, 8.0f, 1.4f, 14);
  l->particelleTappoScomparso = Particelle(go->GetTransform(), "TappoVia", Vector3(0, 4.2f, 0), Color::Rgb(230, 210, 255),
                                           Color::Rgb(150, 90, 240), 0.35f, 10.0f, 1.2f, 12);
  // The only looping effect of the launcher: burst 0 and rate 14 keep it smoking until it is
  // stopped, while the other three end by themselves.
  l->particelleFumoRicarica = Particelle(go->GetTransform(), "FumoRicarica", Vector3(0, 4.2f, 0), Color::Rgb(120, 120, 125),
                                         Color::Rgb(60, 60, 64), 0.8f, 4.0f, 2.0f, 0, 14.0f);
  l->suonoEsplosione = SuoniGioco::Clip("LanciaRazzi_Sparo");
  l->suonoStappo = SuoniGioco::Clip("LanciaRazzi_Stappo");
  l->suonoScarico = SuoniGioco::Clip("LanciaRazzi_Scarico");
  l->suonoCaricaIngorgo = SuoniGioco::Clip("LanciaRazzi_CaricaIngorgo");
  // The alarm loops, so it needs a source of its own that can be stopped; the four sounds above
  // are plain clips.
  l->suonoAllarme = go->AddComponent<AudioSource>();
  l->suonoAllarme->SetPlayOnAwake(false);
  l->suonoAllarme->SetClip(SuoniGioco::Clip("LanciaRazzi_Allarme"));
  l->suonoAllarme->SetLoop(true);
  go->SetActive(false);
  return l;
}

}  // namespace

void TemplateArmiPolso::Registra() { Templates::Register(percorsoMissile, CostruisciMissile); }

// Registers the builder on demand, so a caller does not depend on Registra having run, and reuses
// the existing template when it has.
const Template* TemplateArmiPolso::TemplateMissile() {
  if (Templates::Has(percorsoMissile)) return Templates::Find(percorsoMissile);
  return Templates::Register(percorsoMissile, CostruisciMissile);
}

// The root stays active and only the case under it is switched off. The watch component and the
// fuse's source live on the root, so they remain available while no face is shown.
OrologioDaPolso* TemplateArmiPolso::CostruisciOrologio(Transform* mano) {
  GameObject* radice = GameObject::Create("Orologio", mano);
  auto* o = radice->AddComponent<OrologioDaPolso>();
  // In front of the wrist, so the face is never buried in it.
  GameObject* cassa = Nodo("Cassa", radice->GetTransform(), Vector3(0, 4.0f, -6.0f));
  o->orologio = cassa;
  Nodo("Cinturino", cassa->GetTransform())->AddComponent<MeshRenderer>(Forme().cinturino, Mat().cinturino);
  // The turn about X lays the cylinder's axis along Z, with a flat end to the camera. The strap is
  // 3.2 deep and reaches z -1.6, so the dial at -1.7 stands out in front of it.
  Nodo("Quadrante", cassa->GetTransform(), Vector3(0, 0, -1.7f), Vector3(-90, 0, 0))
      ->AddComponent<MeshRenderer>(Forme().quadrante, Mat().quadrante);
  // The dial is 0.5 thick around z -1.7, so its front lies at -1.95; the digits at -2.1 clear it
  // and are not hidden inside.
  auto* scritta = Nodo("Secondi", cassa->GetTransform(), Vector3(0, 0, -2.1f))->AddComponent<TextMesh>("0");
  scritta->SetCharacterSize(2.4f);
  scritta->SetFontStyle(FontStyle::Bold);
  scritta->SetAnchor(TextAnchor::MiddleCenter);
  scritta->SetColor(Color::Rgb(30, 24, 48));
  o->scrittaSecondi = scritta;

  GameObject* esplosivi = Nodo("Esplosivi", cassa->GetTransform(), Vector3(0, 0, -0.4f));
  // The sign of x picks the name, the side and the field that receives the pulse. At 4.6 from the
  // centre with radius 0.9, a stick's inner edge is at 3.7, just outside the strap's half width of
  // 3.5.
  for (float x : {-1.0f, 1.0f}) {
    GameObject* stick = Nodo(x < 0 ? "DinamiteSinistra" : "DinamiteDestra", esplosivi->GetTransform(), Vector3(x * 4.6f, 0.6f, 0));
    stick->AddComponent<MeshRenderer>(Forme().dinamite, Mat().dinamite);
    auto* pulsa = stick->AddComponent<SquashAndStretch>();
    pulsa->velocita = 1.2f;
    pulsa->intensita = 0.35f;
    (x < 0 ? o->dinamiteSinistra : o->dinamiteDestra) = pulsa;
  }
  o->esplosiviOrologio = esplosivi;
  // Dynamite and launcher are switched off separately from the case that holds them, so showing
  // either takes two steps: its own node and the case must both be active.
  esplosivi->SetActive(false);
  // The fuse loops on the root, outside the case, so hiding the case is not what ends it: the
  // source has to be stopped.
  o->miccia = radice->AddComponent<AudioSource>();
  o->miccia->SetPlayOnAwake(false);
  o->miccia->SetClip(SuoniGioco::Clip("Sfrigolio"));
  o->miccia->SetLoop(true);

  o->lanciaRazzi = CostruisciLanciaRazzi(cassa->GetTransform());
  // Placed on the case, so strap, digits, dynamite and launcher grow and shrink together as one
  // object.
  Comparsa(cassa, 0.3f, 0.25f);
  cassa->SetActive(false);
  return o;
}

}  // namespace vc
