/*
 * Keeps the player's progress record: it sets up a new one, answers questions about stars and
 * owned hands, repairs stored values and merges in another copy. Normalizza grows the lists to the
 * game's sizes and forces values into range, which the index-based methods then rely on.
 * UnisciProgressiDa takes the better value field by field, and hands the daily challenges to
 * RegistraSfidaDelGiorno so that their order and best distances hold.
 */
#include "core/SalvataggioVerticora.h"

#include <algorithm>
#include <cmath>

namespace vc {

// Skin 0 is owned for both hands from the start. The level and achievement lists are left empty
// for Normalizza to fill. Members not named here, such as diamanti and recordArcade, keep the
// values they had.
void SalvataggioVerticora::Inizializza() {
  isVergine = true;
  listaManiSbloccate.assign(kNumeroSkin, ManoSbloccata{});
  listaManiSbloccate[0].destra = listaManiSbloccate[0].sinistra = true;
  listaProgressoAchievement.clear();
  listaProgressoLivelli.clear();
  dailyReward = ProgressoDailyReward();
  recordRace.fill(0);
  recordSfideGiornaliere.clear();
  fantasmiRace.assign(7, FantasmaRace{});
}

// A fourth star marks a perfect level and counts only on request: levels with 4, 2 and 0 stars
// give 5 without it and 6 with it. The clamp keeps a stored value outside the range from skewing
// the sum.
int SalvataggioVerticora::ContaStelle(bool includiPerfect) const {
  const int massimo = includiPerfect ? 4 : 3;
  int totale = 0;
  for (const ProgressoLivello& p : listaProgressoLivelli) totale += std::clamp(p.stelline, 0, massimo);
  return totale;
}

// Without a tipo both hands are counted, so a skin owned for left and right adds 2.
int SalvataggioVerticora::ContaManiPossedute(std::optional<TipoMano> tipo) const {
  int totale = 0;
  for (const ManoSbloccata& m : listaManiSbloccate) {
    if (!tipo || *tipo == TipoMano::Destra) totale += m.destra;
    if (!tipo || *tipo == TipoMano::Sinistra) totale += m.sinistra;
  }
  return totale;
}

// Gives the 0-based index of the first level without stars, or the last level once all have some.
// An empty list gives -1, so check before indexing with the result.
int SalvataggioVerticora::PrendiLivelloDaGiocare() const {
  for (size_t i = 0; i < listaProgressoLivelli.size(); ++i)
    if (listaProgressoLivelli[i].stelline == 0) return static_cast<int>(i);
  return static_cast<int>(listaProgressoLivelli.size()) - 1;
}

// The result is the lowest star count of any level, so one unfinished level makes it 0: 3, 4 and 2
// stars give 2.
int SalvataggioVerticora::ControllaStoriaCompletata() const {
  if (listaProgressoLivelli.empty()) return 0;
  int minimo = listaProgressoLivelli.front().stelline;
  for (const ProgressoLivello& p : listaProgressoLivelli) minimo = std::min(minimo, p.stelline);
  return std::max(minimo, 0);
}

bool SalvataggioVerticora::IsManoPosseduta(Skin skin, TipoMano tipo) const {
  const auto i = static_cast<size_t>(skin);
  // The size test matters for a stored list shorter than the skin range, which Normalizza has not
  // grown yet.
  if (!IsSkinValida(skin) || i >= listaManiSbloccate.size()) return false;
  return tipo == TipoMano::Destra ? listaManiSbloccate[i].destra : listaManiSbloccate[i].sinistra;
}

void SalvataggioVerticora::AggiungiManoAllaCollezione(Skin skin, TipoMano tipo) {
  const auto i = static_cast<size_t>(skin);
  // A skin outside the list is ignored without any sign to the caller.
  if (!IsSkinValida(skin) || i >= listaManiSbloccate.size()) return;
  (tipo == TipoMano::Destra ? listaManiSbloccate[i].destra : listaManiSbloccate[i].sinistra) = true;
}

// An empty list counts as complete, since all_of is true when there is nothing to test.
bool SalvataggioVerticora::TutteLeManiSbloccate() const {
  return std::all_of(listaManiSbloccate.begin(), listaManiSbloccate.end(),
                     [](const ManoSbloccata& m) { return m.destra && m.sinistra; });
}

bool SalvataggioVerticora::TutteLeManiSbloccate(TipoMano tipo) const {
  return std::all_of(listaManiSbloccate.begin(), listaManiSbloccate.end(),
                     [tipo](const ManoSbloccata& m) { return tipo == TipoMano::Destra ? m.destra : m.sinistra; });
}

void SalvataggioVerticora::SbloccaTutteLeMani() {
  for (ManoSbloccata& m : listaManiSbloccate) m.destra = m.sinistra = true;
}
// This also takes away skin 0, which the next Normalizza gives back. The worn skins are not
// changed.
void SalvataggioVerticora::BloccaTutteLeMani() {
  for (ManoSbloccata& m : listaManiSbloccate) m.destra = m.sinistra = false;
}
void SalvataggioVerticora::SbloccaTuttiLivelli() {
  for (ProgressoLivello& p : listaProgressoLivelli) p.stelline = 4;
}
void SalvataggioVerticora::BloccaTuttiLivelli() {
  for (ProgressoLivello& p : listaProgressoLivelli) p.stelline = 0;
}

namespace {

// Repairs values in place and appends one "name old -> new" line for each value it had to change.
// It keeps a reference to the caller's vector, so it must not outlive it.
class Riparazioni {
 public:
  explicit Riparazioni(std::vector<std::string>& righe) : righe_(righe) {}

  void Intero(const std::string& nome, int32_t& v, int32_t minimo, int32_t massimo) {
    // A star count of 7 with bounds 0 and 4 becomes 4 and logs "7 -> 4". Equal bounds force one
    // exact value.
    const int32_t c = std::clamp(v, minimo, massimo);
    if (c != v) righe_.push_back(nome + " " + std::to_string(v) + " -> " + std::to_string(c));
    v = c;
  }
  void NonNegativo(const std::string& nome, int32_t& v) { Intero(nome, v, 0, INT32_MAX); }
  void Secondi(const std::string& nome, float& v) {
    // Infinity would pass the sign test alone, so finiteness is tested as well.
    if (std::isfinite(v) && v >= 0.0f) return;
    righe_.push_back(nome + " " + std::to_string(v) + " -> 0");
    v = 0.0f;
  }
  void UnaSkin(const std::string& nome, Skin& s) {
    if (IsSkinValida(s)) return;
    righe_.push_back(nome + " " + std::to_string(static_cast<int32_t>(s)) + " -> 0");
    s = Skin::Normale;
  }
  template <typename E>
  void Stato(const std::string& nome, E& v, int32_t massimo) {
    // Intero needs a reference to an int32_t, so the enum goes through a local copy and back.
    int32_t i = static_cast<int32_t>(v);
    Intero(nome, i, 0, massimo);
    v = static_cast<E>(i);
  }

 private:
  std::vector<std::string>& righe_;
};

}  // namespace

// The order matters: lists grow before they are indexed, and skins are made valid before their
// ownership is looked up. The returned lines cover the values changed through Riparazioni; grown
// lists and worn skins taken off for lack of ownership are not reported. A second run with the
// same arguments returns no lines.
std::vector<std::string> SalvataggioVerticora::Normalizza(int numeroLivelli, const std::vector<std::string>& idAchievement) {
  std::vector<std::string> righe;
  Riparazioni r(righe);
  // Lists only grow: entries beyond the game's lists stay stored (and unused).
  for (size_t i = listaProgressoLivelli.size(); i < static_cast<size_t>(std::max(numeroLivelli, 0)); ++i)
    listaProgressoLivelli.emplace_back(static_cast<int32_t>(i + 1));
  // Achievements by identifier: a stored list in another order (or with other
  // entries) keeps its entries, and each game achievement gets one of its own.
  for (const std::string& id : idAchievement) {
    const bool presente = std::any_of(listaProgressoAchievement.begin(), listaProgressoAchievement.end(),
                                      [&](const ProgressoAchievement& p) { return p.idAchievement == id; });
    if (!presente) listaProgressoAchievement.emplace_back(id);
  }
  if (listaManiSbloccate.size() < static_cast<size_t>(kNumeroSkin)) listaManiSbloccate.resize(kNumeroSkin);
  // Comes after the resize, so entry 0 exists, and before the worn skins are checked, since they
  // fall back to it.
  listaManiSbloccate[0].destra = listaManiSbloccate[0].sinistra = true;

  // Covers every stored entry, including those beyond numeroLivelli.
  for (size_t i = 0; i < listaProgressoLivelli.size(); ++i) {
    ProgressoLivello& p = listaProgressoLivelli[i];
    const std::string n = "livello " + std::to_string(i + 1);
    // The entry's number is its place in the list: a wrong one would send results elsewhere.
    r.Intero(n + " numeroLivello", p.numeroLivello, static_cast<int32_t>(i + 1), static_cast<int32_t>(i + 1));
    r.Intero(n + " stelline", p.stelline, 0, 4);
    r.NonNegativo(n + " numeroMorti", p.numeroMorti);
  }
  r.NonNegativo("diamanti", diamanti);
  r.NonNegativo("accensioniTotaliUtente", accensioniTotaliUtente);
  r.Secondi("tempoDiGioco", tempoDiGioco);
  r.Secondi("tempoModalitaStoria", tempoModalitaStoria);
  r.Secondi("tempoModalitaArcade", tempoModalitaArcade);
  r.Secondi("tempoModalitaRace", tempoModalitaRace);
  // Pairs each label with a pointer to its member, so the repair reaches the record itself and not
  // a copy.
  for (auto [nome, v] : {std::pair<const char*, int32_t*>{"tentativiFallitiAcquistoMani", &tentativiFallitiAcquistoMani},
                         {"tentativiTotaliAcquistoMani", &tentativiTotaliAcquistoMani},
                         {"pioliScalati", &pioliScalati},
                         {"cadute", &cadute},
                         {"esplosioni", &esplosioni},
                         {"elettrizzazioni", &elettrizzazioni},
                         {"teletrasporti", &teletrasporti},
                         {"comboPiuLunga", &comboPiuLunga},
                         {"recordArcade", &recordArcade}})
    r.NonNegativo(nome, *v);
  for (size_t d = 0; d < recordRace.size(); ++d) r.NonNegativo("recordRace " + std::to_string(d), recordRace[d]);
  r.UnaSkin("manoDestraEquipaggiata", manoDestraEquipaggiata);
  r.UnaSkin("manoSinistraEquipaggiata", manoSinistraEquipaggiata);
  // A worn skin that is not owned goes back to the one every player owns.
  if (!IsManoPosseduta(manoDestraEquipaggiata, TipoMano::Destra)) manoDestraEquipaggiata = Skin::Normale;
  if (!IsManoPosseduta(manoSinistraEquipaggiata, TipoMano::Sinistra)) manoSinistraEquipaggiata = Skin::Normale;
  if (fantasmiRace.size() < 7) fantasmiRace.resize(7);
  for (RecordSfidaGiornaliera& g : recordSfideGiornaliere) r.NonNegativo("recordSfideGiornaliere metri", g.metri);
  for (size_t d = 0; d < fantasmiRace.size(); ++d) {
    FantasmaRace& f = fantasmiRace[d];
    r.NonNegativo("fantasmiRace " + std::to_string(d) + " tempo", f.tempo);
    r.NonNegativo("fantasmiRace " + std::to_string(d) + " passoCentesimi", f.passoCentesimi);
  }
  // Anything but a JSON object, null included, is replaced by an empty object.
  if (!membriSconosciuti.is_object()) membriSconosciuti = Json::object();
  // The bound 2 is Completata, the highest StatoDailyReward; a new state above it would be cut
  // back unless the bound rises too.
  r.Stato("dailyReward story", dailyReward.story, 2);
  r.Stato("dailyReward arcade", dailyReward.arcade, 2);
  r.Stato("dailyReward race", dailyReward.race, 2);
  return righe;
}

// Merging the same copy twice changes nothing more, because values are combined by best, maximum
// or union and never added. The diamonds, the daily goals and the worn skins stay as they are in
// this record.
void SalvataggioVerticora::UnisciProgressiDa(const SalvataggioVerticora& altro) {
  // Growing our list first lets the next loop use the other copy's indexes on it.
  if (listaProgressoLivelli.size() < altro.listaProgressoLivelli.size())
    for (size_t i = listaProgressoLivelli.size(); i < altro.listaProgressoLivelli.size(); ++i)
      listaProgressoLivelli.emplace_back(static_cast<int32_t>(i + 1));
  for (size_t i = 0; i < altro.listaProgressoLivelli.size(); ++i) {
    ProgressoLivello& p = listaProgressoLivelli[i];
    // The other copy's stars are clamped here because nothing in this method requires it to have
    // been normalized.
    p.stelline = std::max(p.stelline, std::clamp(altro.listaProgressoLivelli[i].stelline, 0, 4));
    p.numeroMorti = std::max(p.numeroMorti, altro.listaProgressoLivelli[i].numeroMorti);
  }
  if (listaManiSbloccate.size() < altro.listaManiSbloccate.size()) listaManiSbloccate.resize(altro.listaManiSbloccate.size());
  for (size_t i = 0; i < altro.listaManiSbloccate.size(); ++i) {
    listaManiSbloccate[i].destra = listaManiSbloccate[i].destra || altro.listaManiSbloccate[i].destra;
    listaManiSbloccate[i].sinistra = listaManiSbloccate[i].sinistra || altro.listaManiSbloccate[i].sinistra;
  }
  // Achievements by identifier: the lists may be ordered alike, but need not be.
  for (const ProgressoAchievement& a : altro.listaProgressoAchievement) {
    // Only completed achievements cross over. An entry we already have just gets its flag set,
    // while one we lack is copied whole.
    if (!a.completato) continue;
    auto it = std::find_if(listaProgressoAchievement.begin(), listaProgressoAchievement.end(),
                           [&](const ProgressoAchievement& b) { return b.idAchievement == a.idAchievement; });
    if (it != listaProgressoAchievement.end()) it->completato = true;
    else listaProgressoAchievement.push_back(a);
  }
  // Two copies usually share part of their history, so a sum would count it twice: 500 and 520
  // rungs give 520.
  for (auto [mio, suo] : {std::pair<int32_t*, int32_t>{&accensioniTotaliUtente, altro.accensioniTotaliUtente},
                          {&tentativiFallitiAcquistoMani, altro.tentativiFallitiAcquistoMani},
                          {&tentativiTotaliAcquistoMani, altro.tentativiTotaliAcquistoMani},
                          {&pioliScalati, altro.pioliScalati},
                          {&cadute, altro.cadute},
                          {&esplosioni, altro.esplosioni},
                          {&elettrizzazioni, altro.elettrizzazioni},
                          {&teletrasporti, altro.teletrasporti},
                          {&comboPiuLunga, altro.comboPiuLunga},
                          {&recordArcade, altro.recordArcade}})
    *mio = std::max(*mio, suo);
  // An infinite time would win this and every later maximum, so it is skipped.
  for (auto [mio, suo] : {std::pair<float*, float>{&tempoDiGioco, altro.tempoDiGioco},
                          {&tempoModalitaStoria, altro.tempoModalitaStoria},
                          {&tempoModalitaArcade, altro.tempoModalitaArcade},
                          {&tempoModalitaRace, altro.tempoModalitaRace}})
    if (std::isfinite(suo)) *mio = std::max(*mio, suo);
  // Race times: lower is better, 0 is "none yet".
  for (size_t d = 0; d < recordRace.size(); ++d)
    if (altro.recordRace[d] > 0 && (recordRace[d] <= 0 || altro.recordRace[d] < recordRace[d])) recordRace[d] = altro.recordRace[d];
  valutazioneChiesta = valutazioneChiesta || altro.valutazioneChiesta;
  // One bit per rung kind, so OR keeps what was seen in either copy.
  pioliVisti |= altro.pioliVisti;
  for (const RecordSfidaGiornaliera& g : altro.recordSfideGiornaliere) RegistraSfidaDelGiorno(g.giorno, g.metri);
  // A ghost goes with the faster race; the other copy's own is kept when ours has none.
  if (fantasmiRace.size() < altro.fantasmiRace.size()) fantasmiRace.resize(altro.fantasmiRace.size());
  for (size_t d = 0; d < altro.fantasmiRace.size(); ++d) {
    const FantasmaRace& suo = altro.fantasmiRace[d];
    // The ghost is replaced as a whole, which keeps its time, step and samples together. Ours at
    // 4200 gives way to theirs at 4100; equal times keep ours.
    if (suo.tempo > 0 && (fantasmiRace[d].tempo <= 0 || suo.tempo < fantasmiRace[d].tempo)) fantasmiRace[d] = suo;
  }
}

namespace {
// The kind's bit, 0 for a value outside the mask's 32 bits.
uint32_t BitPiolo(TipoPiolo tipo) {
  const auto v = static_cast<int32_t>(tipo);
  // The shift is unsigned so that bit 31 is well defined; shifting by a negative number or by 32
  // would not be, and such kinds give 0.
  return v >= 0 && v < 32 ? (1u << v) : 0u;
}
}  // namespace

bool SalvataggioVerticora::IsPioloVisto(TipoPiolo tipo) const {
  const uint32_t bit = BitPiolo(tipo);
  return bit != 0 && (static_cast<uint32_t>(pioliVisti) & bit) != 0;
}

void SalvataggioVerticora::SegnaPioloVisto(TipoPiolo tipo) {
  // A kind without a bit ORs in 0 and leaves the mask as it was.
  pioliVisti = static_cast<int32_t>(static_cast<uint32_t>(pioliVisti) | BitPiolo(tipo));
}

int32_t SalvataggioVerticora::RecordSfidaDelGiorno(int64_t giorno) const {
  for (const RecordSfidaGiornaliera& g : recordSfideGiornaliere)
    if (g.giorno == giorno) return g.metri;
  // 0 stands for no attempt; RegistraSfidaDelGiorno never adds a day with 0 metres or less.
  return 0;
}

// Returns true only when the distance is stored as a new best. With 120 on record for the day, 120
// gives false and 121 replaces it.
bool SalvataggioVerticora::RegistraSfidaDelGiorno(int64_t giorno, int32_t metri) {
  for (RecordSfidaGiornaliera& g : recordSfideGiornaliere)
    if (g.giorno == giorno) {
      if (metri <= g.metri) return false;
      g.metri = metri;
      return true;
    }
  if (metri <= 0) return false;
  // Kept in day order: a copy merged from the cloud may bring an earlier day.
  auto dopo = std::find_if(recordSfideGiornaliere.begin(), recordSfideGiornaliere.end(),
                           [giorno](const RecordSfidaGiornaliera& g) { return g.giorno > giorno; });
  // Inserts before the first later day, or at the end if there is none: 11 added to 10 and 12
  // gives 10, 11, 12.
  recordSfideGiornaliere.insert(dopo, RecordSfidaGiornaliera{giorno, metri});
  return true;
}

// Gives null for a day out of range, a time of 0 or less, or a ghost without samples. The pointer
// leads into the list, so do not hold it across Inizializza, Normalizza or a merge, which can
// reallocate or overwrite the entries.
const FantasmaRace* SalvataggioVerticora::Fantasma(size_t giorno) const {
  if (giorno >= fantasmiRace.size() || fantasmiRace[giorno].tempo <= 0 || fantasmiRace[giorno].campioni.empty())
    return nullptr;
  return &fantasmiRace[giorno];
}

}  // namespace vc
