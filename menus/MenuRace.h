// MenuRace: the Race start screen — today's day, the day's best time ("??:??"
// before the first finish), a preview of the day's race drawn in the engine
// (a camera flight up the day's ladder, AnteprimaRace), the day's leaderboard
// and the play button.
#pragma once

#include "core/GiornoDellaSettimana.h"
#include "menus/MenuInterfaccia.h"

#include <string>

namespace vc {

class AnteprimaRace;
class Text;

class MenuRace : public MenuInterfaccia {
 public:
  bool debug = false;  // keep `giorno` instead of today
  GiornoDellaSettimana giorno = GiornoDellaSettimana::Lunedi;
  Text* scrittaTempo = nullptr;
  Text* scrittaGiorno = nullptr;
  AnteprimaRace* anteprima = nullptr;
  std::string idLeaderboard;

  void OnCreazione() override;
  void PremiPulsantePlay();
  void PremiLeaderboard();

  // A day's record as the screen shows it: "??:??" when there is none yet.
  static std::string TestoRecord(int centesimi);
  // "Testi/Giorni/Lunedi" …
  static std::string PercorsoNomeGiorno(GiornoDellaSettimana giorno);
};

}  // namespace vc
