/*
 * Fills a dialog with translated text and runs its appear and disappear transitions. The
 * ImpostaModale overloads all end in the one taking single strings, whether the data comes from
 * Start or from a caller. Apri and Chiudi switch menu touches off first and back on in the
 * transition's callback.
 */
#include "menus/Modale.h"

#include "engine/GameObject.h"
#include "framework/TransizioneExtensionMethod.h"
#include "menus/ControllerMenu.h"
#include "render/Camera.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/Text.h"

namespace vc {

namespace {
// Without a router there is nothing to block, so the call does nothing.
void Interazione(bool valore) {
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(valore);
}
}  // namespace

void Modale::Start() {
  if (Canvas* canvas = GetGameObject()->GetComponent<Canvas>()) canvas->SetWorldCamera(Camera::Main());
  if (impostaOnStart) ImpostaModale();
}

void Modale::ImpostaModale() {
  if (datiModale) ImpostaModale(*datiModale);
}

void Modale::ImpostaModale(const DatiModale& dati) {
  ImpostaModale(dati.iconaSi, dati.titolo, dati.sottotitolo, dati.si, dati.no);
}

// Text fields the builder left null are skipped, and an empty icon name hides the yes button's
// icon.
void Modale::ImpostaModale(const std::string& icona, const StringaTradotta& titolo, const StringaTradotta& sottotitolo,
                           const StringaTradotta& si, const StringaTradotta& no) {
  if (scrittaTitolo) scrittaTitolo->SetText(titolo.GetStringaTradotta());
  if (scrittaSottotitolo) scrittaSottotitolo->SetText(sottotitolo.GetStringaTradotta());
  if (scrittaBottoneSi) scrittaBottoneSi->SetText(si.GetStringaTradotta());
  if (scrittaBottoneNo) scrittaBottoneNo->SetText(no.GetStringaTradotta());
  nomeIconaSi = icona;
  if (iconaSi) iconaSi->GetGameObject()->SetActive(!icona.empty());
}

void Modale::Apri() {
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->ModaleAperta();
  isAperta = true;
  Interazione(false);
  // The callback captures nothing, so it does not depend on this dialog still existing.
  TransizioneExtensionMethod::Appari(GetGameObject(), [] { Interazione(true); });
}

void Modale::Chiudi() {
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->ModaleChiusa();
  isAperta = false;
  Interazione(false);
  TransizioneExtensionMethod::Scompari(GetGameObject(), true, [] { Interazione(true); });
}

}  // namespace vc
