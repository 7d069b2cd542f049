/*
 * Fades a canvas group over the screen and picks the hint written on it. Entra draws a hint,
 * switches the object on and fades towards 1; Esci fades to 0 and then switches the object off.
 * Timed fades go through Dissolvi, which keeps a single running tween.
 */
#include "shell/Loader.h"

#include "engine/GameObject.h"
#include "framework/OrvelTween.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Text.h"

#include <chrono>

namespace vc {

void Loader::Awake() {
  generatore_.seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int Loader::ScegliFrase(int quante, int precedente, std::mt19937& generatore) {
  if (quante <= 0) return -1;
  if (quante == 1) return 0;
  const bool escludi = precedente >= 0 && precedente < quante;
  // With 5 hints and index 2 shown last, the draw covers 0 to 3; 2 and 3 then move up to 3 and 4,
  // so the four other hints are equally likely.
  std::uniform_int_distribution<int> d(0, quante - (escludi ? 2 : 1));
  const int scelta = d(generatore);
  return escludi && scelta >= precedente ? scelta + 1 : scelta;
}

void Loader::MostraFrase() {
  ultimaFrase = ScegliFrase(static_cast<int>(frasiLoader.size()), ultimaFrase, generatore_);
  if (scritta) scritta->SetText(FraseMostrata());
}

std::string Loader::FraseMostrata() const {
  if (ultimaFrase < 0 || ultimaFrase >= static_cast<int>(frasiLoader.size())) return {};
  return frasiLoader[static_cast<size_t>(ultimaFrase)].GetStringaTradotta();
}

void Loader::Dissolvi(float da, float a, float tempo, bool disattiva) {
  // An unfinished exit left running would switch the object off after the curtain had come back
  // in.
  if (tween_) tween_->Cancella(false);
  tween_ = nullptr;
  gruppo->SetAlpha(da);
  // A Ref instead of a raw pointer, so the callback can tell when the object is gone.
  Ref<GameObject> oggetto(GetGameObject());
  tween_ = OrvelTween::Alpha(gruppo, a, tempo)->SetIgnoreTimeScale(true)->SetOnComplete([oggetto, disattiva] {
    if (GameObject* go = oggetto.Get(); go && disattiva) go->SetActive(false);
  });
}

void Loader::Entra(bool immediato) {
  MostraFrase();
  isDentro = true;
  const bool eraAcceso = GetGameObject()->ActiveSelf();
  GetGameObject()->SetActive(true);
  if (!gruppo) return;
  gruppo->SetBlocksRaycasts(true);
  if (immediato) {
    if (tween_) tween_->Cancella(false);
    tween_ = nullptr;
    gruppo->SetAlpha(1.0f);
    return;
  }
  // A curtain caught while leaving goes on from its present alpha, without a jump.
  Dissolvi(eraAcceso ? gruppo->Alpha() : 0.0f, 1.0f, tempoEntrata, false);
}

void Loader::Esci(bool immediato) {
  isDentro = false;
  if (immediato || !gruppo || !GetGameObject()->ActiveSelf()) {
    if (tween_) tween_->Cancella(false);
    tween_ = nullptr;
    GetGameObject()->SetActive(false);
    return;
  }
  // A leaving curtain catches no touch: the screen under it takes them as soon as it is given
  // interaction back, halfway through this fade.
  gruppo->SetBlocksRaycasts(false);
  Dissolvi(gruppo->Alpha(), 0.0f, tempoUscita, true);
}

float Loader::TempoEntrata() const { return gruppo ? tempoEntrata : 0.0f; }
float Loader::TempoUscita() const { return gruppo ? tempoUscita : 0.0f; }

}  // namespace vc
