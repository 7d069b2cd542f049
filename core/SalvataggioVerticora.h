// SalvataggioVerticora: the one record of the player's progress, stored as
// JSON (fields by name in this declaration order, enums as integers; missing
// members keep a new record's values, unknown members are ignored).
//
// A record read from a file can hold anything: Normalizza makes it fit the
// game (one entry per level, achievement and skin, values clamped into their
// ranges) without ever dropping progress: a stored list longer than the game's
// keeps its extra entries, so a level file missing for one run costs no stars.
// UnisciProgressiDa carries over from a second copy (the other of the local
// and the cloud record) everything that only ever grows. Members a later
// version added are kept as read and written back, so an older game that
// saves a newer game's record loses none of them.
#pragma once

#include "core/ProgressoDailyReward.h"
#include "core/ProgressoSfide.h"
#include "core/Skin.h"
#include "core/TipoMano.h"
#include "core/TipoPiolo.h"
#include "engine/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vc {

// One story level's progress; its index in the list is the level number − 1.
class ProgressoLivello {
 public:
  int32_t numeroLivello = 0;  // 1-based
  int32_t stelline = 0;       // best stars, 0 … 4 (4 = perfect, 0 = not completed)
  int32_t numeroMorti = 0;    // deaths in this level

  ProgressoLivello() = default;
  explicit ProgressoLivello(int32_t numero) : numeroLivello(numero) {}
};

class ProgressoAchievement {
 public:
  std::string idAchievement;
  bool completato = false;

  ProgressoAchievement() = default;
  explicit ProgressoAchievement(std::string id) : idAchievement(std::move(id)) {}
};

// Whether the left-hand and the right-hand version of one skin are owned.
class ManoSbloccata {
 public:
  bool sinistra = false;
  bool destra = false;
};

class SalvataggioVerticora {
 public:
  bool isVergine = true;              // never saved; every save clears it
  int64_t timeStampSalvataggio = 0;   // last save, local clock ticks (100 ns since 0001-01-01)
  int32_t diamanti = 0;               // the currency
  int32_t accensioniTotaliUtente = 0; // app start-ups
  float tempoDiGioco = 0.0f;          // seconds, all modes
  float tempoModalitaStoria = 0.0f;   // seconds
  float tempoModalitaArcade = 0.0f;   // seconds
  float tempoModalitaRace = 0.0f;     // seconds
  int32_t tentativiFallitiAcquistoMani = 0;  // wheel spins that gave an owned skin
  int32_t tentativiTotaliAcquistoMani = 0;   // all wheel spins
  int32_t pioliScalati = 0;     // rungs climbed, all time
  int32_t cadute = 0;           // deaths by falling
  int32_t esplosioni = 0;       // deaths by explosion
  int32_t elettrizzazioni = 0;  // electrocutions
  int32_t teletrasporti = 0;    // teleports
  int32_t comboPiuLunga = 0;    // longest combo ever
  int32_t recordArcade = 0;     // best Arcade distance, metres
  // Best Race time per weekday (index GiornoDellaSettimana), hundredths of a second; 0 = none yet.
  std::array<int32_t, 7> recordRace{};
  bool valutazioneChiesta = false;  // the store rating prompt was requested
  ProgressoDailyReward dailyReward;
  Skin manoDestraEquipaggiata = Skin::Normale;
  Skin manoSinistraEquipaggiata = Skin::Normale;
  // Flags of the editor tooling, carried in the stored form.
  bool inspector_bottone_168 = false;
  bool inspector_bottone_1618 = false;
  bool inspector_bottone_189 = false;
  bool inspector_bottone_1822 = false;
  std::vector<ManoSbloccata> listaManiSbloccate;             // index: Skin value
  std::vector<ProgressoLivello> listaProgressoLivelli;       // index: level number − 1
  std::vector<ProgressoAchievement> listaProgressoAchievement;  // index: the achievement's position
  std::vector<RecordSfidaGiornaliera> recordSfideGiornaliere;  // one per UTC day played, oldest first
  std::vector<FantasmaRace> fantasmiRace;                     // index: GiornoDellaSettimana
  // Rung kinds whose first-sight hint the player has seen: bit k for TipoPiolo k.
  int32_t pioliVisti = 0;
  // Members this version does not know (a later version's), written back as read.
  Json membriSconosciuti = Json::object();

  SalvataggioVerticora() { Inizializza(); }

  // A fresh record's lists (one skin entry per Skin, Normale owned), daily goals
  // and race records; the scalar fields are left alone.
  void Inizializza();

  // Sum of every level's stars clamped to 0 … 4 (0 … 3 without the perfect result).
  int ContaStelle(bool includiPerfect = true) const;
  // Owned skin sides: right, left, or both when no side is given.
  int ContaManiPossedute(std::optional<TipoMano> tipo = std::nullopt) const;
  // The first level without stars (0-based); the last when all have some; −1 with no levels.
  int PrendiLivelloDaGiocare() const;
  // The lowest star count over all levels: 0 while any level has none.
  int ControllaStoriaCompletata() const;
  bool IsManoPosseduta(Skin skin, TipoMano tipo) const;
  void AggiungiManoAllaCollezione(Skin skin, TipoMano tipo);
  bool TutteLeManiSbloccate() const;
  bool TutteLeManiSbloccate(TipoMano tipo) const;
  // Editor tooling.
  void SbloccaTutteLeMani();
  void BloccaTutteLeMani();
  void SbloccaTuttiLivelli();
  void BloccaTuttiLivelli();

  // Makes a record read from storage fit the game: at least `numeroLivelli`
  // level entries and one achievement entry per identifier (never fewer than
  // stored), one skin entry per Skin, Normale owned, every value in its range.
  // Returns a line per repaired value (for the log).
  std::vector<std::string> Normalizza(int numeroLivelli, const std::vector<std::string>& idAchievement);
  // Keeps from `altro` what only grows: best stars and deaths per level, owned
  // skins, completed achievements, best records, longest combo, counters.
  void UnisciProgressiDa(const SalvataggioVerticora& altro);

  // The daily challenge's best distance of a UTC day (0: not played).
  int32_t RecordSfidaDelGiorno(int64_t giorno) const;
  // Records a run of that day's challenge; true when it beats the day's best.
  bool RegistraSfidaDelGiorno(int64_t giorno, int32_t metri);
  bool IsPioloVisto(TipoPiolo tipo) const;
  void SegnaPioloVisto(TipoPiolo tipo);  // kinds outside the 32 bits are ignored

  // The weekday's ghost, none when it has none.
  const FantasmaRace* Fantasma(size_t giorno) const;
};

VC_RECORD(ProgressoLivello, numeroLivello, stelline, numeroMorti)
VC_RECORD(ProgressoAchievement, idAchievement, completato)
VC_RECORD(ManoSbloccata, sinistra, destra)
VC_RECORD_KEEPING_UNKNOWN(SalvataggioVerticora, membriSconosciuti, isVergine, timeStampSalvataggio, diamanti, accensioniTotaliUtente, tempoDiGioco,
          tempoModalitaStoria, tempoModalitaArcade, tempoModalitaRace, tentativiFallitiAcquistoMani,
          tentativiTotaliAcquistoMani, pioliScalati, cadute, esplosioni, elettrizzazioni, teletrasporti, comboPiuLunga,
          recordArcade, recordRace, valutazioneChiesta, dailyReward, manoDestraEquipaggiata, manoSinistraEquipaggiata,
          inspector_bottone_168, inspector_bottone_1618, inspector_bottone_189, inspector_bottone_1822,
          listaManiSbloccate, listaProgressoLivelli, listaProgressoAchievement, recordSfideGiornaliere, fantasmiRace,
          pioliVisti)

}  // namespace vc
