// MobileServicesManager: the wrapper of the platform's game services. Only the screens the round buttons open exist so far; the achievements and leaderboards work fills it in.
#pragma once

#include "framework/Singleton.h"

#include <string>

namespace vc {

class MobileServicesManager : public SingletonIstanziabile<MobileServicesManager> {
 public:
  void MostraAchievement();                                 // filled by the achievements and leaderboards work
  void MostraLeaderboard(const std::string& idLeaderboard);  // filled by the achievements and leaderboards work
};

}  // namespace vc
