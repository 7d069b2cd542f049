/*
 * Moves one balloon up an Arcade run, one checkpoint at a time. Update compares the climber's
 * height with two marks that advance separately: the description mark, stepped on at once, and the
 * balloon, which moves only when its pop routine ends. Inizializza must come first, as Update does
 * nothing until then.
 */
#include "play/CheckPointArcade.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/CurvaAnimazione.h"
#include "framework/OrvelTween.h"
#include "play/ControllerLivello.h"
#include "presentation/Effetti.h"
#include "render/TextMesh.h"
#include "services/AudioManager.h"

#include <cmath>
#include <string>

namespace vc {

void CheckPointArcade::Inizializza() {
  ControllerLivello* c = controllerLivello.Get();
  Transform* t = GetTransform();
  Vector3 p = t->Position();
  // World heights are ten units to the metre, so a 100 m checkpoint stands at 1000.
  p.y = distanzaCheckPoint * 10.0f;
  t->SetPosition(p);
  const float lunghezzaBlocco = c ? static_cast<float>(c->lunghezzaBlocchiArcade) : 100.0f;
  // With a checkpoint at 100 m and blocks of 20 m, the mark lies at 1000 - 300 = 700.
  posizioneCambioDescrizioneBlocco = p.y - 1.5f * lunghezzaBlocco * 10.0f;
  isStappando = false;
  inizializzato = true;
  AggiornaScritta();
}

void CheckPointArcade::AggiornaScritta() {
  const int metri = static_cast<int>(GetTransform()->Position().y / 10.0f);
  if (scrittaMetriPercorsi) scrittaMetriPercorsi->SetText(std::to_string(metri) + " m");
}

void CheckPointArcade::Update() {
  ControllerLivello* c = controllerLivello.Get();
  if (!inizializzato || !c || !c->IsArcade()) return;
  const float altezza = c->AltezzaBaricentro();
  if (altezza > posizioneCambioDescrizioneBlocco) {
    // The blend takes the mark's height: the climber's own differs by a step from run to run.
    const float segno = posizioneCambioDescrizioneBlocco;
    posizioneCambioDescrizioneBlocco += distanzaCheckPoint * 10.0f;
    c->CambiaDescrizioneBloccoArcadeAllAltezza(segno);
  }
  // The balloon keeps its old height while it pops, so the climber stays above it for many frames;
  // the flag stops each of them from starting another pop.
  if (!isStappando && altezza > GetTransform()->Position().y) Stappa();
}

void CheckPointArcade::Stappa() { StartRoutine(RoutineStappa()); }

Routine CheckPointArcade::RoutineStappa() {
  isStappando = true;
  Effetti::Play(particelle);
  if (suonoPalloncinoScoppiato) AudioManagerExtensionMethod::Play(suonoPalloncinoScoppiato);
  if (ControllerLivello* c = controllerLivello.Get()) c->CambiaAmbientazioneSuccessivaArcade();
  if (mesh) OrvelTween::Scala(mesh, 0.0f, 0.15f)->SetCurvaAnimazione(CurvaAnimazione::BackIn());
  // Longer than the 0.15 s shrink, so the balloon is already gone when it is moved up.
  co_await WaitRealtime{0.31f};
  Riposiziona();
  isStappando = false;
}

void CheckPointArcade::Riposiziona() {
  Transform* t = GetTransform();
  t->SetPosition(t->Position() + Vector3(0.0f, 10.0f * distanzaCheckPoint, 0.0f));
  if (mesh) OrvelTween::Scala(mesh, 1.0f, 0.3f)->SetCurvaAnimazione(CurvaAnimazione::BackOut());
  AggiornaScritta();
}

}  // namespace vc
