/*
 * Keeps one spawned instance per environment in a list and moves their shared anchor upwards as
 * the followed node climbs. Either Inizializza clears the old list, spawns under the anchor and
 * sets the active index, which the queries and CambiaAmbientazione then use to address the list.
 * CambiaAmbientazione does nothing until one of them has completed. Update works apart from the
 * list, moving only the anchor's own transform.
 */
#include "presentation/OggettoVolante.h"

#include "core/Costanti.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/TransizioneExtensionMethod.h"
#include "presentation/AssetAmbientazione.h"

#include <cstdint>

namespace vc {

namespace {

// The cosmetic pick of a flying set (xorshift; see the header).
int Scegli(int n) {
  // The state must start non-zero: xorshift maps zero to zero, so every pick would then be index
  // 0. The fixed seed gives the same sequence of picks in each run.
  static uint32_t stato = 0x9E3779B9u;
  stato ^= stato << 13;
  stato ^= stato >> 17;
  stato ^= stato << 5;
  // n must be positive, since it is the divisor; Spawna calls this only after finding the set list
  // non-empty.
  return static_cast<int>(stato % static_cast<uint32_t>(n));
}

}  // namespace

GameObject* OggettoVolante::Spawna(const AssetAmbientazione& asset, bool menu) {
  const Template* modello = nullptr;
  if (menu)
    modello = asset.oggettoMenu;
  else if (!asset.oggettiVolanti.empty())
    modello = asset.oggettiVolanti[static_cast<size_t>(Scegli(static_cast<int>(asset.oggettiVolanti.size())))];
  if (!modello) return nullptr;
  return Instantiate(modello, GetTransform(), GetTransform()->Position(), Quaternion(1, 0, 0, 0));
}

void OggettoVolante::Inizializza(const std::shared_ptr<AssetAmbientazione>& asset) {
  PulisciLista();
  if (asset && !asset->oggettiVolanti.empty()) {
    if (GameObject* go = Spawna(*asset, isMenu)) {
      listaOggettiSpawnati.push_back({asset->ambientazione, Ref<GameObject>(go)});
      indiceAttivo = 0;
      go->SetActive(true);
    }
  }
  inizializzato = true;
}

void OggettoVolante::Inizializza(const std::vector<std::shared_ptr<AssetAmbientazione>>& assets,
                                 Ambientazione iniziale, bool usaOggettiMenu) {
  if (assets.empty()) return;
  // A second set-up replaces the first rather than piling instances up.
  PulisciLista();
  for (const auto& asset : assets) {
    if (!asset) continue;
    if (GameObject* go = Spawna(*asset, usaOggettiMenu))
      listaOggettiSpawnati.push_back({asset->ambientazione, Ref<GameObject>(go)});
  }
  // Looked up in the list just built, not in `assets`, because skipped entries shift the
  // positions. If `iniziale` has no instance this is -1, and the loop below hides them all.
  indiceAttivo = IndiceDi(iniziale);
  for (size_t i = 0; i < listaOggettiSpawnati.size(); ++i)
    if (GameObject* go = listaOggettiSpawnati[i].oggettoSpawnato.Get()) go->SetActive(static_cast<int>(i) == indiceAttivo);
  inizializzato = true;
}

void OggettoVolante::CambiaAmbientazione(Ambientazione ambientazione, bool aspettaCheEsca) {
  if (!inizializzato) return;
  const int nuovo = IndiceDi(ambientazione);
  // An environment without an instance leaves the current set showing, and asking again for the
  // active one does not restart its transition.
  if (nuovo < 0 || nuovo == indiceAttivo) return;
  GameObject* vecchio = indiceAttivo >= 0 ? listaOggettiSpawnati[static_cast<size_t>(indiceAttivo)].oggettoSpawnato.Get()
                                          : nullptr;
  // The callback may run after this call returns, so it holds its own Ref rather than a reference
  // into the list, which PulisciLista can empty meanwhile.
  Ref<GameObject> entrante = listaOggettiSpawnati[static_cast<size_t>(nuovo)].oggettoSpawnato;
  indiceAttivo = nuovo;
  auto mostra = [entrante] {
    if (GameObject* go = entrante.Get()) TransizioneExtensionMethod::Appari(go);
  };
  if (!vecchio || !vecchio->ActiveInHierarchy()) {
    mostra();
  } else if (aspettaCheEsca) {
    TransizioneExtensionMethod::Scompari(vecchio, true, mostra);
  } else {
    TransizioneExtensionMethod::Scompari(vecchio, true);
    mostra();
  }
}

void OggettoVolante::PulisciLista() {
  for (const Coppia& c : listaOggettiSpawnati)
    if (GameObject* go = c.oggettoSpawnato.Get()) Object::Destroy(go);
  listaOggettiSpawnati.clear();
  indiceAttivo = -1;
}

GameObject* OggettoVolante::TrovaOggettoAmbientazione(Ambientazione a) const {
  const int i = IndiceDi(a);
  return i < 0 ? nullptr : listaOggettiSpawnati[static_cast<size_t>(i)].oggettoSpawnato.Get();
}

bool OggettoVolante::AmbientazioneAttiva(Ambientazione& out) const {
  if (indiceAttivo < 0) return false;
  out = listaOggettiSpawnati[static_cast<size_t>(indiceAttivo)].ambientazione;
  return true;
}

int OggettoVolante::IndiceDi(Ambientazione a) const {
  for (size_t i = 0; i < listaOggettiSpawnati.size(); ++i)
    if (listaOggettiSpawnati[i].ambientazione == a) return static_cast<int>(i);
  return -1;
}

void OggettoVolante::Update() {
  if (statico) return;
  timerControllo += Time::DeltaTime();
  if (timerControllo < frequenzaAggiornamentoControllo) return;
  // Subtracting keeps the overshoot: at 0.53 s with a 0.5 s interval, 0.03 s counts towards the
  // next check.
  timerControllo -= frequenzaAggiornamentoControllo;
  Transform* mano = manoGiocatore.Get();
  if (!mano) return;
  Transform* t = GetTransform();
  const Vector3 p = t->Position();
  const float y = mano->Position().y;
  // With both distances at 20, an anchor more than 20 rungs below the hand lands 20 above it, so
  // the hand must climb over 40 rungs before the next jump.
  if (p.y < y - static_cast<float>(distanzaDisattivazione) * Costanti::distanzaPioliY)
    t->SetPosition(Vector3(p.x, y + static_cast<float>(distanzaSpawn) * Costanti::distanzaPioliY, p.z));
}

}  // namespace vc
