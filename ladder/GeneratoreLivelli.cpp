#include "ladder/GeneratoreLivelli.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/OrvelFramework.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vc {

namespace {

bool IsPezzoSparso(TipoPiolo tipo) {
  const auto& sparsi = GeneratoreLivelli::TipiSparsi();
  return std::find(sparsi.begin(), sparsi.end(), tipo) != sparsi.end();
}

int NonNegativo(int n) { return n > 0 ? n : 0; }

}  // namespace

const std::array<TipoPiolo, 10>& GeneratoreLivelli::TipiSparsi() {
  static const std::array<TipoPiolo, 10> kTipi = {
      TipoPiolo::Spinato,    TipoPiolo::Elettrico, TipoPiolo::Mezzo,     TipoPiolo::Spezzato,
      TipoPiolo::Mobile,     TipoPiolo::Ghiacciato, TipoPiolo::Ghost,    TipoPiolo::Magnetico,
      TipoPiolo::Incandescente, TipoPiolo::Invertito};
  return kTipi;
}

int64_t GeneratoreLivelli::LunghezzaBlocco(const DescrizioneBlocco& d) {
  return static_cast<int64_t>(NonNegativo(d.lunghezzaDesiderata)) +
         int64_t{ingombroTeletrasporto} * NonNegativo(d.numeroPioliTeletrasporto) +
         int64_t{ingombroSalterino} * NonNegativo(d.numeroPioliSalterini) +
         int64_t{ingombroRazzo} * NonNegativo(d.numeroPioliRazzo);
}

int GeneratoreLivelli::Ingombro(TipoPiolo ostacoloLungo) {
  switch (ostacoloLungo) {
    case TipoPiolo::Salterino: return ingombroSalterino;
    case TipoPiolo::Teletrasporto: return ingombroTeletrasporto;
    case TipoPiolo::Razzo: return ingombroRazzo;
    default: return 1;
  }
}

TipoPiolo GeneratoreLivelli::ScegliOstacoloLungo(float v, int s, int t, int r) {
  if (s > 0 && t > 0 && r > 0) {
    if (v < 0.33f) return TipoPiolo::Salterino;
    if (v < 0.66f) return TipoPiolo::Teletrasporto;
    return TipoPiolo::Razzo;
  }
  auto primoDisponibile = [&](TipoPiolo a, TipoPiolo b, TipoPiolo c) {
    auto rimasti = [&](TipoPiolo k) {
      return k == TipoPiolo::Salterino ? s : k == TipoPiolo::Teletrasporto ? t : r;
    };
    if (rimasti(a) > 0) return a;
    if (rimasti(b) > 0) return b;
    return c;
  };
  if (v < 0.3f) return primoDisponibile(TipoPiolo::Salterino, TipoPiolo::Teletrasporto, TipoPiolo::Razzo);
  if (v < 0.6f) return primoDisponibile(TipoPiolo::Razzo, TipoPiolo::Teletrasporto, TipoPiolo::Salterino);
  return primoDisponibile(TipoPiolo::Teletrasporto, TipoPiolo::Razzo, TipoPiolo::Salterino);
}

float GeneratoreLivelli::ArrotondaFase(float v) {
  // In double so the float's exact value decides; nearbyint rounds half to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10.0) / 10.0);
}

DatiPiolo GeneratoreLivelli::CreaCandidato(TipoPiolo tipo, float v, int movimento, int latoCentrale) {
  DatiPiolo d(tipo);
  d.lato = v > 0.5f ? DatiPiolo::Lato::Destra : DatiPiolo::Lato::Sinistra;
  d.fase = ArrotondaFase(v);
  d.movimento = static_cast<DatiPiolo::MovimentoMobile>(movimento);
  d.latoCentrale = static_cast<DatiPiolo::LatoCentrale>(latoCentrale);
  return d;
}

bool GeneratoreLivelli::PuoMetterePezzo(const DatiPiolo& d, int p,
                                         std::span<const std::optional<DatiPiolo>> mappa) {
  const auto lunghezza = static_cast<int64_t>(mappa.size());
  if (p < 3 || int64_t{p} + 3 >= lunghezza) return false;
  const std::optional<DatiPiolo>& b1 = mappa[p - 1];
  const std::optional<DatiPiolo>& b2 = mappa[p - 2];
  const std::optional<DatiPiolo>& b3 = mappa[p - 3];
  const std::optional<DatiPiolo>& s1 = mappa[p + 1];
  const std::optional<DatiPiolo>& s2 = mappa[p + 2];
  // An absent neighbour will be a plain rung, which satisfies every need.
  auto vuoto = [](const std::optional<DatiPiolo>& x) { return x && x->tipo == TipoPiolo::Nessuno; };
  auto nonSicuro = [](const std::optional<DatiPiolo>& x) { return x && !x->IsCompletelySafe(); };
  auto destraOk = [](const std::optional<DatiPiolo>& x) { return !x || x->IsDestraPraticabile(); };
  auto sinistraOk = [](const std::optional<DatiPiolo>& x) { return !x || x->IsSinistraPraticabile(); };

  if (d.IsSpawnabileDopoIlVuoto()) return true;
  if (vuoto(b1) || vuoto(b2) || vuoto(b3)) return false;
  if (d.IsCompletelySafe()) return true;
  if (d.NecessitaDuePioliSafeSopra()) {
    if (nonSicuro(s1) || nonSicuro(s2)) return false;
    if (d.NecessitaPioloSafeSotto() && nonSicuro(b1)) return false;
    return true;
  }
  // One-sided rungs: the hand that can use this rung alternates with the
  // other one, so the neighbours one slot away must suit the other hand and
  // those two away this hand.
  if (d.IsDestro()) return sinistraOk(b1) && sinistraOk(s1) && destraOk(b2) && destraOk(s2);
  if (d.IsSinistro()) return destraOk(b1) && destraOk(s1) && sinistraOk(b2) && sinistraOk(s2);
  if (nonSicuro(s1)) return false;
  if (d.NecessitaPioloSafeSotto() && nonSicuro(b1)) return false;
  return true;
}

bool GeneratoreLivelli::RispettaVicini(int p, std::span<const std::optional<DatiPiolo>> mappa) {
  // A rung's test reads p−3 … p+2, so the rungs whose test can see p sit at p−2 … p+3.
  const int lunghezza = static_cast<int>(mappa.size());
  for (int q = std::max(0, p - 2); q <= p + 3 && q < lunghezza; ++q) {
    if (q == p || !mappa[q] || !IsPezzoSparso(mappa[q]->tipo)) continue;
    if (!PuoMetterePezzo(*mappa[q], q, mappa)) return false;
  }
  return true;
}

BloccoLivello GeneratoreLivelli::GeneraLivelloCasuale(const DescrizioneBlocco& descrizione,
                                                      int posizioneIniziale,
                                                      std::vector<DatiPiolo>& mappa) {
  mappa.clear();
  const int64_t lunghezza = LunghezzaBlocco(descrizione);
  if (lunghezza > lunghezzaMassima ||
      int64_t{posizioneIniziale} + lunghezza > std::numeric_limits<int>::max()) {
    Debug::LogError("GENERATORE LIVELLI: blocco di " + std::to_string(lunghezza) +
                    " pioli a partire da " + std::to_string(posizioneIniziale) +
                    " non generato (al massimo " + std::to_string(lunghezzaMassima) + " pioli)");
    return BloccoLivello(posizioneIniziale, posizioneIniziale);
  }
  const int L = static_cast<int>(lunghezza);
  mappa_.assign(static_cast<size_t>(L), std::nullopt);

  const int s = NonNegativo(descrizione.numeroPioliSalterini);
  const int t = NonNegativo(descrizione.numeroPioliTeletrasporto);
  const int r = NonNegativo(descrizione.numeroPioliRazzo);
  if (int64_t{s} + t + r > 0) PiazzaOstacoliLunghi(descrizione, s, t, r);

  liberi_.resize(static_cast<size_t>(L));
  for (int i = 0; i < L; ++i) liberi_[i] = mappa_[i] ? 0 : 1;
  posizioni_.Inizializza(liberi_);
  PiazzaPioliSparsi(descrizione);

  mappa.reserve(static_cast<size_t>(L));
  for (const std::optional<DatiPiolo>& voce : mappa_) {
    mappa.push_back(voce ? *voce : DatiPiolo(TipoPiolo::Normale));
  }
  return BloccoLivello(posizioneIniziale, posizioneIniziale + L);
}

void GeneratoreLivelli::PiazzaOstacoliLunghi(const DescrizioneBlocco& descrizione, int s, int t, int r) {
  const int64_t n = int64_t{s} + t + r;
  // Spread evenly over the wanted length: the obstacles' own stretches sit on
  // top of it, so the last one still ends inside the map.
  const int64_t spaziatura = NonNegativo(descrizione.lunghezzaDesiderata) / (n + 1);
  int64_t cursore = spaziatura;
  while (s > 0 || t > 0 || r > 0) {
    const float v = OrvelFramework::ValoreUniforme();
    const TipoPiolo tipo = ScegliOstacoloLungo(v, s, t, r);
    if (tipo == TipoPiolo::Salterino) --s;
    else if (tipo == TipoPiolo::Teletrasporto) --t;
    else --r;
    const int ingombro = Ingombro(tipo);
    const auto p = static_cast<size_t>(cursore);
    mappa_[p] = DatiPiolo(tipo);
    for (int i = 1; i <= ingombro - 2; ++i) mappa_[p + i] = DatiPiolo(TipoPiolo::Nessuno);
    // The footprint's top slot stays free: it becomes the ordinary rung the
    // obstacle lands the climber on.
    cursore += ingombro + spaziatura;
  }
}

void GeneratoreLivelli::PiazzaPioliSparsi(const DescrizioneBlocco& descrizione) {
  const auto& tipi = TipiSparsi();
  std::array<TipoPiolo, 10> daProcessare = tipi;
  int rimasti = static_cast<int>(daProcessare.size());
  while (rimasti > 0) {
    // A uniformly random kind among those not yet processed; the list keeps its order.
    const int scelto = Random::Range(0, rimasti);
    const TipoPiolo tipo = daProcessare[scelto];
    std::copy(daProcessare.begin() + scelto + 1, daProcessare.begin() + rimasti,
              daProcessare.begin() + scelto);
    --rimasti;
    // A count above the free positions is cut to them: slots that refuse
    // every candidate never leave the list, so an oversized count would
    // otherwise spin through its attempts long after the block is full.
    const int numero = std::min(descrizione.NumeroPioli(tipo), posizioni_.Conteggio());
    for (int i = 0; i < numero && posizioni_.Conteggio() > 0; ++i) TentaPiazzamento(tipo);
  }
}

bool GeneratoreLivelli::TentaPiazzamento(TipoPiolo tipo) {
  for (int tentativo = 0; tentativo < tentativiMassimi; ++tentativo) {
    // The draws in this order: position, side and phase, pistons, ghost piece.
    const int k = Random::Range(0, posizioni_.Conteggio());
    const float v = OrvelFramework::ValoreUniforme();
    const int movimento = Random::Range(0, 4);
    const int latoCentrale = Random::Range(0, 3);
    const DatiPiolo candidato = CreaCandidato(tipo, v, movimento, latoCentrale);
    const int p = posizioni_.Posizione(k);
    if (!PuoMetterePezzo(candidato, p, mappa_)) continue;
    mappa_[p] = candidato;
    if (!RispettaVicini(p, mappa_)) {
      mappa_[p].reset();
      continue;
    }
    posizioni_.Rimuovi(p);
    return true;
  }
  return false;  // dropped: the block holds one fewer of this kind
}

}  // namespace vc
