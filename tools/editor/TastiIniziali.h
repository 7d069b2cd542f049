// TastiIniziali: keys pressed for the editor right after it opens (the
// command's --keys), fed through the engine's input one at a time — down in
// one frame, up in the next — so they take the same road as a keyboard.
#pragma once

#include "engine/Component.h"
#include "engine/KeyCode.h"

#include <string>
#include <string_view>
#include <vector>

namespace vc {

class TastiIniziali : public Component {
 public:
  std::vector<KeyCode> tasti;
  bool ConShift(size_t i) const;  // Shift is held for keys marked in `conShift`
  std::vector<bool> conShift;     // parallel to `tasti`; shorter means no Shift

  // Reads a --keys list ("up,shift+tab,space": names as KeyCodeFromName takes
  // them, a "shift+" prefix holds Shift) into `tasti` and `conShift`; false,
  // with the first unknown entry in `errato`, when a name is not a key.
  static bool Leggi(std::string_view elenco, std::vector<KeyCode>& tasti, std::vector<bool>& conShift,
                    std::string& errato);

  bool IsFinito() const { return prossimo_ >= tasti.size() && !giu_; }
  void Update() override;

 private:
  size_t prossimo_ = 0;
  bool giu_ = false;
};

}  // namespace vc
