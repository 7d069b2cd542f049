// The story menu's template: the title and the star total at the top, the
// level cards' carousel across the middle, the play button where the thumb
// rests, a back button in the corner and the back key.
#include "scenes/menu/SchermateMenu.h"

#include "engine/Template.h"
#include "framework/Bottone.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuStory.h"
#include "menus/SchedaCaroselloStory.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

namespace vc {

namespace {

// The star total: a star and "won/all" on a dark pill.
Text* TotaleStelle(Transform* area) {
  Image* pillola = KitMenu::Forma("TotaleStelle", area, {1, 1}, {-170, -130}, {280, 110}, Color(0.05f, 0.07f, 0.18f, 0.45f), 55);
  KitMenu::Icona("Stella", pillola->GetTransform(), {-85, 0}, 84, TipoIcona::Stella, KitMenu::Oro());
  return KitMenu::Scritta("Numero", pillola->GetTransform(), {0.5f, 0.5f}, {40, 0}, {170, 90}, "0/0", KitMenu::kEtichetta,
                          KitMenu::Bianco());
}

}  // namespace

void RegistraSchermataStory() {
  const Template* scheda = Templates::Register("Menu/SchedaStory", [](Transform* padre) {
    return SchedaCaroselloStory::Costruisci(padre, KitMenu::kUnitaCarosello);
  });
  SchermateMenu::RegistraSchermata(TipoMenu::Story, [scheda](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuStory>("MENU_STORY", TipoMenu::Story, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Storia", KitMenu::Bianco());
    KitMenu::ScrittaTradotta("Sottotitolo", area, {0.5f, 1.0f}, {0, -250}, {760, 80}, "Testi/Menu/ScegliLivello",
                             KitMenu::kCorpo, KitMenu::Bianco());
    menu->scrittaStelle = TotaleStelle(area);
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    menu->carosello = KitMenu::Carosello(area, {0, 40}, 1000);
    menu->modelloScheda = scheda;
    menu->bottonePlay = KitMenu::Pulsante("Gioca", area, {0.5f, 0}, {0, 250}, {580, 200}, KitMenu::Story(), TipoIcona::Play,
                                          "Testi/Menu/Gioca");
    menu->bottonePlay->callback.onTap.Add([menu] { menu->PremiPlay(); });
    auto* back = radice->GetGameObject()->AddComponent<TastoBack>();
    back->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
