// The main menu's template: the game's name at the top, the destinations'
// carousel across the middle, a play button for the centred card where the
// thumb rests, and the back key's exit hint.
#include "scenes/menu/SchermateMenu.h"

#include "engine/Template.h"
#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuMain.h"
#include "menus/SchedaCaroselloMain.h"
#include "menus/TastoBack.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"

namespace vc {

// Registers the carousel card's template first, then the screen's builder, which captures the
// pointer that registration returned. The builder makes the menu component at the root, hangs the
// visible parts in the safe area under it, then fills the menu's fields and ties the play button
// and the back key to its methods.
void RegistraSchermataMain() {
  const Template* scheda = Templates::Register("Menu/SchedaMain", [](Transform* padre) {
    return SchedaCaroselloMain::Costruisci(padre, KitMenu::kUnitaCarosello);
  });
  SchermateMenu::RegistraSchermata(TipoMenu::Main, [scheda](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuMain>("MENU_MAIN", TipoMenu::Main, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    Text* nome = KitMenu::Scritta("Logo", area, {0.5f, 1.0f}, {0, -190}, {960, 220}, "VERTICORA", 150, KitMenu::Bianco());
    nome->SetOutline(KitMenu::Inchiostro(), 0.16f);
    // The corner radius of 11 is half the height of 22, so the bar's ends are fully round.
    KitMenu::Forma("Sottolineatura", area, {0.5f, 1.0f}, {0, -310}, {420, 22}, KitMenu::Oro(), 11);
    menu->carosello = KitMenu::Carosello(area, {0, 0}, 1060);
    menu->modelloScheda = scheda;
    menu->datiSchedeCarosello = DatiSchedaCaroselloMain::Carte();
    // Carica may return no value; the toast's text then keeps its default, while its sound is set
    // all the same.
    if (auto s = StringaTradotta::Carica("Testi/Menu/ToastEsci")) menu->toastEsci.scritta = *s;
    menu->toastEsci.suonoToast = SuoniGioco::Clip("UI_Toast");
    Bottone* gioca = KitMenu::Pulsante("Gioca", area, {0.5f, 0}, {0, 230}, {580, 200}, KitMenu::Oro(), TipoIcona::Play,
                                       "Testi/Menu/Gioca");
    gioca->callback.onTap.Add([menu] { menu->PremiPlay(); });
    auto* back = radice->GetGameObject()->AddComponent<TastoBack>();
    // The back key goes through PremiTastoBack here, which has the exit toast filled in above at
    // hand.
    back->callback.Add([menu] { menu->PremiTastoBack(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
