// BottoneLeaderboard: a one-action component that opens the platform's screen of one leaderboard.
#pragma once

#include "engine/Component.h"

#include <string>

namespace vc {

class BottoneLeaderboard : public Component {
 public:
  std::string idLeaderboard;  // e.g. "leaderboard_arcade"

  void MostraLeaderboard();
};

}  // namespace vc
