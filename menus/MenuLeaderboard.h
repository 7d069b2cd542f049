// MenuLeaderboard: the list of the game's leaderboards, one row each (icon,
// name, what it ranks); pressing a row shows that leaderboard.
#pragma once

#include "menus/IconeMenu.h"
#include "menus/MenuInterfaccia.h"

#include <string>
#include <vector>

namespace vc {

class Transform;

class DatiLeaderboard {
 public:
  std::string idLeaderboard;
  std::string nome, descrizione;  // text resources
  TipoIcona icona = TipoIcona::Coppa;
  float angoloIcona = 0.0f;  // degrees about the screen axis
};

class MenuLeaderboard : public MenuInterfaccia {
 public:
  float offsetRighe = 40.0f;     // canvas units above the first row
  float distanzaRighe = 230.0f;  // canvas units from one row to the next
  std::vector<DatiLeaderboard> datiLeaderboard;
  Transform* container = nullptr;
  std::vector<std::string> righePremute;  // the boards shown (the run report, tests)

  void OnCreazione() override;
  void Premi(const std::string& idLeaderboard);

  // The game's boards: story stars, arcade, lucky and unlucky hands, today's race.
  static std::vector<DatiLeaderboard> Predefinite();
};

}  // namespace vc
