// PoolSystem: pre-made copies of one template for objects shown many times
// in a row (projectiles, rockets, toasts). Filling creates numeroOggetti
// copies under `container` — at once, or spread over frames with a real-time
// wait after each copy (tempoYieldCiclo) and before the first (delay). A copy
// is free while it is inactive: a request takes the first free one in
// creation order, places and turns it and activates it; its user gives it
// back by deactivating it. With every copy in use the pool grows by one
// (canExpand) or answers none. Requests before the pool is filled answer none.
#pragma once

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Math.h"

#include <functional>
#include <vector>

namespace vc {

struct Template;

class PoolSystem : public Component {
 public:
  using Azione = std::function<void()>;

  // ---- configuration (editor-set) ----
  const Template* modello = nullptr;
  int numeroOggetti = 10;  // copies made when filling; then the pool's size
  bool disattivaOggettiPool = true;
  Ref<Transform> container;  // parent of the copies (none: roots)
  bool onStart = true;       // fill on the first frame
  bool canExpand = true;
  float delay = 0.0f;            // s of real time before filling
  float tempoYieldCiclo = 0.0f;  // s of real time after each copy; 0 fills in one go
  EventList<> callbackInizializzazione;

  // ---- state ----
  std::vector<Ref<GameObject>> oggettiPool;  // creation order
  bool inizializzato = false;

  void Start() override;
  void OnDisable() override;

  // Fills the pool; the action runs once it is full (at once when it already is).
  void Inizializza(Azione callbackInizializzazioneRuntime = nullptr);
  // The first inactive copy, or none.
  GameObject* GetItemDisponibile();
  // A free copy (growing the pool when allowed) placed at a world position,
  // turned by local Euler angles (usaRotazioneInEulerAngles) or a world
  // rotation, and activated; none when there is no copy to give.
  GameObject* Instantiate(const Vector3& posizione, const Quaternion& rotazione,
                          bool usaRotazioneInEulerAngles = false, const Vector3& rotazioneEuler = Vector3(0.0f));
  GameObject* Instantiate(const Vector3& posizione) { return Instantiate(posizione, Quaternion(1, 0, 0, 0)); }
  GameObject* Instantiate(const Vector3& posizione, const Vector3& rotazioneLocale) {
    return Instantiate(posizione, Quaternion(1, 0, 0, 0), true, rotazioneLocale);
  }
  GameObject* Istanzia(const Vector3& posizione) { return Instantiate(posizione); }
  GameObject* Istanzia(const Vector3& posizione, const Vector3& rotazioneLocale) {
    return Instantiate(posizione, rotazioneLocale);
  }
  void DisattivaTutti();

 private:
  Routine Riempi();
  GameObject* NuovaCopia();
  void Riempito();

  bool inRiempimento_ = false;
  std::vector<Azione> inAttesa_;  // actions waiting for the fill to end
};

}  // namespace vc
