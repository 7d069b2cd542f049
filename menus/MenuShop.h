// MenuShop: the hand wheel shop. The buy view shows the owned count, the
// diamonds and the buy button (a badge instead once every hand is owned);
// buying spends one diamond (NegozioMani: exactly once per spin) and shows the
// wheel: a row of hands in the 3D world in front of the menu camera sliding
// past the light beam faster and faster, with ticks at the speed's rate, unowned
// hands as silhouettes. A tap stops it; the hand nearest the wheel's centre is
// the prize: a new hand (name, rarity, side; the equip dialog) or an owned one
// (the miss; a rewarded advert for a free spin). View changes ignore a second
// change meanwhile, except the advert's free spin, which waits for the running
// change and then starts. Back leaves from any view, even mid-change: a paid
// spin still turning gives its prize first, so no diamond is ever lost.
#pragma once

#include "engine/Routine.h"
#include "menus/MenuInterfaccia.h"
#include "meta/NegozioMani.h"

#include <vector>

namespace vc {

class BloccoDescrizioneMano;
class GameObject;
class ManoGrafica;
class Modale;
class Text;
struct Template;

class MenuShop : public MenuInterfaccia {
 public:
  // ---- configuration (set by the builder) ----
  GameObject* viewBuy = nullptr;
  GameObject* viewTap = nullptr;
  GameObject* viewAgain = nullptr;
  GameObject* viewNewHand = nullptr;
  GameObject* fascioLuce = nullptr;
  GameObject* titolo = nullptr;
  Text* scrittaManiPossedute = nullptr;
  Text* scrittaDiamantiPosseduti = nullptr;
  GameObject* bottoneCompra = nullptr;
  GameObject* bottoneTuttoSbloccato = nullptr;
  GameObject* bottoneRetry = nullptr;  // the miss view's advert offer (shown when one is ready)
  BloccoDescrizioneMano* bloccoDescrizioneMano = nullptr;
  Modale* modaleEquipaggia = nullptr;
  Modale* modaleRetry = nullptr;
  const Template* modelloManoRuota = nullptr;  // a showcase hand (carries a ManoGrafica)
  float distanzaTraMani = 15.0f;
  float distanzaRuota = 74.0f;   // world units in front of the camera
  float velocitaMovimentoManiMassima = 1.6f;  // X units per physics step
  float sogliaSuonoRuota = 0.1f;
  int numeroMani = 10;
  int numeroManiOscurate = 3;

  // ---- state ----
  NegozioMani negozio;
  std::vector<ManoNellaRuota> listaRuota;   // the wheel's slots
  std::vector<ManoGrafica*> listaManiRuota;  // their hands, in the same order
  GameObject* ruota = nullptr;               // the world object the wheel's hands hang from
  GameObject* manoCentrale = nullptr;        // the prize
  std::optional<ManoNellaRuota> premio;
  float velocitaMovimentoMani = 0.0f;
  float coordinataRuotaMinore = 0.0f, coordinataRuotaMaggiore = 0.0f;
  float timerSuonoRuota = 0.0f;
  bool isCambiandoView = false;
  bool tapViewGenerata = false;
  bool canTap = false;
  bool hasSceltoMano = false;
  bool isGiroGratuitoInAttesa = false;  // the advert was watched; the wheel starts when the view change ends
  bool isChiudendo = false;             // back was pressed: the screen is on its way out
  int ticchettii = 0;                   // wheel ticks played (tests)

  void OnCreazione() override;
  void FixedUpdate() override;
  void Update() override;
  void Esci(bool distruggiAllUscita = true) override;
  void OnDestroy() override;

  void CostruisciVistaAcquisto();
  void BottoneCompraPremuto();
  void Tap();
  void BottoneNicePremuto();
  void BottoneEquipaggiaPremuto();
  void BottoneNonEquipaggiarePremuto();
  void BottoneAarghPremuto();
  void BottoneRetryPremuto();
  void BottoneAdRifiutato();
  // The back button and key: settles the running view (a spin's prize, the equip offer, the advert
  // offer) and closes the shop, whose parent comes back.
  void PremiIndietro();

 private:
  void CostruisciRuota();
  void DistruggiRuota();
  void Interazione(bool valore);
  int IndicePremio() const;  // the wheel hand nearest the centre; -1 without a wheel
  Routine CambiaVista(GameObject* da1, GameObject* da2, GameObject* da3, GameObject* a, bool nuovaRuota, Modale* chiudi);
  Routine RoutineFerma();
  Routine RoutineGiroGratuito();
};

}  // namespace vc
