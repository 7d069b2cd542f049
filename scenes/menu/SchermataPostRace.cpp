// The Race result's template: the veil, the time with its unit, the day's
// best before this run, the "new record" and "your best" badges, the bars
// (home and shop above; the day's leaderboard and retry below).
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "menus/KitMenu.h"
#include "menus/MenuPostRace.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/SuoniGioco.h"

namespace vc {

// Registers the builder of the Race result. It follows the Arcade result's steps, with times in
// place of distances and a leaderboard button beside retry: panel, texts, badges, shared bars,
// then sounds and the touch blocker. The texts are placeholders that the menu can overwrite
// through the stored pointers.
void RegistraSchermataPostRace() {
  SchermateMenu::RegistraSchermata(TipoMenu::PostRace, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuPostRace>("MENU_POSTRACE", TipoMenu::PostRace, padre);
    Transform* radice = menu->GetTransform();
    auto [area, pannello] = KitMenu::PannelloRisultato(radice, KitMenu::Race(), "Testi/Race/Titolo");
    // Animating the panel brings in the texts and badges parented to it as one group.
    menu->gruppoPunteggio = KitMenu::Pop(pannello->GetGameObject());
    Transform* p = pannello->GetTransform();
    menu->scrittaTempo = KitMenu::Scritta("Tempo", p, {0.5f, 0.5f}, {0, 80}, {720, 190}, "0:00", 170, KitMenu::Race());
    menu->labelUnitaDiMisura = KitMenu::Scritta("Unita", p, {0.5f, 0.5f}, {0, -40}, {600, 70}, "", KitMenu::kCorpo,
                                                KitMenu::Inchiostro(), false);
    KitMenu::ScrittaTradotta("EtichettaRecord", p, {0.5f, 0.5f}, {0, -150}, {600, 80}, "Testi/Menu/TempoMigliore",
                             KitMenu::kEtichetta, KitMenu::Inchiostro(), false);
    // The question marks stand for a best time that is not known yet.
    menu->scrittaTempoMigliore = KitMenu::Scritta("TempoMigliore", p, {0.5f, 0.5f}, {0, -260}, {600, 130}, "??:??", 110, KitMenu::Oro());
    // Starts empty, so it takes no visible room without a gap to show. Its top is at -331, just
    // under the best time, which ends at -325.
    menu->scrittaDistacco = KitMenu::Scritta("DistaccoFantasma", p, {0.5f, 0.5f}, {0, -362}, {780, 62}, "", KitMenu::kPiccolo,
                                             KitMenu::Inchiostro(), false);
    // Both entries must have the same tuple type for the list to compile, so a new one needs the
    // same kinds of value in the same order. The last is the address of the menu's field, through
    // which the loop stores the badge's transition.
    for (auto [nome, testo, colore, campo] :
         {std::tuple{"BloccoNewRecord", "Testi/Menu/NuovoRecord", Color::Rgb(235, 40, 60), &menu->bloccoNewRecord},
          std::tuple{"BloccoYourBest", "Testi/Interfaccia/Migliore", KitMenu::Inchiostro(), &menu->bloccoYourBest}}) {
      // Both badges get the same place on the panel's top edge, so they overlap when both are
      // active.
      Image* b = KitMenu::Forma(nome, p, {0.5f, 1}, {0, 40}, {520, 110}, colore, 55);
      KitMenu::ScrittaTradotta("Scritta", b->GetTransform(), {0.5f, 0.5f}, {0, 0}, {480, 90}, testo, KitMenu::kEtichetta,
                               KitMenu::Bianco());
      *campo = KitMenu::Pop(b->GetGameObject());
    }
    Bottone *home = nullptr, *shop = nullptr;
    // Must run before the callbacks below: until it returns, home and shop are null.
    Transform* basso = ParteComuneRisultato(menu, area, menu->gruppoSuperiore, menu->gruppoInferiore, home, shop);
    home->callback.onTap.Add([menu] { menu->PremiHome(); });
    shop->callback.onTap.Add([menu] { menu->PremiShop(); });
    // Spans -460 to -280 in the bottom bar, while retry spans -190 to 390, so the pair fits the
    // bar's half width of 540.
    Bottone* classifica = KitMenu::PulsanteRotondo("Classifica", basso, {0.5f, 0.5f}, {-370, 0}, 180, KitMenu::Opzioni(), TipoIcona::Coppa);
    classifica->callback.onTap.Add([menu] { menu->PremiLeaderboard(); });
    Bottone* riprova = KitMenu::Pulsante("Riprova", basso, {0.5f, 0.5f}, {100, 0}, {580, 210}, KitMenu::Race(), TipoIcona::Riprova,
                                         "Testi/Menu/Riprova");
    riprova->callback.onTap.Add([menu] { menu->PremiRiprova(); });
    menu->suonoNewRecord = SuoniGioco::Clip("UI_NewRecord");
    menu->suonoMeh = SuoniGioco::Clip("UI_Meh");
    // Created last under the root, so that it lies over the panel and the bars and can hold back
    // their touches.
    menu->intercettatore = BloccoTocchi(radice);
    return menu->GetGameObject();
  });
}

}  // namespace vc
