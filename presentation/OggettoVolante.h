// OggettoVolante: an anchor of flying scenery that keeps reappearing above
// the climber. The anchor holds one instance per environment it was given
// (a random flying set of each asset, or its menu object) and shows the
// active one; switching environments hides the old set with its disappear
// transition and shows the new one with its appear transition. Every
// frequenzaAggiornamentoControllo seconds it checks the followed node (the
// climber's right hand): once the anchor is distanzaDisattivazione rungs
// below it, it jumps to distanzaSpawn rungs above, keeping its X and Z.
//
// The random pick of a set is cosmetic and uses its own sequence, so the
// game's seeded random source (the ladder generator's) is not disturbed.
#pragma once

#include "core/Ambientazione.h"
#include "engine/Component.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

namespace vc {

class AssetAmbientazione;
class GameObject;
class Transform;

class OggettoVolante : public Component {
 public:
  struct Coppia {
    Ambientazione ambientazione = Ambientazione::Cielo;
    Ref<GameObject> oggettoSpawnato;
  };

  // ---- configuration (editor-set) ----
  bool isMenu = false;   // the menu object instead of a random flying set
  bool statico = false;  // never moves up with the climber
  Ref<Transform> manoGiocatore;  // the node followed (the climber's right hand)
  float frequenzaAggiornamentoControllo = 0.5f;  // seconds between range checks
  int distanzaSpawn = 20;           // rungs above the followed node where the anchor reappears
  int distanzaDisattivazione = 20;  // rungs below the followed node at which it is recycled

  // ---- state ----
  std::vector<Coppia> listaOggettiSpawnati;  // one instance per environment
  bool inizializzato = false;
  float timerControllo = 0.0f;  // seconds since the last range check
  int indiceAttivo = -1;        // into listaOggettiSpawnati, -1 for none

  // One environment's set (its menu object with isMenu), replacing every instance made before.
  void Inizializza(const std::shared_ptr<AssetAmbientazione>& asset);
  // Every environment's set (menu objects with usaOggettiMenu), `iniziale` shown.
  void Inizializza(const std::vector<std::shared_ptr<AssetAmbientazione>>& assets, Ambientazione iniziale,
                   bool usaOggettiMenu = false);
  // Hides the active set and shows `ambientazione`'s, after the old one has left when asked.
  void CambiaAmbientazione(Ambientazione ambientazione, bool aspettaCheEsca = true);
  // Destroys every instance made and forgets them.
  void PulisciLista();
  // The instance made for `ambientazione`, or null.
  GameObject* TrovaOggettoAmbientazione(Ambientazione ambientazione) const;
  // The environment whose set is active; false with none.
  bool AmbientazioneAttiva(Ambientazione& out) const;

  void Update() override;

 private:
  GameObject* Spawna(const AssetAmbientazione& asset, bool menu);
  int IndiceDi(Ambientazione a) const;
};

}  // namespace vc
