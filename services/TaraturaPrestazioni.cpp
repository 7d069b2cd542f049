/*
 * Turns the tuner's threshold crossings into a render scale and a frame target. Awake finds or
 * adds the tuner on the same object and gives it one event per threshold, with both directions
 * leading to Applica. Applica reads the player's options, gets the pair from Obiettivo, sets it
 * and adds a record to cambi_, which the run report shows.
 */
#include "services/TaraturaPrestazioni.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunReport.h"
#include "engine/Time.h"
#include "render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vc {

void TaraturaPrestazioni::Awake() {
  FpsPerformanceTuner* t = GetGameObject()->GetComponent<FpsPerformanceTuner>();
  if (!t) t = GetGameObject()->AddComponent<FpsPerformanceTuner>();
  tuner.Reset(t);
  // Emptied first so that the tuner's events match soglie one for one: two thresholds make three
  // bands, and fasce needs an entry for each.
  t->listaEventi.clear();
  for (int32_t soglia : soglie) {
    FpsPerformanceTuner::EventoFPS e;
    e.sogliaFPS = soglia;
    Ref<TaraturaPrestazioni> self(this);
    e.eventoSottoFPS.AddPersistent([self] {
      if (TaraturaPrestazioni* s = self.Get()) s->Applica();
    });
    e.eventoSopraFPS.AddPersistent([self] {
      if (TaraturaPrestazioni* s = self.Get()) s->Applica();
    });
    t->listaEventi.push_back(std::move(e));
  }
  Ref<TaraturaPrestazioni> self(this);
  RunReport::SetContributor("tuning", [self](Json& sezione) {
    TaraturaPrestazioni* s = self.Get();
    FpsPerformanceTuner* t = s ? s->tuner.Get() : nullptr;
    if (!t) return;
    sezione["band"] = t->fasciaAttuale;
    sezione["bands"] = static_cast<int>(t->listaEventi.size()) + 1;
    sezione["lastAverage"] = std::round(t->ultimaMedia * 10) / 10;
    sezione["renderScale"] = Renderer::RenderScale();
    sezione["targetFrameRate"] = Application::TargetFrameRate();
    sezione["changes"] = s->cambi_;
  });
}

void TaraturaPrestazioni::OnDestroy() { RunReport::RemoveContributor("tuning"); }

std::pair<float, int> TaraturaPrestazioni::Obiettivo(int32_t fascia, int fpsDelGiocatore, float scalaDelGiocatore) const {
  if (fasce.empty()) return {scalaDelGiocatore, fpsDelGiocatore};
  // A band outside the list uses the nearest entry: with three entries, 3 reads the last and -1
  // the first.
  const Fascia& f = fasce[static_cast<size_t>(std::clamp<int32_t>(fascia, 0, static_cast<int32_t>(fasce.size()) - 1))];
  const float scala = std::min(scalaDelGiocatore, f.renderScale);
  // A cap the player chose below the default is theirs; otherwise the band may lower the target.
  const bool sceltaDelGiocatore = fpsDelGiocatore > 0 && fpsDelGiocatore < kFpsPredefiniti;
  // In the lowest band, with its target of 30, a player's 60 becomes 30, a 40 stays 40 because it
  // is below the default, and a 0 (no choice) gives 30. A band whose fps is 0 passes the player's
  // value through.
  const int fps = sceltaDelGiocatore || f.fps <= 0 ? fpsDelGiocatore : std::min(f.fps, fpsDelGiocatore > 0 ? fpsDelGiocatore : f.fps);
  return {scala, fps};
}

void TaraturaPrestazioni::Applica(const char* motivo) {
  FpsPerformanceTuner* t = tuner.Get();
  if (!t) return;
  // Without the option callbacks, the default 60 and full scale stand in, so the band alone
  // decides.
  const int fpsG = fpsGiocatore ? fpsGiocatore() : kFpsPredefiniti;
  const float scalaG = scalaGiocatore ? scalaGiocatore() : 1.0f;
  auto [scala, fps] = Obiettivo(t->fasciaAttuale, fpsG, scalaG);
  Renderer::SetRenderScale(scala);
  Application::SetTargetFrameRate(fps);
  Json cambio;
  cambio["time"] = std::round(Time::RealtimeSinceStartup() * 100) / 100;
  cambio["reason"] = motivo;
  cambio["band"] = t->fasciaAttuale;
  cambio["average"] = std::round(t->ultimaMedia * 10) / 10;
  cambio["renderScale"] = Renderer::RenderScale();
  cambio["targetFrameRate"] = Application::TargetFrameRate();
  cambi_.push_back(std::move(cambio));
  Debug::Log("Taratura: fascia " + std::to_string(t->fasciaAttuale) + ", scala " + std::to_string(scala) +
             ", obiettivo " + std::to_string(fps) + " fps");
}

}  // namespace vc
