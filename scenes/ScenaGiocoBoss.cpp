/*
 * Builds the boss, the climber's launcher, the eyelid overlay and the tilted-camera node, and
 * stores each piece where the level code will look for it. Costruisci runs once over the scene: it
 * registers the templates, clones the right hand and the missile model from them, then shares one
 * Boss pointer between the level controller and the launcher. The pieces are left switched off,
 * stopped or disabled as they are made. The camera step comes last and rearranges an existing
 * hierarchy instead of adding a new root.
 */
#include "scenes/ScenaGiocoBoss.h"

#include "bosses/Boss.h"
#include "bosses/Camera2dController.h"
#include "bosses/ControllerLanciaRazzi.h"
#include "bosses/DrowzyController.h"
#include "bosses/ManoBoss.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "framework/Pendolo.h"
#include "framework/PoolSystem.h"
#include "framework/Transizione.h"
#include "ladder/Giocatore.h"
#include "play/ControllerLivello.h"
#include "presentation/ControllerCamera.h"
#include "render/ParticleSystem.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/TemplateArmiPolso.h"
#include "scenes/TemplateBoss.h"
#include "scenes/TemplateInterfaccia.h"
#include "scenes/TemplatePioli.h"
#include "services/SuoniGioco.h"

namespace vc {

namespace {

// How far the lids reach past the screen's edges, so the swaying view never
// bares a corner (reference pixels).
constexpr float kMargineSbandamento = 90.0f;

// A lid over half the screen, hinged beyond the top or bottom edge (its Y scale is how far it has closed).
Transform* Palpebra(const char* nome, Transform* padre, bool alta, const Color& colore) {
  // The same y serves as anchor and pivot: 1 pins the lid to the top edge, 0 to the bottom. With
  // the pivot on the hinge, raising the Y scale makes the lid grow inward from that edge.
  const float y = alta ? 1.0f : 0.0f;
  const float m = kMargineSbandamento;
  // The anchors span the full width, so the X size is added to the parent's: 4 * 90 = 360 extra,
  // 180 on each side. In height the 90 added to the size cancels the 90 the hinge sits outside, so
  // a fully closed lid covers 52% of the reference height and the two lids overlap slightly in the
  // middle.
  RectTransform* rt = RectTransform::Create(nome, padre, {0, y}, {1, y}, {0.5f, y},
                                            {4.0f * m, TemplateInterfaccia::altezzaRiferimento * 0.52f + m}, {0, alta ? m : -m});
  auto* img = rt->GetGameObject()->AddComponent<Image>();
  img->SetColor(colore);
  img->SetRaycastTarget(false);
  // Starts fully open: a Y scale of 0 leaves nothing to see.
  rt->GetTransform()->SetLocalScale(Vector3(1, 0, 1));
  return rt->GetTransform();
}

// Assembles the overlay under a root that is switched off before any component is added, and
// returns its controller for the caller to store.
DrowzyController* CostruisciDrowzy() {
  GameObject* radice = GameObject::Create("Drowzy");
  radice->SetActive(false);
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(TemplateInterfaccia::larghezzaRiferimento, TemplateInterfaccia::altezzaRiferimento));
  canvas->SetMatchWidthOrHeight(0.0f);
  canvas->SetSortingOrder(-1);  // under the HUD: the combo and the buttons stay readable
  auto* d = radice->AddComponent<DrowzyController>();
  // The lids hang from a node that sways slowly about the screen's centre, a head nodding off.
  RectTransform* vista =
      RectTransform::Create("Sbandamento", radice->GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  d->pendoloDrowzy = vista->GetGameObject()->AddComponent<Pendolo>();
  d->pendoloDrowzy->asseRotazione = Asse::Z;
  d->pendoloDrowzy->angolo = 2.5f;
  d->pendoloDrowzy->velocita = 0.22f;
  // The sway is configured but stopped; it has to be set playing.
  d->pendoloDrowzy->SetIsPlaying(false);
  const Color pelle = Color::Rgb(58, 36, 52);
  d->palpebraSu = Palpebra("PalpebraSu", vista->GetTransform(), true, pelle);
  d->palpebraGiu = Palpebra("PalpebraGiu", vista->GetTransform(), false, pelle);
  const Color scuro = Color::Rgb(24, 14, 24);
  // The blinkers are a second, darker pair with the geometry of the skin lids, created after them
  // so that they come later among the siblings.
  d->blinkerSu = Palpebra("BlinkerSu", vista->GetTransform(), true, scuro);
  d->blinkerGiu = Palpebra("BlinkerGiu", vista->GetTransform(), false, scuro);
  // Offsets from the screen's centre, climbing to the upper right while the font grows 90, 130,
  // 170. The letters hang from the root and not from the swaying node, so they stay upright.
  const Vector2 posizioni[3] = {{120, 260}, {230, 380}, {330, 520}};
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = RectTransform::Create("Z", radice->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.5f, 0.5f}, {200, 200}, posizioni[i]);
    auto* t = rt->GetGameObject()->AddComponent<Text>();
    t->SetText("Z");
    t->SetFontSize(90.0f + 40.0f * static_cast<float>(i));
    t->SetFontStyle(FontStyle::Bold);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::Rgb(235, 230, 255));
    t->SetRaycastTarget(false);
    rt->GetGameObject()->SetActive(false);
    d->scritteZZZ.push_back(rt->GetGameObject());
  }
  d->audioRussa = radice->AddComponent<AudioSource>();
  d->audioRussa->SetPlayOnAwake(false);
  d->audioRussa->SetClip(SuoniGioco::Clip("Soffio"));
  // A loop at volume 0: it is neither started nor audible until its volume is raised.
  d->audioRussa->SetLoop(true);
  d->audioRussa->SetVolume(0.0f);
  d->suonoSbadiglio = {SuoniGioco::Clip("Sbadiglio_1"), SuoniGioco::Clip("Sbadiglio_2"), SuoniGioco::Clip("Sbadiglio_3")};
  return d;
}

}  // namespace

// Each pair runs from the value at one end of the difficulty range to the value at the other, not
// from minimum to maximum: some rise (hand life 8 to 20) and some fall (intervals 2.2 to 1.0).
ParametriDifficoltaBoss ScenaGiocoBoss::Parametri() {
  ParametriDifficoltaBoss p;
  p.limitiTempoTappo = {3.0f, 5.0f};
  p.limitiTempoProiettile = {4.2f, 2.6f};
  p.limitiIntervalloSpariConsecutivi = {0.6f, 0.3f};
  p.limitiVitaMano = {8, 20};
  p.limitiIntervalloTraAzioni = {2.2f, 1.0f};
  // Each table adds up to 100 at both ends: 40 + 50 + 10 and 15 + 60 + 25 here, 70 + 25 + 5 + 0
  // and 20 + 35 + 30 + 15 below. Keep that when changing a number, so that a linear mix of the two
  // ends adds up to 100 as well.
  p.percentualiAzioniDaCompiere.limitiPercentuali = {{"Aspetta", 40, 15}, {"Spara", 50, 60}, {"Tappa", 10, 25}};
  p.percentualiNumeroProiettiliDaSparare.limitiPercentuali = {{"1", 70, 20}, {"2", 25, 35}, {"3", 5, 30}, {"4", 0, 15}};
  p.CalcolaLimiti(0.0f);
  return p;
}

// The controller and the climber must exist, since both are used unchecked; a null camera only
// skips the tilt.
void ScenaGiocoBoss::Costruisci(ControllerLivello* controller, Giocatore* giocatore, ControllerCamera* camera) {
  // Registration comes before TemplateMano and TemplateMissile are asked for below.
  TemplateBoss::Registra();
  TemplateArmiPolso::Registra();

  GameObject* oggettoBoss = GameObject::Create("Boss");
  oggettoBoss->GetTransform()->SetPosition(Vector3(TemplatePioli::centroX, 0, 0));
  auto* boss = oggettoBoss->AddComponent<Boss>();
  boss->modelloMano = TemplateBoss::TemplateMano();
  GameObject* destra = InstantiateLocal(boss->modelloMano, oggettoBoss->GetTransform());
  // If the clone fails the reference is simply left empty.
  boss->manoDestra.Reset(destra ? destra->GetComponent<ManoBoss>() : nullptr);
  boss->parametriDifficolta = Parametri();
  // Switched off once the hand is its child, so the hand goes dark with it.
  oggettoBoss->SetActive(false);
  controller->boss.Reset(boss);

  auto* lanciaRazzi = giocatore->GetGameObject()->AddComponent<ControllerLanciaRazzi>();
  lanciaRazzi->giocatore.Reset(giocatore);
  lanciaRazzi->boss.Reset(boss);
  // Each pair holds the address of a launcher field and a name, so one loop body configures both
  // pools and stores each in its own field.
  for (auto [campo, nome] : {std::pair{&lanciaRazzi->poolMissiliSinistra, "PoolMissiliSinistra"},
                             std::pair{&lanciaRazzi->poolMissiliDestra, "PoolMissiliDestra"}}) {
    auto* pool = GameObject::Create(nome)->AddComponent<PoolSystem>();
    pool->modello = TemplateArmiPolso::TemplateMissile();
    pool->numeroOggetti = numeroMissili;
    pool->onStart = false;
    *campo = pool;
  }
  // Parented to the climber's centre so the burst goes off wherever the climber is. With no steady
  // rate it emits a single burst of 30 particles when played.
  auto* scoppio = GameObject::Create("EsplosioneLanciaRazzi", giocatore->centro)->AddComponent<ParticleSystem>();
  scoppio->Main().playOnAwake = false;
  scoppio->Main().loop = false;
  scoppio->Main().startLifetime = {0.3f, 0.6f};
  scoppio->Main().startSpeed = {12, 24};
  scoppio->Main().startSize = {2, 4};
  scoppio->Main().startColor = Color::Rgb(255, 200, 80);
  scoppio->Main().startColorMax = Color::Rgb(255, 80, 30);
  scoppio->Emission().rateOverTime = 0;
  scoppio->Emission().bursts.push_back({0, 30, 1, 0.01f});
  lanciaRazzi->particellaEsplosione = scoppio;
  giocatore->controllerLanciaRazzi = lanciaRazzi;

  controller->drowzyController.Reset(CostruisciDrowzy());

  // The tilt turns a node between the rig's roll and its shaker, so the view orbits the climber.
  if (camera && camera->roll) {
    Transform* roll = camera->roll;
    GameObject* nodo = GameObject::Create("Inclinazione2d", roll);
    // Walks a copy of the child list, because SetParent changes the original during the loop. The
    // new node is already a child of the roll and is skipped, or it would become its own parent.
    // Passing false keeps the children's local placement.
    for (Transform* figlio : std::vector<Transform*>(roll->Children()))
      if (figlio != nodo->GetTransform()) figlio->SetParent(nodo->GetTransform(), false);
    auto* tilt = camera->GetGameObject()->AddComponent<Camera2dController>();
    tilt->transformCamera = nodo->GetTransform();
    tilt->giocatore.Reset(giocatore);
    // The component lives on the camera object but turns the inserted node; disabled, it leaves
    // the view level.
    tilt->SetEnabled(false);
    controller->camera2dController.Reset(tilt);
  }
}

}  // namespace vc
