// SettingMenu: a group of panels that appear and disappear together.
#pragma once

#include "engine/Component.h"

#include <vector>

namespace vc {

class Transizione;

class SettingMenu : public Component {
 public:
  Transizione* transizionePersonale = nullptr;  // the group's own transition
  std::vector<Transizione*> transizioni;        // the children's

  void AppariCallback();
  void ScompariCallback();
};

}  // namespace vc
