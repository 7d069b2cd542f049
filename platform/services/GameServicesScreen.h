// GameServicesScreen: the local game services' own screens, drawn over the
// game as a phone's services draw theirs: the achievements (each one's title,
// description and whether it is unlocked) and the leaderboards (one board's
// best score and the table of scores made on this phone, or every board with
// the player's best). Texts come from the game (GameServices::Texts); a close
// button or Close() takes the screen down. It survives scene loads.
#pragma once

#include "engine/Component.h"
#include "engine/GameServices.h"
#include "engine/Json.h"

#include <string>

namespace vc {

class RectTransform;

class GameServicesScreen : public Component {
 public:
  // `record` is the local services' stored record (leaderboards, tables, achievements).
  static GameServicesScreen* ShowAchievements(const GameServicesTexts& texts, const Json& record);
  static GameServicesScreen* ShowLeaderboard(const GameServicesTexts& texts, const Json& record,
                                             const std::string& leaderboard);
  // The screen shown now, if any.
  static GameServicesScreen* Current();
  void Close();

  // "1:02.35" for hundredths of a second.
  static std::string FormatTime(int64_t hundredths);

 private:
  static GameServicesScreen* Open(const GameServicesTexts& texts, const std::string& title);
  RectTransform* AddRow(float height);
  RectTransform* list_ = nullptr;
  float listHeight_ = 0;
};

}  // namespace vc
