#include "shell/Loader.h"

#include "engine/GameObject.h"
#include "framework/Transizione.h"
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

void Loader::Entra(bool immediato) {
  MostraFrase();
  isDentro = true;
  if (immediato || !transizione) {
    if (transizione) transizione->CancellaAnimazione();
    GetGameObject()->SetActive(true);
    return;
  }
  transizione->Appari();
}

void Loader::Esci(bool immediato) {
  isDentro = false;
  if (immediato || !transizione) {
    if (transizione) transizione->CancellaAnimazione();
    GetGameObject()->SetActive(false);
    return;
  }
  transizione->Scompari(true);
}

float Loader::TempoEntrata() const { return transizione ? transizione->animazioneEntrata.TempoAnimazioneTotale() : 0.0f; }
float Loader::TempoUscita() const { return transizione ? transizione->animazioneUscita.TempoAnimazioneTotale() : 0.0f; }

}  // namespace vc
