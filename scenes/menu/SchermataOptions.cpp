// The options screen's template: a panel of rows (icon, label, control) for
// volume, music, resolution, battery saver and vibration, the account's
// buttons under it, back in the corner and on the back key.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuOptions.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Slider.h"
#include "render/ui/Text.h"
#include "render/ui/Toggle.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"

namespace vc {

namespace {

Transform* Riga(Transform* p, float y, TipoIcona icona, const char* testo) {
  RectTransform* riga = KitMenu::Rettangolo("Riga", p, {0.5f, 1}, {0, y}, {800, 160});
  Transform* r = riga->GetTransform();
  KitMenu::Forma("Disco", r, {0, 0.5f}, {60, 0}, {110, 110}, KitMenu::Opzioni(), 55);
  KitMenu::Icona("Icona", r, {60 - 400, 0}, 70, icona, KitMenu::Bianco());
  KitMenu::ScrittaTradotta("Etichetta", r, {0, 0.5f}, {135 + 170, 0}, {340, 90}, testo, KitMenu::kCorpo, KitMenu::Inchiostro(), false)
      ->SetAlignment(TextAnchor::MiddleLeft);
  return r;
}

DatiToast Toast(const char* percorso) {
  DatiToast t;
  if (auto s = StringaTradotta::Carica(percorso)) t.scritta = *s;
  t.suonoToast = SuoniGioco::Clip("UI_Toast");
  return t;
}

}  // namespace

void RegistraSchermataOptions() {
  SchermateMenu::RegistraSchermata(TipoMenu::Options, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuOptions>("MENU_OPTIONS", TipoMenu::Options, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Opzioni", KitMenu::Bianco());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    RectTransform* pannello = KitMenu::Pannello("Pannello", area, {0.5f, 0.5f}, {0, 130}, {900, 940}, KitMenu::Pannello(), 70);
    Transform* p = pannello->GetTransform();
    const float passo = 175, primo = -110;
    menu->sliderVolume = KitMenu::Cursore("Volume", Riga(p, primo, TipoIcona::Altoparlante, "Testi/Menu/Volume"), {1, 0.5f},
                                          {-165, 0}, 300, KitMenu::Opzioni(), 0, 1);
    menu->sliderMusica = KitMenu::Cursore("Musica", Riga(p, primo - passo, TipoIcona::Nota, "Testi/Menu/Musica"), {1, 0.5f},
                                          {-165, 0}, 300, KitMenu::Opzioni(), 0, MenuOptions::volumeMusicaMassimo);
    menu->sliderRisoluzione = KitMenu::Cursore("Risoluzione", Riga(p, primo - 2 * passo, TipoIcona::Schermo, "Testi/Menu/Risoluzione"),
                                               {1, 0.5f}, {-165, 0}, 300, KitMenu::Opzioni(), 0.5f, 1);
    menu->toggleBatterySave = KitMenu::Interruttore("Batteria", Riga(p, primo - 3 * passo, TipoIcona::Batteria, "Testi/Menu/RisparmioBatteria"),
                                                    {1, 0.5f}, {-120, 0}, KitMenu::Race());
    menu->toggleVibrazione = KitMenu::Interruttore("Vibrazione", Riga(p, primo - 4 * passo, TipoIcona::Vibrazione, "Testi/Menu/Vibrazione"),
                                                   {1, 0.5f}, {-120, 0}, KitMenu::Race());
    menu->sliderVolume->OnValueChanged().Add([menu](float v) { menu->VolumeCambiato(v); });
    menu->sliderMusica->OnValueChanged().Add([menu](float v) { menu->MusicaCambiata(v); });
    menu->sliderRisoluzione->OnValueChanged().Add([menu](float v) { menu->RisoluzioneCambiata(v); });
    menu->toggleBatterySave->OnValueChanged().Add([menu](bool v) { menu->BatteriaCambiata(v); });
    menu->toggleVibrazione->OnValueChanged().Add([menu](bool v) { menu->VibrazioneCambiata(v); });

    Bottone* login = KitMenu::Pulsante("Accedi", area, {0.5f, 0}, {0, 330}, {700, 170}, KitMenu::Race(), TipoIcona::Utente,
                                       "Testi/Menu/Accedi");
    login->callback.onTap.Add([menu] { menu->PremiLogin(); });
    Bottone* cloud = KitMenu::Pulsante("CaricaDalCloud", area, {0.5f, 0}, {0, 330}, {700, 170}, KitMenu::Opzioni(), TipoIcona::Nuvola,
                                       "Testi/Menu/CaricaDalCloud");
    cloud->callback.onTap.Add([menu] { menu->PremiCaricaDalCloud(); });
    Bottone* esci = KitMenu::Pulsante("SignOut", area, {0.5f, 0}, {0, 140}, {700, 170}, KitMenu::Bloccato(), TipoIcona::Esci,
                                      "Testi/Menu/Esci");
    esci->callback.onTap.Add([menu] { menu->PremiSignOut(); });
    menu->bottoneLogin = login->GetGameObject();
    menu->bottoneCaricaDalCloud = cloud->GetGameObject();
    menu->bottoneSignOut = esci->GetGameObject();
    menu->toastLoginFallito = Toast("Testi/Menu/ToastLoginFallito");
    menu->toastLoginEffettuato = Toast("Testi/Menu/ToastLoginEffettuato");
    menu->toastLogoutEffettuato = Toast("Testi/Menu/ToastLogoutEffettuato");
    menu->toastSalvataggioCaricato = Toast("Testi/Menu/ToastSalvataggioCaricato");
    menu->suonoVolumeCambiato = SuoniGioco::Clip("UI_VolumeCambiato");
    radice->GetGameObject()->AddComponent<TastoBack>()->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
