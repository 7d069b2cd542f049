/*
 * Scores each pair of hand positions by the height still reachable and the seconds it takes, then
 * picks between climbing, swapping and doing nothing. Imposta takes the rungs and costs and
 * empties the table, so Calcola must run after it and before values are asked for. Calcola fills
 * the table through DopoSaliCalcolo and ScambioCalcolo, which read rungs through At and test grips
 * with PuoPrendere. DopoSali, DopoScambio and Migliore then run the same calculations on the
 * finished table.
 */
#include "tools/bot/PianoScalata.h"

#include <algorithm>

namespace vc {

namespace {

// Height −1 lies below every slot, so it loses any comparison. A climber who is merely stuck gets
// {h, 0}, which is a real value.
constexpr ValorePiano kImpossibile{-1, 0.0f};

bool IsMano(TipoMano mano, DatiPiolo::Lato lato) {
  return (mano == TipoMano::Destra) == (lato == DatiPiolo::Lato::Destra);
}

// A landing after a jump or a teleport: any rung the hand can hold that does
// not throw, carry or swap the climber again.
bool AtterraggioBuono(TipoMano mano, const Casella& c) {
  return PianoScalata::PuoPrendere(mano, c) && !c.dati.IsUnsafe() && !c.dati.IsInvertito();
}

}  // namespace

TipoMano Altra(TipoMano mano) { return mano == TipoMano::Destra ? TipoMano::Sinistra : TipoMano::Destra; }

bool PianoScalata::PuoPrendere(TipoMano mano, const Casella& c) {
  if (!c.presente) return false;
  const DatiPiolo& d = c.dati;
  switch (d.tipo) {
    case TipoPiolo::Nessuno: return false;
    case TipoPiolo::Mezzo: return IsMano(mano, d.lato);
    // The side named by `lato` breaks or slips; the other side holds (a broken half is gone).
    case TipoPiolo::Spezzato:
    case TipoPiolo::Ghiacciato: return !IsMano(mano, d.lato);
    case TipoPiolo::Ghost:
      return d.latoCentrale == DatiPiolo::LatoCentrale::Centro ||
             (d.latoCentrale == DatiPiolo::LatoCentrale::Destra) == (mano == TipoMano::Destra);
    case TipoPiolo::Mobile:
      if (d.movimento == DatiPiolo::MovimentoMobile::Sinistra) return mano == TipoMano::Sinistra;
      if (d.movimento == DatiPiolo::MovimentoMobile::Destra) return mano == TipoMano::Destra;
      return true;
    default: return true;
  }
}

void PianoScalata::Imposta(std::vector<Casella> caselle, int base, int cima, bool scambioConsentito,
                           const Costi& costi, bool appendiConsentito) {
  caselle_ = std::move(caselle);
  base_ = base;
  cima_ = cima;
  scambio_ = scambioConsentito;
  appendi_ = appendiConsentito;
  costi_ = costi;
  // The old values belong to the old rungs. With the horizon at 0, both actions read as impossible
  // until Calcola has run.
  voci_.clear();
  da_ = orizzonte_ = 0;
}

// Returns a reference, so both fallback cells are static. Slots outside the ladder read as empty;
// one inside it that is unseen or past the end of the array reads as a plain rung.
const Casella& PianoScalata::At(int slot) const {
  static const Casella vuota{};
  static const Casella ignota{true, DatiPiolo(TipoPiolo::Normale), false, false, false};
  if (slot < 0 || slot > cima_) return vuota;
  if (slot == 0) return vuota;  // the ground
  if (slot < base_) return vuota;
  const int i = slot - base_;
  if (i < static_cast<int>(caselle_.size()) && caselle_[static_cast<size_t>(i)].conosciuta)
    return caselle_[static_cast<size_t>(i)];
  return ignota;
}

void PianoScalata::Calcola(int da, int orizzonte) {
  // At least one slot is kept even when `da` is at or above the top. With da = 4, orizzonte = 40
  // and cima_ = 30 the horizon is 30, and the table has 52 entries for slots 4 to 29.
  orizzonte_ = std::max(da + 1, std::min(orizzonte, cima_));
  da_ = std::max(0, da);
  voci_.assign(static_cast<size_t>(2 * std::max(0, orizzonte_ - da_)), Voce{});
  // Every action but the swap leads upwards, so one pass from the top down
  // finds each value after those it depends on.
  for (int h = orizzonte_ - 1; h >= da_; --h) {
    for (TipoMano m : {TipoMano::Sinistra, TipoMano::Destra}) {
      Voce& v = voci_[static_cast<size_t>(2 * (h - da_) + static_cast<int>(m))];
      ValorePiano sali = DopoSaliCalcolo({h, m});
      v.senzaScambio = sali.raggiunto >= 0 ? sali : ValorePiano{h, 0.0f};
    }
    // Needs its own loop: a swap reads the other hand's senzaScambio at this same slot, so both
    // must be stored first. That value excludes a further swap, which keeps the two states from
    // depending on each other in a circle.
    for (TipoMano m : {TipoMano::Sinistra, TipoMano::Destra}) {
      Voce& v = voci_[static_cast<size_t>(2 * (h - da_) + static_cast<int>(m))];
      v.valore = v.senzaScambio;
      ValorePiano scambio = ScambioCalcolo({h, m});
      if (scambio.raggiunto >= 0 && scambio.MiglioreDi(v.valore)) v.valore = scambio;
      v.calcolata = true;
    }
  }
}

const PianoScalata::Voce* PianoScalata::Trova(const StatoMani& s) const {
  if (s.alto < da_ || s.alto >= orizzonte_) return nullptr;
  return &voci_[static_cast<size_t>(2 * (s.alto - da_) + static_cast<int>(s.manoAlta))];
}

// Heights are cut to the horizon, so routes that reach it tie on height and compete on time alone.
// With the horizon at 30, landings at 31 and 45 both count as 30.
ValorePiano PianoScalata::Successivo(int alto, TipoMano manoAlta, float costo) const {
  if (alto >= orizzonte_) return {orizzonte_, costo};
  const Voce* v = Trova({alto, manoAlta});
  if (!v) return {alto, costo};
  return {v->valore.raggiunto, v->valore.secondi + costo};
}

ValorePiano PianoScalata::Valore(const StatoMani& s) const {
  if (s.alto >= orizzonte_) return {orizzonte_, 0.0f};
  const Voce* v = Trova(s);
  return v ? v->valore : ValorePiano{s.alto, 0.0f};
}

ValorePiano PianoScalata::ValoreSenzaScambio(const StatoMani& s) const {
  if (s.alto >= orizzonte_) return {orizzonte_, 0.0f};
  const Voce* v = Trova(s);
  return v ? v->senzaScambio : ValorePiano{s.alto, 0.0f};
}

ValorePiano PianoScalata::ValoreAtterraggio(int alto, TipoMano manoAlta) const { return Valore({alto, manoAlta}); }

// Each hand must fit the rung the other one leaves: with the right hand at 6 and the left at 5,
// the right must hold 5 and the left 6. A lower hand at slot 0 has no rung to trade.
bool PianoScalata::PuoScambiare(const StatoMani& s) const {
  if (!scambio_ || s.alto - 1 < 1) return false;
  const Casella& su = At(s.alto);
  const Casella& giu = At(s.alto - 1);
  if (!su.presente || !giu.presente || !su.dati.PuoScambiareMani() || !giu.dati.PuoScambiareMani()) return false;
  return PuoPrendere(s.manoAlta, giu) && PuoPrendere(Altra(s.manoAlta), su);
}

ValorePiano PianoScalata::ScambioCalcolo(const StatoMani& s) const {
  if (!PuoScambiare(s)) return kImpossibile;
  ValorePiano dopo = ValoreSenzaScambio({s.alto, Altra(s.manoAlta)});
  return {dopo.raggiunto, dopo.secondi + costi_.scambio};
}

// The lower hand goes to t = h + 1 and becomes the higher one, then the rung at t may act on the
// climber. Only table entries above h are read, and Calcola's downward loop has already filled
// those.
ValorePiano PianoScalata::DopoSaliCalcolo(const StatoMani& s) const {
  const int h = s.alto, t = h + 1;
  const TipoMano alta = s.manoAlta, bassa = Altra(alta);
  if (t > cima_) return kImpossibile;
  const Casella& c = At(t);
  if (!PuoPrendere(bassa, c)) return kImpossibile;
  const float costo = costi_.salita;
  if (t >= cima_) return Successivo(t, bassa, costo);

  // The long obstacles: where the hands come down, which must be rungs they can hold.
  auto lancio = [&](int salto, float durata) {
    const int j = h + salto, k = j + 1;  // the hand that was lower lands at j, the other one above it
    // From h = 5 the tap reaches 6, and a throw of 12 moves both hands: `alta` from 5 to 17 and
    // `bassa` from 6 to 18.
    if (k > cima_ || !AtterraggioBuono(alta, At(j)) || !AtterraggioBuono(bassa, At(k))) return kImpossibile;
    return Successivo(k, bassa, costo + durata);
  };
  switch (c.dati.tipo) {
    case TipoPiolo::Invertito:
      // When the rung swaps the hands, `alta` ends on t and `bassa` back on h, so the higher hand
      // stays the same as before the tap.
      if (!c.usato && scambio_ && At(h).dati.PuoScambiareMani() && PuoPrendere(bassa, At(h)) && PuoPrendere(alta, c))
        return Successivo(t, alta, costo + costi_.scambio);
      return Successivo(t, bassa, costo);
    case TipoPiolo::Salterino: {
      ValorePiano v = lancio(12, costi_.salto);
      if (v.raggiunto >= 0 || !appendi_) return v;
      // A bad landing: hang on during the flight instead, where two rungs that
      // either hand can hold stand one above the other (which hand comes out
      // higher is not known here, so the worse of the two counts).
      for (int m = t + 2; m <= std::min(h + 12, cima_); ++m) {
        bool tenuta = true;
        for (TipoMano mano : {TipoMano::Sinistra, TipoMano::Destra})
          tenuta = tenuta && AtterraggioBuono(mano, At(m)) && AtterraggioBuono(mano, At(m - 1));
        if (!tenuta) continue;
        // The flight is charged by the slots covered: from h = 5, hanging on at m = 11 costs 6/12
        // of a jump plus one tap.
        const float durata = costi_.salto * static_cast<float>(m - h) / 12.0f + costi_.salita;
        const ValorePiano a = Successivo(m, TipoMano::Sinistra, costo + durata);
        const ValorePiano b = Successivo(m, TipoMano::Destra, costo + durata);
        const ValorePiano peggiore = a.MiglioreDi(b) ? b : a;
        if (v.raggiunto < 0 || peggiore.MiglioreDi(v)) v = peggiore;
      }
      return v;
    }
    case TipoPiolo::Teletrasporto: return lancio(20, costi_.teletrasporto);
    case TipoPiolo::Razzo: {
      ValorePiano migliore = kImpossibile;
      // Each `sl` is a possible slot to jump off, with the left hand landing at sl + 18 and the
      // right at sl + 19. From t = 6 the tries run from 18 to 53, so the right hand lands between
      // 37 and 72.
      for (int sl = t + 12; sl <= t + 47; ++sl) {
        if (sl + 19 > cima_ || !AtterraggioBuono(TipoMano::Sinistra, At(sl + 18)) ||
            !AtterraggioBuono(TipoMano::Destra, At(sl + 19)))
          continue;
        const float durata = costi_.razzoAttesa + costi_.razzoVolo * static_cast<float>(sl - t) / 50.0f + costi_.salto;
        ValorePiano v = Successivo(sl + 19, TipoMano::Destra, costo + durata);
        if (migliore.raggiunto < 0 || v.MiglioreDi(migliore)) migliore = v;
      }
      return migliore;
    }
    default: return Successivo(t, bassa, costo);
  }
}

ValorePiano PianoScalata::DopoSali(const StatoMani& s) const {
  if (s.alto >= orizzonte_) return kImpossibile;
  return DopoSaliCalcolo(s);
}

ValorePiano PianoScalata::DopoScambio(const StatoMani& s) const {
  if (s.alto >= orizzonte_) return kImpossibile;
  return ScambioCalcolo(s);
}

AzioneBot PianoScalata::Migliore(const StatoMani& s) const {
  const ValorePiano sali = DopoSali(s), scambio = DopoScambio(s);
  // Nothing gets higher than here: swapping back and forth would only look busy.
  if (sali.raggiunto <= s.alto && scambio.raggiunto <= s.alto) return AzioneBot::Nessuna;
  // A tie goes to climbing, since MiglioreDi asks for more height or a gain of over 0.0001 s. If
  // climbing ends at 9 and swapping first leads to 20, the swap wins whatever its time.
  if (scambio.raggiunto >= 0 && (sali.raggiunto < 0 || scambio.MiglioreDi(sali))) return AzioneBot::Scambia;
  return AzioneBot::Sali;
}

// Uses the landing rule of the rocket case above, but adds only the ride time to the landing's
// value. With razzo = 10 and margineFine = 3, `sl` stops at 57. Landings past the horizon score
// the same height and 0 s, so among them the earliest jump wins.
int PianoScalata::MigliorSaltoDalRazzo(int razzo, int daSlot, int margineFine) const {
  int migliore = -1;
  ValorePiano valoreMigliore = kImpossibile;
  for (int sl = std::max(daSlot, razzo); sl <= razzo + 50 - margineFine; ++sl) {
    if (sl + 19 > cima_ || !AtterraggioBuono(TipoMano::Sinistra, At(sl + 18)) ||
        !AtterraggioBuono(TipoMano::Destra, At(sl + 19)))
      continue;
    ValorePiano v = Valore({sl + 19, TipoMano::Destra});
    v.secondi += costi_.razzoVolo * static_cast<float>(sl - razzo) / 50.0f;
    if (migliore < 0 || v.MiglioreDi(valoreMigliore)) {
      migliore = sl;
      valoreMigliore = v;
    }
  }
  return migliore;
}

}  // namespace vc
