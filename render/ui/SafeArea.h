// SafeArea: keeps its rectangle on the part of the screen that notches and
// rounded corners leave free (the platform writes it to Screen). Put it on a
// full-screen child of a canvas and lay the HUD out inside it; backgrounds and
// fades stay outside it and cover the whole screen.
#pragma once

#include "engine/Component.h"
#include "render/Screen.h"

namespace vc {

class SafeArea : public Component {
 public:
  void Apply();  // also runs every frame when the screen or its safe area changed
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  ScreenRect applied_{-1, -1, -1, -1};
  int width_ = 0, height_ = 0;
};

}  // namespace vc
