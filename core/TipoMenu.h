// The menu screens; the name also names the screen's template
// ("Menu/MENU_" + the name in capitals). Story, Arcade and Race also stand for
// the play modes in a scene change.
#pragma once

#include <cstdint>

namespace vc {

enum class TipoMenu : int32_t {
  Credits = 0,
  Options = 1,
  Shop = 3,
  Collection = 4,
  Story = 5,
  Arcade = 6,
  Race = 7,
  Leaderboard = 8,
  Achievement = 9,
  PostStory = 10,
  PostArcade = 11,
  PostRace = 12,
  Main = 13,
};

}  // namespace vc
