// The Arcade start screen's template: the mode's title, the best distance
// on a panel, the play button, back.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuArcade.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

namespace vc {

// The screen is built when the template is used, not here. The best distance is the one text the
// menu keeps a pointer to; the other captions are translated by key and need no further care.
void RegistraSchermataArcade() {
  SchermateMenu::RegistraSchermata(TipoMenu::Arcade, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuArcade>("MENU_ARCADE", TipoMenu::Arcade, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Arcade", KitMenu::Bianco());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    // Taps that arrive while menu touches are off are dropped.
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    // Centred 120 above the middle of the area, which leaves the bottom to the play button. The
    // contents are placed from the panel's centre, from the disc at 200 down to the record at
    // -300.
    RectTransform* pannello = KitMenu::Pannello("Pannello", area, {0.5f, 0.5f}, {0, 120}, {820, 900}, KitMenu::Arcade(), 80);
    Transform* p = pannello->GetTransform();
    // A corner radius of 180 is half of 360, which rounds the square into a full circle; change
    // both together. The icon shares its centre and, at 260, leaves a rim of 50.
    KitMenu::Forma("Disco", p, {0.5f, 0.5f}, {0, 200}, {360, 360}, Color(1, 1, 1, 0.2f), 180);
    KitMenu::Icona("Montagna", p, {0, 200}, 260, TipoIcona::Montagna, KitMenu::Bianco());
    KitMenu::ScrittaTradotta("Invito", p, {0.5f, 0.5f}, {0, -50}, {720, 90}, "Testi/Menu/ScalataInfinita", KitMenu::kCorpo,
                             KitMenu::Bianco());
    KitMenu::ScrittaTradotta("EtichettaRecord", p, {0.5f, 0.5f}, {0, -170}, {600, 90}, "Testi/Interfaccia/Migliore",
                             KitMenu::kEtichetta, KitMenu::Oro());
    // Shown until the menu writes a distance through this pointer.
    menu->scrittaPunteggio = KitMenu::Scritta("Record", p, {0.5f, 0.5f}, {0, -300}, {700, 160}, "0 m", KitMenu::kNumero,
                                              KitMenu::Bianco());
    Bottone* gioca = KitMenu::Pulsante("Gioca", area, {0.5f, 0}, {0, 250}, {580, 200}, KitMenu::Oro(), TipoIcona::Play,
                                       "Testi/Menu/Gioca");
    gioca->callback.onTap.Add([menu] { menu->PremiPulsantePlay(); });
    radice->GetGameObject()->AddComponent<TastoBack>()->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
