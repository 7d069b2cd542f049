// Controller: the game controller that lives for the whole run of the app
// and holds the save record. Only the members the climb uses exist so far;
// the game controller work fills it in.
#pragma once

#include "framework/Singleton.h"
#include "shell/SalvataggioVerticora.h"

namespace vc {

class AchievementManager;

class Controller : public SingletonIstanziabile<Controller> {
 public:
  SalvataggioVerticora salvataggio;
  AchievementManager* achievementManager = nullptr;

  void Salva(bool salvaAncheInCloud = true);  // writes the record: filled by the save data work
};

}  // namespace vc
