// The Race start screen's template: the title and today's day, the day's
// best time, the in-engine preview of the day's ladder in a window, the
// day's leaderboard and the play button.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "menus/AnteprimaRace.h"
#include "menus/KitMenu.h"
#include "menus/MenuRace.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectMask.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

namespace vc {

// Registers the builder of the Race start screen. The header and the play button hang from the
// safe area, while the panel holds the preview window and the best time. The day and the time are
// created as placeholders and stored in the menu, as is the preview component.
void RegistraSchermataRace() {
  SchermateMenu::RegistraSchermata(TipoMenu::Race, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuRace>("MENU_RACE", TipoMenu::Race, padre);
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    // A width of 520 leaves room for the round buttons at both sides on the same line.
    KitMenu::ScrittaTradotta("Titolo", area, {0.5f, 1.0f}, {0, -130}, {520, 150}, "Testi/Menu/CorsaDiOggi", KitMenu::kEtichetta,
                             KitMenu::Bianco());
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] {
      // The tap closes the screen just while interaction is on; otherwise it is ignored.
      if (MenuInterfaccia::IsInterazioneAttiva()) menu->Chiudi();
    });
    Bottone* classifica = KitMenu::PulsanteRotondo("Classifica", area, {1, 1}, {-120, -130}, 150, KitMenu::Opzioni(), TipoIcona::Coppa);
    classifica->callback.onTap.Add([menu] { menu->PremiLeaderboard(); });
    menu->scrittaGiorno = KitMenu::Scritta("Giorno", area, {0.5f, 1.0f}, {0, -265}, {760, 110}, "", KitMenu::kTitolo, KitMenu::Oro());

    RectTransform* pannello = KitMenu::Pannello("Pannello", area, {0.5f, 0.5f}, {0, 60}, {860, 980}, KitMenu::Race(), 80);
    Transform* p = pannello->GetTransform();
    // The preview's window: the day's ladder flies by inside it.
    RectTransform* finestra = KitMenu::Rettangolo("Anteprima", p, {0.5f, 0.5f}, {0, 130}, {760, 640});
    Image* vetro = finestra->GetGameObject()->AddComponent<Image>();
    vetro->SetColor(Color::Rgb(24, 40, 80));
    vetro->SetCornerRadius(50);
    // The window is there to be looked at, so its background does not take touches.
    vetro->SetRaycastTarget(false);
    // Clips what is under the window to its rectangle; without it the moving ladder would be drawn
    // over the rest of the panel.
    finestra->GetGameObject()->AddComponent<RectMask>();
    RectTransform* scala = KitMenu::Pieno("Scala", finestra->GetTransform());
    // The component sits on a child that fills the window, so what it places under itself falls
    // within the mask.
    menu->anteprima = scala->GetGameObject()->AddComponent<AnteprimaRace>();
    // Same place, size and radius as the window, but a child of the panel and created later. The
    // outline of 10 thus lies over the ladder's edges and is not clipped by the mask.
    KitMenu::Forma("Cornice", p, {0.5f, 0.5f}, {0, 130}, {760, 640}, KitMenu::Bianco(), 50)->SetOutlineWidth(10);
    KitMenu::ScrittaTradotta("EtichettaTempo", p, {0.5f, 0.5f}, {0, -265}, {700, 80}, "Testi/Menu/TempoMigliore",
                             KitMenu::kEtichetta, KitMenu::Oro());
    // Shows question marks until the menu writes a time through this pointer.
    menu->scrittaTempo = KitMenu::Scritta("Tempo", p, {0.5f, 0.5f}, {0, -380}, {700, 150}, "??:??", KitMenu::kNumero,
                                          KitMenu::Bianco());
    Bottone* gioca = KitMenu::Pulsante("Gioca", area, {0.5f, 0}, {0, 230}, {580, 200}, KitMenu::Oro(), TipoIcona::Play,
                                       "Testi/Menu/Gioca");
    gioca->callback.onTap.Add([menu] { menu->PremiPulsantePlay(); });
    // The key calls the same Chiudi as the corner button, so both ways out end in one method.
    radice->GetGameObject()->AddComponent<TastoBack>()->callback.Add([menu] { menu->Chiudi(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
