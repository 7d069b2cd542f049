// The leaderboards' template: the title, one row per board in a column
// under it, back in the corner and on the back key.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuLeaderboard.h"
#include "menus/TastoBack.h"
#include "render/ui/RectTransform.h"

namespace vc {

void RegistraSchermataLeaderboard() {
  SchermateMenu::RegistraSchermata(TipoMenu::Leaderboard, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuLeaderboard>("MENU_LEADERBOARD", TipoMenu::Leaderboard, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Classifiche", KitMenu::Bianco());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    menu->container = KitMenu::Rettangolo("Container", area, {0.5f, 1}, {0, -260}, {1000, 1200}, {0.5f, 1})->GetTransform();
    radice->GetGameObject()->AddComponent<TastoBack>()->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
