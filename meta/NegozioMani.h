// NegozioMani: the rules of the hand wheel shop, apart from its looks. A
// spin is paid exactly once: the buy press spends a diamond only from the buy
// view and moves to the spin, so a second press finds no buy view. A spin
// gives exactly one prize, which is saved whether it is new or already owned.
// The free spin after a rewarded advert is granted once per advert and kept
// until the screen takes it, even while a view change runs.
#pragma once

#include "core/Skin.h"
#include "core/TipoMano.h"
#include "meta/RuotaMani.h"

#include <cstdint>
#include <optional>

namespace vc {

class SalvataggioVerticora;

enum class FaseNegozio : uint8_t { Acquisto, Giro, RisultatoNuova, RisultatoPosseduta };

class NegozioMani {
 public:
  FaseNegozio Fase() const { return fase; }
  const std::optional<ManoNellaRuota>& ManoSbloccata() const { return manoSbloccata; }
  bool IsGiroGratuito() const { return giroGratuito; }

  // The buy press: one diamond for one spin; false (nothing spent) outside the
  // buy view, with no diamond, or with every hand owned.
  bool Compra();
  // The spin's prize: counted, added to the collection when new, saved; false outside a spin.
  bool Premia(const ManoNellaRuota& premio);
  // After a new hand: equip it (saved) or not; both back to the buy view.
  bool Equipaggia();
  bool NonEquipaggiare();
  // After an owned hand: an advert is asked for (its number), or refused.
  uint64_t PrenotaGiroGratuito();
  bool RifiutaGiroGratuito();
  // The advert of `prenotazione` was watched: a free spin, once.
  bool ConcediGiroGratuito(uint64_t prenotazione);

  // Equips an owned skin on a side and saves (locally only when `cloud` is false); false for a skin not owned.
  static bool EquipaggiaSkin(Skin skin, TipoMano tipo, bool cloud);
  static bool TuttoSbloccato();

 private:
  FaseNegozio fase = FaseNegozio::Acquisto;
  std::optional<ManoNellaRuota> manoSbloccata;
  bool giroGratuito = false;
  uint64_t prenotazione = 0;  // the advert a free spin waits for; 0: none
  uint64_t ultimaPrenotazione = 0;
};

}  // namespace vc
