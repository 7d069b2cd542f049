// ValoriRemoti: the maker's remote values, a JSON object at
// "/Games/Verticora/ValoriRemoti.json", downloaded once `delay` seconds after
// start and applied: "qualitaEsportazioneGIF" (1–100) to the share manager's
// GIF quality, "fpsDesiderati" (10–120) to every dynamic resolution. The last
// good values are kept in the persistent settings ("ValoriRemoti") and applied
// at the next start before (or without) the download. A value of the wrong
// type or outside its range is logged and ignored; a failed download keeps
// what is in force.
#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Routine.h"
#include "framework/NetworkManager.h"

#include <memory>
#include <string>

namespace vc {

class ValoriRemoti : public Component {
 public:
  static constexpr const char* kPercorso = "/Games/Verticora/ValoriRemoti.json";
  static constexpr const char* kChiave = "ValoriRemoti";

  std::string url;  // empty: the maker's server + kPercorso
  float delay = 2;
  float tempoTimeOut = 20;

  enum class Stato { InAttesa, Arrivati, Falliti };
  Stato stato = Stato::InAttesa;
  Json applicati = Json::object();  // the values in force, by name

  void Start() override;
  void OnDestroy() override;
  // Applies the values of a JSON object text; false when it is not one.
  bool Applica(const std::string& testo);

 private:
  Routine Scarica();
  std::unique_ptr<NetworkManager> networkManager;
};

}  // namespace vc
