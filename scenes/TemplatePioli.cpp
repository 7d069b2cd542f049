/*
 * Assembles every kind of rung in code and registers each as a template. Templates() gives its
 * caller a table indexed by TipoPiolo and runs Registra() first if the plain rung is not
 * registered yet. Registra() wraps each row of kCostruttori in a factory that creates the object
 * and passes it to that kind's builder. A builder starts with Radice for the Piolo component; all
 * but the plain one then add a module and fill its pointers with the parts, sounds and emitters
 * they have made. Many of those parts are left inactive or stopped until something starts them.
 */
#include "scenes/TemplatePioli.h"

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Template.h"
#include "framework/LookAt.h"
#include "framework/Muovi.h"
#include "framework/Pendolo.h"
#include "framework/Rotazione.h"
#include "framework/Scala.h"
#include "framework/SquashAndStretch.h"
#include "framework/VolumeShaker.h"
#include "ladder/Piolo.h"
#include "ladder/StantuffoPioloMobile.h"
#include "presentation/ArcoElettrico.h"
#include "presentation/BloomLineRenderer.h"
#include "presentation/ComparsaGhost.h"
#include "presentation/Effetti.h"
#include "presentation/MeshPioli.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/LineRenderer.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/TextMesh.h"
#include "services/SuoniGioco.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vc {

namespace {

constexpr float kX = TemplatePioli::centroX;
constexpr float kL = TemplatePioli::larghezza;
// A full box is 50 × 2 × 4 and a half one 25 × 2 × 4. With slots 10 units apart, 8 units of height
// stay free between the boxes of two neighbouring rungs.
const Vector3 kBoxPieno(kL, 2.0f, 4.0f);
const Vector3 kBoxMezzo(kL * 0.5f, 2.0f, 4.0f);

// The position is local to the parent. A part hung from the rung's root needs kX to reach the
// ladder's axis, while one hung from a child already at kX counts from the axis and takes 0.
GameObject* Figlio(const char* nome, GameObject* padre, Vector3 posizione = Vector3(0)) {
  GameObject* go = GameObject::Create(nome, padre->GetTransform());
  go->GetTransform()->SetLocalPosition(posizione);
  return go;
}

// A child that draws one of the shared rung meshes (a ladder of hundreds of
// rungs is then one instanced draw per mesh on screen).
MeshRenderer* Vista(GameObject* padre, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& materiale,
                    Vector3 posizione = Vector3(0), const char* nome = "Vista") {
  return Figlio(nome, padre, posizione)->AddComponent<MeshRenderer>(mesh, materiale);
}

// The layer goes on the very object that gets the collider, because many boxes sit on a child and
// not on the rung's root, and the hands' probe looks for this layer.
BoxCollider* Box(GameObject* go, const Vector3& size, const Vector3& centro) {
  go->SetLayer(TemplatePioli::layerPioli);
  return go->AddComponent<BoxCollider>(size, centro);
}

// The common emitter, placed on the ladder's axis and a little in front of the bar (negative z is
// the near side; the rocket stands behind at +3.2). Callers change what differs on the returned
// system. The default radius of 25 spreads the particles over the whole rung.
ParticleSystem* Particelle(GameObject* padre, const char* nome, const Color& da, const Color& a, float emissione = 20.0f,
                           bool loop = true, float raggio = kL * 0.5f) {
  GameObject* go = Figlio(nome, padre, Vector3(kX, 0, -1.5f));
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->Main().playOnAwake = false;
  ps->Main().loop = loop;
  ps->Main().startLifetime = MinMax(0.4f, 0.8f);
  ps->Main().startSize = MinMax(0.8f, 1.6f);
  ps->Main().startSpeed = MinMax(4.0f, 10.0f);
  ps->Main().startColor = da;
  ps->Main().startColorMax = a;
  // The busiest stream here, 60 a second living at most 0.8 s, keeps about 48 alive, so the cap
  // does not thin it.
  ps->Main().maxParticles = 120;
  ps->Emission().rateOverTime = emissione;
  ps->Shape().shape = ParticleShape::Sphere;
  ps->Shape().radius = raggio;
  ps->Lifetime().sizeEnabled = true;
  ps->Lifetime().endSize = 0.2f;
  // Asleep until first played: hundreds of idle emitters would cost every frame.
  go->SetActive(false);
  return ps;
}

// A burst emitter (explosions, splinters, puffs): a handful at once, then done.
ParticleSystem* Scoppio(GameObject* padre, const char* nome, const Color& da, const Color& a, int quanti,
                        float raggio = kL * 0.5f) {
  // With a rate of zero and no loop, the burst added below is the only source of particles. They
  // live at most 0.9 s, so they have all gone before the 1 s duration ends.
  ParticleSystem* ps = Particelle(padre, nome, da, a, 0.0f, false, raggio);
  ps->Main().duration = 1.0f;
  ps->Main().startLifetime = MinMax(0.4f, 0.9f);
  ps->Main().startSpeed = MinMax(8.0f, 20.0f);
  ps->Main().gravityModifier = 1.0f;
  ps->Emission().bursts.push_back({0.0f, quanti, 1, 0.01f});
  return ps;
}

// Built silent: whoever holds the source has to play it. The clip is looked up by name when the
// rung is built.
AudioSource* Sorgente(GameObject* go, const char* clip, bool loop, float volume) {
  auto* s = go->AddComponent<AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetClip(SuoniGioco::Clip(clip));
  s->SetLoop(loop);
  s->SetVolume(volume);
  return s;
}

// A glow that faces the play camera (the hot and the magnetic bars).
LookAt* Bagliore(GameObject* go, const Color& colore, const Vector3& dimensione) {
  // Two objects share the work: the outer one turns to the camera and the inner quad carries the
  // size, so turning and scaling never mix in one transform.
  GameObject* b = Figlio("Bagliore", go, Vector3(kX, 0, 1.5f));
  auto* look = b->AddComponent<LookAt>();
  look->guardaCamera = true;
  GameObject* quad = Figlio("Quad", b);
  quad->GetTransform()->SetLocalScale(dimensione);
  auto* r = quad->AddComponent<MeshRenderer>(MeshPioli::Quad(), MeshPioli::Bagliore());
  r->SetSortingOrder(-1);  // behind the sparks
  r->GetMaterial()->SetMainColor(colore);
  return look;
}

// The root every kind shares: the rung, its full-width box and, given a mesh, its body.
Piolo* Radice(GameObject* go, const std::shared_ptr<Mesh>& corpo = nullptr,
              const std::shared_ptr<Material>& materiale = MeshPioli::Solido()) {
  // Without a mesh no box is made either and `collisore` is left unset, so a builder that calls
  // this with the object alone has to assign it itself, as Mezzo, Spezzato, Mobile and the others
  // do.
  go->SetLayer(TemplatePioli::layerPioli);
  auto* piolo = go->AddComponent<Piolo>();
  if (corpo) {
    piolo->collisore = Box(go, kBoxPieno, Vector3(kX, 0, 0));
    Vista(go, corpo, materiale, Vector3(kX, 0, 0), "Corpo");
  }
  return piolo;
}

void Normale(GameObject* go) { Radice(go, MeshPioli::Normale()); }

// The half bar hangs off centre from a block that sits on the axis. Its box is centred at 7.5 -
// 12.5 = -5, the left hand's column; turning the block 180° about Y takes it to 7.5 + 12.5 = 20,
// the right hand's. For this the box must stay on the block and not on the root.
void Mezzo(GameObject* go) {
  Piolo* p = Radice(go);
  GameObject* blocco = Figlio("Blocco", go, Vector3(kX, 0, 0));
  p->collisore = Box(blocco, kBoxMezzo, Vector3(-kL * 0.25f, 0, 0));
  Vista(blocco, MeshPioli::Mezzo(), MeshPioli::Solido(), Vector3(0), "Mezzo");
  p->moduloMezzo = go->AddComponent<ModuloMezzo>();
  p->moduloMezzo->blocco = blocco;
}

// A whole bar with its full box, plus the live effects gathered under one object, `bloom`. The arc
// is a child of the tube of light, so one switch shows or hides both.
void Elettrico(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Elettrico());
  auto* m = p->moduloElettrico = go->AddComponent<ModuloElettrico>();
  m->intervalloTempo = Vector2(2.0f, 1.0f);
  m->particelle = Particelle(go, "Scintille", Color::Rgb(180, 240, 255), Color::Rgb(255, 250, 160), 40.0f);
  m->particelle->Main().gravityModifier = 1.2f;
  // Live: a soft tube of light and a crackling arc along the bar (both run only while shown).
  m->bloom = Figlio("Bloom", go, Vector3(kX, 0, 0));
  m->bloom->AddComponent<MeshRenderer>(MeshPioli::GlowBarra(), MeshPioli::Luce());
  GameObject* arco = Figlio("Arco", m->bloom);
  auto* linea = arco->AddComponent<LineRenderer>();
  linea->SetUseWorldSpace(false);
  linea->SetSharedMaterial(MeshPioli::Linea());
  linea->SetBatched(true);  // every live arc in one draw: they crackle anew every frame
  auto* crepitio = arco->AddComponent<ArcoElettrico>();
  crepitio->linea = linea;
  crepitio->Scatta();
  auto* glow = arco->AddComponent<BloomLineRenderer>();
  glow->lineRenderer = linea;
  glow->colore = Color::Rgb(200, 245, 255);
  glow->spessore = 0.9f;
  glow->falloffAlfa = 0.08f;
  glow->lampeggia = true;
  glow->spessoreMinimoLampeggia = 0.6f;
  glow->spessoreMassimoLampeggia = 1.3f;
  glow->velocitaLampeggia = 6.0f;
  glow->curvaLampeggia = CurvaAnimazione::Pulse();
  // Called after the fields above are filled in, the order Razzo keeps for its flash too.
  glow->ApplicaOpzioni();
  m->bloom->SetActive(false);
  // The hum starts at volume 0, so playing it is not enough to hear it: the volume has to be
  // raised as well.
  m->audioSource = Sorgente(go, "Ronzio", true, 0.0f);
}

// Two half bars under a body on the axis: the left one, centred at x -5, can break and the right
// one, at x 20, holds. Turning the body 180° swaps them. The rung's own collider is the piece that
// holds, while the breaking piece's box belongs to the module, so one can be switched off without
// the other.
void Spezzato(GameObject* go) {
  Piolo* p = Radice(go);
  GameObject* corpo = Figlio("Corpo", go, Vector3(kX, 0, 0));
  GameObject* rompe = Figlio("PezzoDaRompere", corpo, Vector3(-kL * 0.25f, 0, 0));
  GameObject* fisso = Figlio("PezzoFisso", corpo, Vector3(kL * 0.25f, 0, 0));
  auto* m = p->moduloSpezzato = go->AddComponent<ModuloSpezzato>();
  m->colliderSpezzato = Box(rompe, kBoxMezzo, Vector3(0));
  p->collisore = Box(fisso, kBoxMezzo, Vector3(0));
  Vista(rompe, MeshPioli::SpezzatoRotto(), MeshPioli::Solido());
  Vista(fisso, MeshPioli::SpezzatoFisso(), MeshPioli::Solido());
  m->piolo = corpo;
  m->pezzoDaRompere = rompe;
  m->suonoSpezzato = SuoniGioco::Clip("Spezzato");
  // The splinters hang from the rung and not from the breaking piece, so hiding that piece does
  // not hide them too.
  m->particelle = Scoppio(go, "Schegge", Color::Rgb(200, 150, 96), Color::Rgb(120, 80, 46), 24, kL * 0.2f);
}

void Incandescente(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Incandescente(), MeshPioli::Caldo());
  auto* m = p->moduloIncandescente = go->AddComponent<ModuloIncandescente>();
  // The glow is 64 units wide against the bar's 50, so 7 units of light show past each end.
  m->scriptBillboardBloom = Bagliore(go, Color::Rgb(255, 120, 40, 150), Vector3(kL + 14.0f, 11.0f, 1.0f));
}

// Rung motion runs on game time: it speeds up with the arcade's time scale and stops under a tutorial card.
template <typename T>
T* Moto(GameObject* go, float velocita) {
  // The playing state is left as the component has it, so a motion that must wait for its module
  // needs its own SetIsPlaying(false) after this call.
  T* m = go->AddComponent<T>();
  m->timeIndipendent = false;
  m->velocita = velocita;
  return m;
}

// One half of the bar on its piston. The housing stays at the pole; the bar
// slides into it and back out (a relative scale along X from its root), and
// its box goes with it, so a hand closing where the bar has drawn back grips
// air. Drawn back to a tenth, the bar ends 7 units from the pole and leaves
// its hand's column (12.5 from the pole) bare for about a quarter of the
// cycle. The rod beneath runs half a cycle behind.
constexpr float kScalaRientrata = 0.1f;

// `x` is the pole this half is fixed to. The parts are laid out along +X from there; the right
// half is the same build turned 180° about Y, so both bars point at the middle of the ladder.
StantuffoPioloMobile* Stantuffo(GameObject* go, const char* nome, float x, bool destro) {
  GameObject* s = Figlio(nome, go, Vector3(x, 0, 0));
  if (destro) s->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
  auto* st = s->AddComponent<StantuffoPioloMobile>();
  s->AddComponent<MeshRenderer>(MeshPioli::Mobile(), MeshPioli::Lucido());
  GameObject* barra = Figlio("Barra", s, Vector3(MeshPioli::inizioBarraMobile, 0, 0));
  // The scale works from the bar's own origin, which lies at its root, so the end near the pole
  // stays put and only the far end moves.
  st->scriptMovimentoPiolo = Moto<Scala>(barra, 0.55f);
  st->scriptMovimentoPiolo->tipoScala = Scala::TipoScala::Relativa;
  st->scriptMovimentoPiolo->scalaFinale = Vector3(kScalaRientrata, 1, 1);
  st->scriptMovimentoPiolo->SetIsPlaying(false);
  barra->AddComponent<MeshRenderer>(MeshPioli::BarraMobile(), MeshPioli::Lucido());
  // From the bar's root to the middle of the ladder, so the two halves meet when fully out. The
  // box is centred at half this length to start at the root like the bar; centred at 0 it would
  // stick out behind and shrink about the wrong point.
  const float lunghezza = kL * 0.5f - MeshPioli::inizioBarraMobile;
  st->collisore = Box(barra, Vector3(lunghezza, 2.0f, 4.0f), Vector3(lunghezza * 0.5f, 0, 0));
  GameObject* asta = Figlio("Asta", s);
  st->scriptMovimentoStantuffo = Moto<Scala>(asta, 0.55f);
  st->scriptMovimentoStantuffo->tipoScala = Scala::TipoScala::Relativa;
  st->scriptMovimentoStantuffo->scalaFinale = Vector3(1.35f, 1, 1);
  st->scriptMovimentoStantuffo->SetIsPlaying(false);
  // Adds one event entry, so that index 0 exists for whoever hooks into this motion.
  st->scriptMovimentoStantuffo->eventiAnimazione.emplace_back();
  asta->AddComponent<MeshRenderer>(MeshPioli::StantuffoAsta(), MeshPioli::Lucido());
  return st;
}

void Mobile(GameObject* go) {
  Piolo* p = Radice(go);
  auto* m = p->moduloMobile = go->AddComponent<ModuloMobile>();
  // The poles stand 25 units either side of the axis, at x -17.5 and 32.5.
  m->stantuffoSX = Stantuffo(go, "StantuffoSX", kX - kL * 0.5f, false);
  m->stantuffoDX = Stantuffo(go, "StantuffoDX", kX + kL * 0.5f, true);
  // Each half carries its own box; the left one stands for the rung.
  p->collisore = m->stantuffoSX->collisore;
}

// The bar and its full box belong to the root, while the ice and the canisters hang from `blocco`.
// Turning the block 180° therefore moves the ice from the right hand's column to the left one and
// leaves the bar and its collider where they were.
void Ghiacciato(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Ghiacciato());
  auto* m = p->moduloGhiacciato = go->AddComponent<ModuloGhiaccio>();
  m->blocco = Figlio("Blocco", go, Vector3(kX, 0, 0));
  m->ghiaccio = Figlio("Ghiaccio", m->blocco, Vector3(kL * 0.25f, 0, 0));
  m->ghiaccio->AddComponent<MeshRenderer>(MeshPioli::Ghiaccio(), MeshPioli::Lucido());
  // The canisters stand on the bar by the poles; the right one (in the block's turn) blows.
  m->bombolaDx = Figlio("BombolaDx", m->blocco, Vector3(kL * 0.5f - 3.5f, 4.6f, 0));
  m->bombolaSx = Figlio("BombolaSx", m->blocco, Vector3(-kL * 0.5f + 3.5f, 4.6f, 0));
  for (GameObject* b : {m->bombolaDx, m->bombolaSx}) b->AddComponent<MeshRenderer>(MeshPioli::Bombola(), MeshPioli::Lucido());
  m->suonoScivolone = SuoniGioco::Clip("Scivolone");
  m->suonoSoffio = SuoniGioco::Clip("Soffio");
}

// Built without Radice's mesh because the body has to be a separate child that squashes: the box
// stays on the root and keeps its full size while the rubber wobbles.
void Salterino(GameObject* go) {
  Piolo* p = Radice(go);
  p->collisore = Box(go, kBoxPieno, Vector3(kX, 0, 0));
  // A rubbery bar that never quite keeps still.
  GameObject* gomma = Figlio("Corpo", go, Vector3(kX, 0, 0));
  gomma->AddComponent<MeshRenderer>(MeshPioli::Salterino(), MeshPioli::Solido());
  auto* molla = Moto<SquashAndStretch>(gomma, 1.3f);
  molla->intensita = 0.35f;
  p->moduloSalterino = go->AddComponent<ModuloSalterino>();
  p->moduloSalterino->suonoSalto = SuoniGioco::Clip("Salto");
}

// What travels with the rocket (body, dial, digits, fire, smoke) hangs from `containerRazzo`; the
// explosion and its flash hang from the rung, so they stay at the bar wherever the container has
// gone.
void Razzo(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Razzo(), MeshPioli::Lucido());
  auto* m = p->moduloRazzo = go->AddComponent<ModuloRazzo>();
  // The rocket stands behind the bar, nose up into the empty stretch it will fly through.
  m->containerRazzo = Figlio("Razzo", go, Vector3(kX, 7.5f, 3.2f));
  Vista(m->containerRazzo, MeshPioli::RazzoCorpo(), MeshPioli::Lucido(), Vector3(0), "Corpo");
  m->scriptSquash = Moto<SquashAndStretch>(m->containerRazzo, 1.5f);
  m->scriptSquash->intensita = 0.05f;  // an idle throb; the launch squashes it for real
  m->oscillazioneRazzo = Moto<Pendolo>(m->containerRazzo, 2.0f);
  m->oscillazioneRazzo->SetCurva(CicloAnimazione::CurvaOscillazione());
  m->oscillazioneRazzo->angolo = 0.0f;  // still until the countdown sways it
  m->oscillazioneRazzoMassima = 6.0f;
  m->angoloOscillazioneRazzoMassima = 8.0f;
  GameObject* tachimetro = Figlio("Tachimetro", m->containerRazzo, Vector3(0, 2.6f, -3.3f));
  tachimetro->AddComponent<MeshRenderer>(MeshPioli::Tachimetro(), MeshPioli::Solido());
  // Speed 0 and stopped: the dial's motion needs both a speed and a start before it does anything.
  m->scalaTachimetro = Moto<Scala>(tachimetro, 0.0f);
  m->scalaTachimetro->scalaFinale = Vector3(1);
  m->scalaTachimetro->SetIsPlaying(false);
  GameObject* scritta = Figlio("Secondi", m->containerRazzo, Vector3(0, -2.2f, -3.4f));
  // The first digits come from the module's own starting value, so the text cannot disagree with
  // it.
  m->scrittaSecondi = scritta->AddComponent<TextMesh>(std::to_string(m->valoreTachimetroIniziale));
  m->scrittaSecondi->SetCharacterSize(4.2f);
  m->scrittaSecondi->SetFontStyle(FontStyle::Bold);
  m->scrittaSecondi->SetAnchor(TextAnchor::MiddleCenter);
  m->scrittaSecondi->SetColor(Color::White());
  m->scrittaSecondi->SetOutline(Color::Rgb(30, 20, 40), 0.08f);
  // The explosion's flash: a white-hot streak across the rung, hidden until then.
  GameObject* lampo = Figlio("Bloom", go, Vector3(kX, 0, -2.0f));
  auto* linea = lampo->AddComponent<LineRenderer>();
  linea->SetUseWorldSpace(false);
  linea->SetSharedMaterial(MeshPioli::Linea());
  linea->SetBatched(true);
  // The streak runs from -35 to 35, 10 units past each end of the 50-unit bar.
  linea->SetPositions({Vector3(-kL * 0.7f, 0, 0), Vector3(0, 0, 0), Vector3(kL * 0.7f, 0, 0)});
  m->bloom = lampo->AddComponent<BloomLineRenderer>();
  m->bloom->lineRenderer = linea;
  m->bloom->colore = Color::Rgb(255, 230, 170);
  // Copied from the colour above, so a change there keeps the two equal.
  m->bloom->coloreIniziale = m->bloom->colore;
  m->bloom->spessore = 9.0f;
  m->bloom->ApplicaOpzioni();
  lampo->SetActive(false);
  m->volumeShaker = go->AddComponent<VolumeShaker>();
  m->audioSourceSibilo = Sorgente(go, "Sibilo", true, 0.5f);
  m->suonoEsplosione = SuoniGioco::Clip("EsplosioneRazzo");
  m->particelleEsplosione = Scoppio(go, "Esplosione", Color::Rgb(255, 220, 90), Color::Rgb(255, 90, 30), 60, 6.0f);
  m->particelleRazzo = Particelle(m->containerRazzo, "Fuoco", Color::Rgb(255, 230, 120), Color::Rgb(255, 110, 30), 60.0f, true, 1.5f);
  // Particelle places its emitter at x 7.5 for a parent at the rung's origin. The container is
  // already on the axis, so without this reset the fire would burn 7.5 units to one side. The
  // smoke below needs the same.
  m->particelleRazzo->GetTransform()->SetLocalPosition(Vector3(0, -8.5f, 0));
  m->particelleRazzo->GetTransform()->SetLocalEulerAngles(Vector3(90, 0, 0));
  m->particelleRazzo->Shape().shape = ParticleShape::Cone;
  m->particelleFumo = Particelle(m->containerRazzo, "Fumo", Color::Rgb(230, 230, 235), Color::Rgb(160, 160, 170), 30.0f, true, 2.0f);
  m->particelleFumo->GetTransform()->SetLocalPosition(Vector3(0, -9.0f, 0));
  m->particelleFumo->Main().startSize = MinMax(2.0f, 4.0f);
  // Smoke swells to 2.5 times its size as it ages, where the shared default shrinks particles to
  // 0.2.
  m->particelleFumo->Lifetime().endSize = 2.5f;
}

void Ghost(GameObject* go) {
  Piolo* p = Radice(go);
  auto* m = p->moduloGhost = go->AddComponent<ModuloGhost>();
  // Makes one piece with its own box and fade-in component. The object and the renderer go out
  // through the two references, straight into the module's fields; the box is returned, as only
  // one caller keeps it.
  auto pezzo = [&](const char* nome, float x, float lunghezza, GameObject*& oggetto, MeshRenderer*& mesh) {
    oggetto = Figlio(nome, go, Vector3(x, 0, 0));
    Collider* c = Box(oggetto, Vector3(lunghezza, 2.0f, 4.0f), Vector3(0));
    mesh = Vista(oggetto, MeshPioli::GhostPezzo(lunghezza), MeshPioli::Fantasma());
    oggetto->AddComponent<ComparsaGhost>()->mesh = mesh;
    return c;
  };
  // The halves are centred at x -5 and 20 and the full piece at 7.5, so the centre piece covers
  // the same stretch as the two halves together. Its box stands for the whole rung.
  pezzo("PezzoSinistra", kX - kL * 0.25f, kL * 0.5f, m->pezzoSinistra, m->meshPezzoSinistra);
  p->collisore = pezzo("PezzoCentrale", kX, kL, m->pezzoCentrale, m->meshPezzoCentrale);
  pezzo("PezzoDestra", kX + kL * 0.25f, kL * 0.5f, m->pezzoDestra, m->meshPezzoDestra);
  m->particella = Scoppio(go, "Apparizione", Color::Rgb(230, 240, 255), Color::Rgb(170, 200, 255), 30);
  // Negative gravity makes the puff drift upwards.
  m->particella->Main().gravityModifier = -0.3f;
  m->suono = SuoniGioco::Clip("Ghost");
}

void Magnetico(GameObject* go) {
  Piolo* p = Radice(go);
  p->collisore = Box(go, kBoxPieno, Vector3(kX, 0, 0));
  auto* m = p->moduloMagnetico = go->AddComponent<ModuloMagnetico>();
  m->scriptBillboardBloom = Bagliore(go, Color::Rgb(190, 110, 255, 120), Vector3(kL + 10.0f, 10.0f, 1.0f));
  // It drifts to and fro along the rung and pulses while it does.
  m->scriptMuovi = Moto<Muovi>(go, 0.35f);
  m->scriptMuovi->isLocale = true;
  m->scriptMuovi->vettoreMovimento = Vector3(6.0f, 0, 0);
  m->scriptMuovi->SetCurva(CicloAnimazione::CurvaOscillazione());
  m->scriptMuovi->SetIsPlaying(false);
  m->scriptMuovi->eventiAnimazione.resize(2);
  // Of the two event entries, this one is set at half of the cycle's progress; the first keeps its
  // default.
  m->scriptMuovi->eventiAnimazione[1].percentualeProgresso = 0.5f;
  GameObject* squash = Figlio("Squash", go, Vector3(kX, 0, 0));
  m->scriptSquash = Moto<SquashAndStretch>(squash, 1.4f);
  m->scriptSquash->asse = Asse::X;
  m->scriptSquash->intensita = 0.12f;
  m->scriptSquash->SetIsPlaying(false);
  Vista(squash, MeshPioli::Magnetico(), MeshPioli::Lucido(), Vector3(0), "Corpo");
  m->particelleMovimento = Particelle(go, "Scie", Color::Rgb(255, 120, 130), Color::Rgb(120, 150, 255), 15.0f);
}

void Teletrasporto(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Teletrasporto(), MeshPioli::Lucido());
  p->moduloTeletrasporto = go->AddComponent<ModuloTeletrasporto>();
  p->moduloTeletrasporto->suonoTeletrasporto = SuoniGioco::Clip("Teletrasporto");
  GameObject* vortice = Figlio("Vortice", go, Vector3(kX, 0, 0.6f));
  vortice->AddComponent<MeshRenderer>(MeshPioli::Vortice(), MeshPioli::Velo());
  // Not stopped here, unlike the motions that wait for their module, and the module gets no
  // pointer to it.
  Moto<Rotazione>(vortice, 1.0f)->rotazione = Vector3(0, 0, -2.2f);
}

void Invertito(GameObject* go) {
  Piolo* p = Radice(go, MeshPioli::Invertito());
  auto* m = p->moduloInvertito = go->AddComponent<ModuloInvertito>();
  GameObject* ingranaggio = Figlio("Ingranaggio", go, Vector3(kX, 0, -2));
  ingranaggio->AddComponent<MeshRenderer>(MeshPioli::Ingranaggio(), MeshPioli::Lucido());
  m->scriptRotazione = Moto<Rotazione>(ingranaggio, 1.0f);
  m->scriptRotazione->rotazione = Vector3(0, 0, 1.4f);
  m->suonoIngranaggi = Sorgente(go, "Ingranaggi", true, 0.6f);
  m->suonoBloccato = SuoniGioco::Clip("Bloccato");
  m->particella = Scoppio(go, "Scintilla", Color::Rgb(255, 240, 150), Color::Rgb(255, 170, 60), 20, 3.0f);
  m->fumoDestra = Particelle(go, "FumoDestra", Color::Rgb(200, 200, 205), Color::Rgb(130, 130, 140), 10.0f, true, 2.0f);
  m->fumoSinistra = Particelle(go, "FumoSinistra", Color::Rgb(200, 200, 205), Color::Rgb(130, 130, 140), 10.0f, true, 2.0f);
  // Both plumes come out of Particelle at x 7.5; this parts them to 11.5 and 3.5, one each side of
  // the gear.
  Effetti::SetPosizioneLocaleX(m->fumoDestra, kX + 4.0f);
  Effetti::SetPosizioneLocaleX(m->fumoSinistra, kX - 4.0f);
  for (ParticleSystem* fumo : {m->fumoDestra, m->fumoSinistra}) {
    fumo->Main().gravityModifier = -0.4f;
    fumo->Main().startSize = MinMax(1.5f, 3.0f);
    fumo->Lifetime().endSize = 2.0f;
  }
}

void Spinato(GameObject* go) {
  Piolo* p = Radice(go);
  p->collisore = Box(go, kBoxPieno, Vector3(kX, 0, 0));
  auto* m = p->moduloSpinato = go->AddComponent<ModuloSpinato>();
  // The roller (bar and spikes) turns about its own axis; the rung and its box stay put.
  GameObject* rullo = Figlio("Rullo", go, Vector3(kX, 0, 0));
  Vista(rullo, MeshPioli::Spinato(), MeshPioli::Lucido(), Vector3(0), "Corpo");
  m->rotazione = Moto<Rotazione>(rullo, 1.0f);
  m->rotazione->rotazione = Vector3(0.5f, 0, 0);
  m->suonoSpine = Sorgente(go, "Spine", false, 0.8f);
  m->particelle = Scoppio(go, "Polvere", Color::Rgb(220, 210, 190), Color::Rgb(160, 150, 130), 12, 3.0f);
  for (int lato = 0; lato < 2; ++lato) {
    for (int i = 0; i < 3; ++i) {
      // Three spikes 5 units apart around each hand's column. From the axis the right ones sit at
      // 7.5, 12.5 and 17.5, that is x 15, 20 and 25; the left ones mirror them at x 0, -5 and -10.
      // They hang from the roller and so turn with it.
      float x = (lato == 1 ? 1.0f : -1.0f) * (kL * 0.25f + (static_cast<float>(i) - 1.0f) * 5.0f);
      GameObject* spina = Figlio("Spina", rullo, Vector3(x, 0, 0));
      spina->AddComponent<MeshRenderer>(MeshPioli::Spine(), MeshPioli::Lucido());
      // The left spikes are out at creation, the right ones flat.
      if (lato == 1) spina->GetTransform()->SetLocalScale(Vector3(1, 0, 0));
      (lato == 1 ? m->spineDestra : m->spineSinistra).push_back(spina);
    }
  }
}

// One row per kind, Nessuno having none. The size is written out: raise it with each new row, and
// keep it equal to the number of rows, since std::array fills a missing one with a null function
// that Registra would still register.
const std::array<std::pair<TipoPiolo, void (*)(GameObject*)>, 14> kCostruttori = {{
    {TipoPiolo::Normale, Normale},
    {TipoPiolo::Mezzo, Mezzo},
    {TipoPiolo::Elettrico, Elettrico},
    {TipoPiolo::Spezzato, Spezzato},
    {TipoPiolo::Incandescente, Incandescente},
    {TipoPiolo::Mobile, Mobile},
    {TipoPiolo::Ghiacciato, Ghiacciato},
    {TipoPiolo::Salterino, Salterino},
    {TipoPiolo::Razzo, Razzo},
    {TipoPiolo::Ghost, Ghost},
    {TipoPiolo::Magnetico, Magnetico},
    {TipoPiolo::Teletrasporto, Teletrasporto},
    {TipoPiolo::Invertito, Invertito},
    {TipoPiolo::Spinato, Spinato},
}};

// Registering and looking up both take the name from here, so the two cannot drift apart.
std::string NomeTemplate(TipoPiolo tipo) { return "Pioli/Piolo_" + NomeTipoPiolo(tipo); }

}  // namespace

void TemplatePioli::Registra() {
  LayerMask::SetLayerName(layerPioli, "Pioli");
  for (const auto& [tipo, costruisci] : kCostruttori) {
    std::string nome = NomeTemplate(tipo);
    auto costruttore = costruisci;  // clang 14 (the web build) cannot capture a structured binding
    // Name and builder are captured by value, because the factory is called long after this loop
    // and its variables have gone.
    Templates::Register(nome, [nome, costruttore](Transform* parent) {
      // Drops the "Pioli/" folder, so the object is called "Piolo_" plus the kind.
      GameObject* go = GameObject::Create(nome.substr(nome.find('/') + 1), parent);
      costruttore(go);
      return go;
    });
  }
}

std::array<const Template*, 15> TemplatePioli::Templates() {
  // The plain rung stands for the whole set: Registra adds all the kinds together, so finding one
  // is taken as having them all.
  if (!vc::Templates::Has(NomeTemplate(TipoPiolo::Normale))) Registra();
  std::array<const Template*, 15> t{};
  // Slots are chosen by the enum's value, not by the row's place in the table. A kind without a
  // row keeps the null pointer from the initialiser, so check before use.
  for (const auto& [tipo, costruisci] : kCostruttori) t[static_cast<size_t>(tipo)] = vc::Templates::Find(NomeTemplate(tipo));
  return t;
}

}  // namespace vc
