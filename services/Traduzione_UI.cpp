/*
 * Writes the chosen translation into the text component found on the same object. Start settles
 * the language and calls Traduci, which finds the target, refreshes the list from the shared asset
 * and sets the text. Changing the language or the asset later shows only after another Traduci.
 */
#include "services/Traduzione_UI.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/TextMesh.h"
#include "render/ui/Text.h"

namespace vc {

void Traduzione_UI::Start() {
  if (!debug) lingua = Application::GetSystemLanguage();
  Traduci();
}

void Traduzione_UI::Traduci() {
  // Looked up again as long as neither has been found; a Text takes precedence over a TextMesh.
  if (!testoUi_ && !testo3d_) {
    testoUi_ = GetGameObject()->GetComponent<Text>();
    if (!testoUi_) testo3d_ = GetGameObject()->GetComponent<TextMesh>();
  }
  if (usaStringaGlobale) {
    if (assetTraduzione) {
      // Overwrites the component's own list. Without an asset that list is used after the warning.
      listaTraduzioni.listaElementi = assetTraduzione->listaTraduzioni;
    } else {
      Debug::LogWarning("TRADUZIONE " + GetGameObject()->Name() + " non hai impostato l'asset di traduzione!");
    }
  }
  const Traduzione* t = TrovaTraduzione(listaTraduzioni.listaElementi, lingua);
  if (!t) return;
  if (testoUi_) {
    testoUi_->SetText(t->testo);
    if (t->resize != 0) testoUi_->SetFontSize(static_cast<float>(t->resize));
  } else if (testo3d_) {
    testo3d_->SetText(t->testo);
  }
}

void Traduzione_UI::CambiaValoreDebug() { lingua = debug ? SystemLanguage::English : Application::GetSystemLanguage(); }

Traduzione_UI* Traduzione_UI::Aggiungi(GameObject* oggetto, std::string_view percorso) {
  if (!oggetto) return nullptr;
  auto* t = oggetto->AddComponent<Traduzione_UI>();
  // Set after AddComponent, which works because the asset is first read in Start. A failed load
  // leaves it null.
  t->assetTraduzione = StringaTradotta::CaricaCondivisa(percorso);
  return t;
}

void Traduzione_UI::Reset() {
  lingua = SystemLanguage::English;
  if (listaTraduzioni.listaElementi.empty())
    listaTraduzioni.listaElementi = {Traduzione(SystemLanguage::English), Traduzione(SystemLanguage::Italian)};
}

}  // namespace vc
