// PianoScalata: the bot's plan over the rungs it can see. The climber's two
// hands hold neighbouring slots; a state is the higher hand's slot and which
// hand that is (the other holds the slot below). A tap sends the lower hand
// one slot above the higher one, a swap trades the two hands' slots, and some
// rungs move the climber by themselves (a bouncy rung throws it 12 slots up, a
// teleport 20, a rocket carries it 50 and the climber jumps off; an inverting
// rung swaps the hands once; a jump may end early by hanging on). Which hand
// may close on which rung is fixed by the rung's kind and side (a half rung
// exists on one side only, a cracked half breaks, an iced side slips, a ghost
// side piece holds one hand).
//
// The plan is a table of values computed backwards from the horizon (the
// highest slot the bot looks at, or the top): for every state, the best
// height still reachable and, among the ways that reach it, the least time.
// Slots the bot cannot see yet count as plain rungs. Timed dangers (electric
// cycles, spikes) are not in the table: the bot waits for them when it acts.
#pragma once

#include "core/TipoMano.h"
#include "ladder/DatiPiolo.h"

#include <utility>
#include <vector>

namespace vc {

// One slot of the ladder as the bot sees it.
struct Casella {
  bool presente = false;   // a rung object stands there
  DatiPiolo dati;          // its kind and sides
  bool usato = false;      // an inverting rung that has already swapped the hands
  bool rotto = false;      // a cracked rung whose half has broken
  bool conosciuta = true;  // false above what the bot can see: planned as a plain rung
};

struct StatoMani {
  int alto = 1;                          // slot of the higher hand
  TipoMano manoAlta = TipoMano::Destra;  // which hand that is; the other holds alto − 1
  friend bool operator==(const StatoMani&, const StatoMani&) = default;
};

enum class AzioneBot { Nessuna, Sali, Scambia };

// The worth of a state: how high the climber can still get (capped at the
// horizon) and the seconds it takes to get there.
struct ValorePiano {
  int raggiunto = 0;
  float secondi = 0.0f;
  bool MiglioreDi(const ValorePiano& altro) const {
    if (raggiunto != altro.raggiunto) return raggiunto > altro.raggiunto;
    return secondi < altro.secondi - 1e-4f;
  }
};

class PianoScalata {
 public:
  struct Costi {
    float salita = 0.15f;     // s: one tap, input delay included
    float scambio = 0.45f;    // s: a swap until both hands are still again
    float salto = 1.8f;       // s: a jump off a bouncy rung
    float teletrasporto = 0.35f;
    float razzoAttesa = 1.0f; // s before a rocket leaves
    float razzoVolo = 2.5f;   // s for the whole 50-slot ride
  };

  // `caselle` is indexed by slot (0 = the ground); `cima` is the top slot,
  // whose grip wins; slots above it hold nothing. With `appendiConsentito` a
  // jump off a bouncy rung whose landing is bad may end by hanging on.
  void Imposta(std::vector<Casella> caselle, int cima, bool scambioConsentito, const Costi& costi,
               bool appendiConsentito = false) {
    Imposta(std::move(caselle), 0, cima, scambioConsentito, costi, appendiConsentito);
  }
  // The same with `caselle[0]` at slot `base`: every slot below it is empty.
  void Imposta(std::vector<Casella> caselle, int base, int cima, bool scambioConsentito, const Costi& costi,
               bool appendiConsentito = false);
  // Values of every state from slot `da` up to the horizon `orizzonte` (capped at the top).
  void Calcola(int da, int orizzonte);

  ValorePiano Valore(const StatoMani& stato) const;
  // The value after one action from `stato`; raggiunto = −1 when the action is impossible.
  ValorePiano DopoSali(const StatoMani& stato) const;
  ValorePiano DopoScambio(const StatoMani& stato) const;
  // The best first action (Nessuna: none leads higher than `stato`).
  AzioneBot Migliore(const StatoMani& stato) const;
  // The best slot to jump off a rocket ridden from slot `razzo`, among
  // `daSlot` … the end of the ride less `margineFine` slots; −1 when none.
  int MigliorSaltoDalRazzo(int razzo, int daSlot, int margineFine = 3) const;
  // After a jump or hang: the higher hand at `alto`, the other below it.
  ValorePiano ValoreAtterraggio(int alto, TipoMano manoAlta) const;

  const Casella& At(int slot) const;
  int Cima() const { return cima_; }
  int Orizzonte() const { return orizzonte_; }

  // Whether `mano` can close on the rung of `casella` and stay on it
  // (no miss, no break, no slip).
  static bool PuoPrendere(TipoMano mano, const Casella& casella);

 private:
  struct Voce {
    ValorePiano senzaScambio;  // best value when the next action is not a swap
    ValorePiano valore;        // best value
    bool calcolata = false;
  };
  ValorePiano ValoreSenzaScambio(const StatoMani& stato) const;
  ValorePiano DopoSaliCalcolo(const StatoMani& stato) const;
  ValorePiano ScambioCalcolo(const StatoMani& stato) const;
  ValorePiano Successivo(int alto, TipoMano manoAlta, float costo) const;
  bool PuoScambiare(const StatoMani& stato) const;
  const Voce* Trova(const StatoMani& stato) const;

  std::vector<Casella> caselle_;  // from slot base_
  int base_ = 0;
  int cima_ = 0;
  bool scambio_ = true;
  bool appendi_ = false;
  Costi costi_;
  int da_ = 0;
  int orizzonte_ = 0;
  std::vector<Voce> voci_;  // 2 per slot from da_: [2 × (slot − da_) + mano]
};

TipoMano Altra(TipoMano mano);

}  // namespace vc
