// MenuPostRace: the Race result — the time, the day's best before this run,
// the gap to the ghost of that best when one raced beside the player (ahead or
// behind, by how much; no line without a ghost),
// the unit (seconds under a minute, minutes from one up), a burst for a new
// record, the day's leaderboard, retry, home and shop. Without a level
// controller (the screen on its own) it shows a test result against today's
// record.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Routine.h"
#include "menus/MenuInterfaccia.h"
#include "play/RisultatiRace.h"

#include <optional>
#include <string>

namespace vc {

class GameObject;
class Text;
class Transizione;

class MenuPostRace : public MenuInterfaccia {
 public:
  // ---- configuration (set by the builder) ----
  GameObject* intercettatore = nullptr;
  Transizione* gruppoInferiore = nullptr;
  Transizione* gruppoSuperiore = nullptr;
  Text* scrittaTempo = nullptr;
  Text* scrittaTempoMigliore = nullptr;
  Text* labelUnitaDiMisura = nullptr;
  Text* scrittaDistacco = nullptr;  // the gap to the ghost
  std::string stringaMinuti = "Testi/Menu/Minuti";
  std::string stringaSecondi = "Testi/Menu/Secondi";
  Transizione* gruppoPunteggio = nullptr;
  Transizione* bloccoNewRecord = nullptr;
  Transizione* bloccoYourBest = nullptr;
  AudioClipPtr suonoNewRecord, suonoMeh;
  int tempoDiProva = 100000;  // hundredths: the time shown without a level controller

  // ---- state ----
  RisultatiRace risultati;
  std::string idLeaderboard;
  std::optional<int> distaccoFantasma;  // hundredths, positive: ahead of the ghost; none without one
  bool presentazioneFinita = false;

  void OnCreazione() override;
  void Start() override;

  void PremiHome();
  void PremiShop();
  void PremiRiprova();
  void PremiLeaderboard();

  // Shows the gap to the ghost (hidden without one).
  void MostraDistacco(std::optional<int> centesimi);
  // The gap's line: "Ahead of your best by 0:02.45", "Behind your best by 0:01.30", "Level with your best".
  static std::string TestoDistacco(int centesimi);

  // The unit's text resource for a time text: seconds when it is shorter than 6 characters.
  std::string PercorsoUnita(const std::string& testoTempo) const;

 private:
  Routine RoutinePresentazione();
  bool avviato_ = false;
};

}  // namespace vc
