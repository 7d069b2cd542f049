// TastiIniziali: keys pressed for the editor right after it opens (the
// command's --keys), fed through the engine's input one at a time — down in
// one frame, up in the next — so they take the same road as a keyboard.
#pragma once

#include "engine/Component.h"
#include "engine/KeyCode.h"

#include <vector>

namespace vc {

class TastiIniziali : public Component {
 public:
  std::vector<KeyCode> tasti;
  bool ConShift(size_t i) const;  // Shift is held for keys marked in `conShift`
  std::vector<bool> conShift;     // parallel to `tasti`; shorter means no Shift

  bool IsFinito() const { return prossimo_ >= tasti.size() && !giu_; }
  void Update() override;

 private:
  size_t prossimo_ = 0;
  bool giu_ = false;
};

}  // namespace vc
