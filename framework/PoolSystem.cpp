/*
 * Fills the pool through Inizializza, either in one loop or in the Riempi routine; both end in
 * Riempito, which opens the pool to requests. The size of oggettiPool doubles as the progress
 * counter, so a resumed fill adds only what is lacking. Instantiate then drops dead references and
 * reuses an inactive copy or grows the pool.
 */
#include "framework/PoolSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"

namespace vc {

void PoolSystem::Start() {
  if (onStart) Inizializza();
}

void PoolSystem::Inizializza(Azione callback) {
  if (inizializzato) {
    if (callback) callback();
    return;
  }
  if (callback) inAttesa_.push_back(std::move(callback));
  // A call made during a fill only queues its action, so two fills never run side by side.
  if (inRiempimento_) return;
  if (!modello) {
    Debug::LogWarning("PoolSystem: nessun modello da copiare su " + GetGameObject()->Name());
    return;
  }
  inRiempimento_ = true;
  if (delay <= 0.0f && tempoYieldCiclo <= 0.0f) {
    // Nothing to wait for: filled right now (the launcher needs its rockets at once).
    while (static_cast<int>(oggettiPool.size()) < numeroOggetti && NuovaCopia()) {
    }
    Riempito();
    return;
  }
  if (!StartRoutine(Riempi())) inRiempimento_ = false;  // an inactive pool cannot wait: logged by the engine
}

void PoolSystem::OnDisable() {
  // A fill cut short by deactivation goes on from where it stopped at the next Inizializza.
  inRiempimento_ = false;
}

Routine PoolSystem::Riempi() {
  if (delay > 0.0f) co_await WaitRealtime{delay};
  while (static_cast<int>(oggettiPool.size()) < numeroOggetti) {
    if (!NuovaCopia()) break;
    if (tempoYieldCiclo > 0.0f) co_await WaitRealtime{tempoYieldCiclo};
  }
  Riempito();
}

GameObject* PoolSystem::NuovaCopia() {
  GameObject* copia = vc::Instantiate(modello, container.Get(), Vector3(0.0f), Quaternion(1, 0, 0, 0));
  if (!copia) return nullptr;
  // An active copy counts as in use, so with disattivaOggettiPool off the filled copies are not
  // free until something deactivates them.
  if (disattivaOggettiPool) copia->SetActive(false);
  oggettiPool.emplace_back(copia);
  return copia;
}

void PoolSystem::Riempito() {
  inRiempimento_ = false;
  inizializzato = true;
  callbackInizializzazione.Invoke();
  std::vector<Azione> azioni;
  // The swap empties the queue before the actions run. One that calls Inizializza again finds the
  // pool ready and has its own action run directly, leaving this loop undisturbed.
  azioni.swap(inAttesa_);
  for (Azione& a : azioni) a();
}

GameObject* PoolSystem::GetItemDisponibile() {
  if (!inizializzato) return nullptr;
  for (const Ref<GameObject>& ref : oggettiPool) {
    GameObject* o = ref.Get();
    if (o && !o->IsDestroyed() && !o->ActiveSelf()) return o;
  }
  return nullptr;
}

GameObject* PoolSystem::Instantiate(const Vector3& posizione, const Quaternion& rotazione, bool usaEuler,
                                    const Vector3& rotazioneEuler) {
  if (!inizializzato) return nullptr;
  std::erase_if(oggettiPool, [](const Ref<GameObject>& r) { return !r.Get(); });  // copies destroyed with their parent
  // The size follows the survivors: 10 copies with 2 destroyed give 8, and growing then makes 9.
  numeroOggetti = static_cast<int>(oggettiPool.size());
  GameObject* copia = GetItemDisponibile();
  if (!copia) {
    if (!canExpand || !modello) return nullptr;
    copia = NuovaCopia();
    if (!copia) return nullptr;
    numeroOggetti = static_cast<int>(oggettiPool.size());
  }
  Transform* t = copia->GetTransform();
  t->SetPosition(posizione);
  if (usaEuler) {
    t->SetLocalEulerAngles(rotazioneEuler);
  } else {
    t->SetRotation(rotazione);
  }
  // Activated last, so the copy never appears at its previous pose.
  copia->SetActive(true);
  return copia;
}

void PoolSystem::DisattivaTutti() {
  for (const Ref<GameObject>& ref : oggettiPool)
    if (GameObject* o = ref.Get(); o && o->ActiveSelf()) o->SetActive(false);
}

}  // namespace vc
