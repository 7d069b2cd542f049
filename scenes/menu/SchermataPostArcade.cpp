// The Arcade result's template: the veil, the distance and best distance on
// a panel with "new record" and "your best" badges, the bars (home and shop
// above; retry below) and the continuation offer's modal.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "menus/KitMenu.h"
#include "menus/MenuPostArcade.h"
#include "menus/Modale.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"

namespace vc {

namespace {

// Loads a text by key and falls back to an empty StringaTradotta, so a missing key leaves a
// default text where reading the optional directly would be an error.
StringaTradotta Testo(const char* percorso) { return StringaTradotta::Carica(percorso).value_or(StringaTradotta{}); }

// The continuation offer: a dim veil, a panel with the title, the metres still missing, yes and no.
Modale* ModaleRinascita(Transform* radice, MenuPostArcade* menu) {
  // The modal hangs from the root and not from the safe area, so its veil covers the whole screen;
  // its own safe area, made below, holds just the panel.
  RectTransform* oggetto = KitMenu::Pieno("ModaleRewardedAd", radice);
  oggetto->GetGameObject()->AddComponent<Image>()->SetColor(KitMenu::Velo());
  KitMenu::Dissolvenza(oggetto->GetGameObject(), 0.2f, 0.15f);
  Transform* area = KitMenu::AreaSicura(oggetto->GetTransform());
  RectTransform* pannello = KitMenu::Pannello("Pannello", area, {0.5f, 0.5f}, {0, 60}, {900, 900}, KitMenu::Pannello(), 70);
  // The fade sits on the whole modal and this pop on the panel alone, so the veil does not scale
  // with it.
  KitMenu::Pop(pannello->GetGameObject(), 0.35f, 0.15f);
  Transform* p = pannello->GetTransform();
  // The component lives on the modal's root object. Its four texts are created empty here, and
  // their addresses are stored so that they can be filled later.
  auto* modale = oggetto->GetGameObject()->AddComponent<Modale>();
  KitMenu::Forma("Fascia", p, {0.5f, 1}, {0, -110}, {840, 170}, KitMenu::Arcade(), 56);
  modale->scrittaTitolo = KitMenu::Scritta("Titolo", p, {0.5f, 1}, {0, -110}, {760, 140}, "", KitMenu::kTitolo, KitMenu::Bianco());
  KitMenu::Forma("Disco", p, {0.5f, 0.5f}, {0, 120}, {220, 220}, KitMenu::Arcade(), 110);
  KitMenu::Icona("Icona", p, {0, 120}, 150, TipoIcona::Riprova, KitMenu::Bianco());
  modale->scrittaSottotitolo = KitMenu::Scritta("Sottotitolo", p, {0.5f, 0.5f}, {0, -90}, {780, 170}, "", KitMenu::kCorpo,
                                                KitMenu::Inchiostro(), false);
  modale->scrittaSottotitolo->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  // Yes spans -90 to 390 and no spans -410 to -110, which leaves 20 between them inside a panel of
  // half width 450. The button is given no text of its own, because the modal needs a label it can
  // change.
  Bottone* si = KitMenu::Pulsante("Si", p, {0.5f, 0}, {150, 130}, {480, 180}, KitMenu::Race(), TipoIcona::Play, {});
  // Parented to the button's face, so the label goes where the face goes.
  modale->scrittaBottoneSi = KitMenu::Scritta("Etichetta", KitMenu::Faccia(si), {0.5f, 0.5f}, {40, 0}, {340, 120}, "",
                                              KitMenu::kEtichetta, KitMenu::Bianco());
  // Moves the face's second child to -170, left of the label, which starts at 40 - 170 = -130.
  // This relies on the order in which Pulsante creates the children: if that changes, another
  // element moves, and with fewer than two children the index is out of range.
  KitMenu::Faccia(si)->Children()[1]->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({-170, 0});
  si->callback.onTap.Add([menu] { menu->ModaleCerto(); });
  Bottone* no = KitMenu::Pulsante("No", p, {0.5f, 0}, {-260, 130}, {300, 180}, KitMenu::Bloccato(), TipoIcona::Chiudi, {}, false);
  modale->scrittaBottoneNo = KitMenu::Scritta("Etichetta", KitMenu::Faccia(no), {0.5f, 0.5f}, {0, 0}, {260, 120}, "",
                                              KitMenu::kCorpo, KitMenu::Bianco());
  no->callback.onTap.Add([menu] { menu->ModaleNo(); });
  // Switched off last, once the tree is whole, so the offer stays hidden until something activates
  // it.
  oggetto->GetGameObject()->SetActive(false);
  return modale;
}

// Makes a pill on the panel's top edge and returns its pop transition for the menu to drive. The
// centre is 40 above the edge, so its 110 units reach from 15 below to 95 above. The place is
// fixed, so two badges on the same panel overlap.
Transizione* Badge(const char* nome, Transform* padre, const char* testo, const Color& colore) {
  Image* b = KitMenu::Forma(nome, padre, {0.5f, 1}, {0, 40}, {520, 110}, colore, 55);
  KitMenu::ScrittaTradotta("Scritta", b->GetTransform(), {0.5f, 0.5f}, {0, 0}, {480, 90}, testo, KitMenu::kEtichetta,
                           KitMenu::Bianco());
  return KitMenu::Pop(b->GetGameObject());
}

}  // namespace

// Registers the builder of the Arcade result. The result panel and the shared bars come from
// helpers, and the builder adds the numbers, the badges, the retry button and the modal, storing
// in the menu what it must later change or animate.
void RegistraSchermataPostArcade() {
  SchermateMenu::RegistraSchermata(TipoMenu::PostArcade, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuPostArcade>("MENU_POSTARCADE", TipoMenu::PostArcade, padre);
    Transform* radice = menu->GetTransform();
    auto [area, pannello] = KitMenu::PannelloRisultato(radice, KitMenu::Arcade(), "Testi/Menu/Arcade");
    // The pop is put on the panel itself, so the numbers and badges parented to it enter with it.
    menu->gruppoPunteggio = KitMenu::Pop(pannello->GetGameObject());
    Transform* p = pannello->GetTransform();
    KitMenu::ScrittaTradotta("EtichettaMetri", p, {0.5f, 0.5f}, {0, 150}, {600, 80}, "Testi/Menu/Metri", KitMenu::kEtichetta,
                             KitMenu::Inchiostro(), false);
    menu->scrittaPunteggio = KitMenu::Scritta("Punteggio", p, {0.5f, 0.5f}, {0, 20}, {700, 180}, "0 m", 170, KitMenu::Arcade());
    KitMenu::ScrittaTradotta("EtichettaRecord", p, {0.5f, 0.5f}, {0, -140}, {600, 80}, "Testi/Interfaccia/Migliore",
                             KitMenu::kEtichetta, KitMenu::Inchiostro(), false);
    menu->scrittaPunteggioRecord = KitMenu::Scritta("Record", p, {0.5f, 0.5f}, {0, -250}, {600, 130}, "0 m", 110, KitMenu::Oro());
    menu->bloccoNewRecord = Badge("BloccoNewRecord", p, "Testi/Menu/NuovoRecord", Color::Rgb(235, 40, 60));
    menu->bloccoYourBest = Badge("BloccoYourBest", p, "Testi/Interfaccia/Migliore", KitMenu::Inchiostro());
    // It shares its place with the new record badge, so it starts switched off.
    menu->bloccoYourBest->GetGameObject()->SetActive(false);

    Bottone *home = nullptr, *shop = nullptr;
    // Fills the menu's two bar transitions and both button pointers by reference, so home and shop
    // may be used just after this call. The returned bottom bar becomes the retry button's parent,
    // which makes that button slide with the bar.
    Transform* basso = ParteComuneRisultato(menu, area, menu->gruppoSuperiore, menu->gruppoInferiore, home, shop);
    home->callback.onTap.Add([menu] { menu->PremiHome(); });
    shop->callback.onTap.Add([menu] { menu->PremiShop(); });
    Bottone* riprova = KitMenu::Pulsante("Riprova", basso, {0.5f, 0.5f}, {0, 0}, {580, 210}, KitMenu::Arcade(), TipoIcona::Riprova,
                                         "Testi/Menu/Riprova");
    riprova->callback.onTap.Add([menu] { menu->PremiRiprova(); });

    menu->datiModaleRinasci.titolo = Testo("Testi/Menu/RinasciTitolo");
    menu->datiModaleRinasci.si = Testo("Testi/Menu/RinasciSi");
    menu->datiModaleRinasci.no = Testo("Testi/Menu/RinasciNo");
    menu->suonoNewRecord = SuoniGioco::Clip("UI_NewRecord");
    menu->suonoMeh = SuoniGioco::Clip("UI_Meh");
    menu->intercettatore = BloccoTocchi(radice);
    // Built after the touch blocker, under the same root, so the modal lies above it. In the
    // opposite order the blocker would cover yes and no.
    menu->modaleRewardedAd = ModaleRinascita(radice, menu);
    return menu->GetGameObject();
  });
}

}  // namespace vc
