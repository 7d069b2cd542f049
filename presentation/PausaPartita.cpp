/*
 * Pauses the game by setting the global time scale to zero and showing a card, then puts back what
 * it found. Escape, the application being hidden and Trattieni all open it through Apri, which
 * PuoAprire can refuse. Riprendi undoes Apri, using the time scale and the music flag that Apri
 * saved.
 */
#include "presentation/PausaPartita.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/RunReport.h"
#include "engine/Time.h"
#include "presentation/ILivelloHud.h"
#include "presentation/Interfaccia.h"
#include "services/MusicManager.h"

namespace vc {

namespace {
constexpr const char* kSezione = "pause";
}

void PausaPartita::Awake() {
  Ref<PausaPartita> rif(this);
  // Captures a Ref instead of `this`, so the callback can test whether the component still exists.
  // Only hiding is handled: the pause stays open when the application returns.
  ascolto_ = Application::HiddenChanged().Add([rif](bool nascosta) {
    if (PausaPartita* p = rif.Get(); p && nascosta) p->Apri();
  });
  RunReport::SetContributor(kSezione, [rif](Json& sezione) {
    const PausaPartita* p = rif.Get();
    sezione["open"] = p && p->isAperta;
    sezione["opened"] = p ? p->aperture : 0;
    sezione["timeScale"] = Time::TimeScale();
    sezione["held"] = p && p->trattenuta_;
  });
}

void PausaPartita::OnDestroy() {
  Application::HiddenChanged().Remove(ascolto_);
  RunReport::RemoveContributor(kSezione);
  // A scene change from the card (home) must not leave the next scene frozen.
  if (isAperta) Time::SetTimeScale(timeScalePrecedente);
}

void PausaPartita::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  if (isAperta)
    Riprendi();
  else
    Apri();
}

bool PausaPartita::PuoAprire() const {
  if (isAperta) return false;
  if (hud && hud->isPassaggioInCorso) return false;
  // With no level assigned, nothing here blocks the pause.
  return !livello || livello->IsInGioco();
}

bool PausaPartita::Apri() {
  if (!PuoAprire()) return false;
  isAperta = true;
  ++aperture;
  // Read before the scale is zeroed. The isAperta check in PuoAprire stops a second opening from
  // saving 0 as the scale to restore.
  timeScalePrecedente = Time::TimeScale();
  Time::SetTimeScale(0.0f);
  musicaMessaInPausa = false;
  if (MusicManager::IsCreato()) {
    MusicManager* musica = MusicManager::Instance();
    if (musica->isPlaying && !musica->isPaused) {
      musica->Pausa();
      // Set only when this pause stopped the music, so Riprendi does not start a track that was
      // already paused.
      musicaMessaInPausa = true;
    }
  }
  if (carta) carta->SetActive(true);
  Debug::Log("Pausa: aperta");
  return true;
}

void PausaPartita::Trattieni(bool trattieni) {
  // The hold stays set even if Apri is refused, and blocks Riprendi until it is released.
  // Releasing it does not close the card.
  trattenuta_ = trattieni;
  if (trattieni && !isAperta) Apri();
}

void PausaPartita::Riprendi() {
  if (!isAperta || trattenuta_) return;
  isAperta = false;
  if (carta) carta->SetActive(false);
  Time::SetTimeScale(timeScalePrecedente);
  if (musicaMessaInPausa && MusicManager::IsCreato()) MusicManager::Instance()->Riprendi();
  musicaMessaInPausa = false;
  if (hud) hud->TouchablePremuto();  // the idle home button starts its count again
  Debug::Log("Pausa: ripresa");
}

void PausaPartita::Home() {
  if (!isAperta) return;
  Riprendi();
  onHome.Invoke();
}

}  // namespace vc
