// SuoniGioco: the game's sound effects by name ("Combo" is the clip
// "Suoni/Combo", rendered from content/Resources/Suoni/Combo.json). At
// start-up Installa registers the synthesiser's loaders and queues every
// effect for rendering across the first frames, so by the time a scene is
// built its clips are ready; a clip a scene asks for before then is made on
// the spot. It also adds the "audio" section of the run report: the music
// track and its state, whether sound reaches a device, and the play count
// of every clip.
#pragma once

#include "engine/AudioClip.h"

#include <string>
#include <string_view>

namespace vc {

class SuoniGioco {
 public:
  static void Installa();
  // Queues every effect not made yet.
  static void Precarica();
  // The effect at once; null (logged) when there is no such description.
  static AudioClipPtr Clip(std::string_view nome);
  static std::string Percorso(std::string_view nome);  // "Suoni/" + nome
};

}  // namespace vc
