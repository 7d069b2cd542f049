// The achievements' template: the title and the completed count, the
// scrolling list of the thirty achievements, the platform's screen button
// and back.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/KitMenu.h"
#include "menus/MenuAchievement.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectMask.h"
#include "render/ui/RectTransform.h"
#include "render/ui/ScrollRect.h"
#include "render/ui/Text.h"

namespace vc {

// Only registers the recipe: the lambda runs when the screen is built, with the parent it is given
// then. The handlers keep the raw `menu` pointer, which works because the buttons and the back key
// sit on the menu's own object or below it and go away with it.
void RegistraSchermataAchievement() {
  SchermateMenu::RegistraSchermata(TipoMenu::Achievement, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuAchievement>("MENU_ACHIEVEMENT", TipoMenu::Achievement, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    // Narrowed to 600 so that the title leaves the top corners to the two round buttons.
    KitMenu::Titolo(area, "Testi/Menu/Obiettivi", KitMenu::Bianco())->GetRectTransform()->SetSizeDelta({600, 110});
    menu->scrittaConteggio = KitMenu::Scritta("Conteggio", area, {0.5f, 1.0f}, {0, -250}, {860, 80}, "", KitMenu::kCorpo, KitMenu::Oro());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    Bottone* piattaforma = KitMenu::PulsanteRotondo("Piattaforma", area, {1, 1}, {-120, -130}, 150, KitMenu::Oro(), TipoIcona::Coppa);
    piattaforma->callback.onTap.Add([menu] { menu->MostraPiattaforma(); });

    // Stretched over the safe area with its pivot at the top: 40 free on each side, starting 310
    // down and 340 shorter than the area. In an area 1600 high the list is 1260 high and ends 30
    // above the bottom.
    RectTransform* vista = RectTransform::Create("Lista", area, {0, 0}, {1, 1}, {0.5f, 1}, {-80, -340}, {0, -310});
    // Invisible, but it gives the list a surface to touch, so a drag that starts between two rows
    // still scrolls.
    Image* tocco = vista->GetGameObject()->AddComponent<Image>();
    tocco->SetColor(Color(0, 0, 0, 0));
    vista->GetGameObject()->AddComponent<RectMask>();
    // Pinned to the top edge at full width with no height yet; the scroll range depends on the
    // height it is given once rows are added.
    menu->lista = RectTransform::Create("Contenuto", vista->GetTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* scorri = vista->GetGameObject()->AddComponent<ScrollRect>();
    scorri->SetContent(menu->lista);
    scorri->SetViewport(vista);
    scorri->SetHorizontal(false);
    scorri->SetMovementType(ScrollRect::MovementType::Elastic);

    auto* back = radice->GetGameObject()->AddComponent<TastoBack>();
    back->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
