// The story result's template: a dim veil over the play scene, the score
// panel (level number, "complete", three star slots, the perfect diamond),
// the top bar (home, shop) and the bottom bar (retry, next level) that come
// in when the stars are in, and the touch blocker of the presentation.
#include "scenes/menu/SchermateMenu.h"

#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "menus/KitMenu.h"
#include "menus/MenuPostStory.h"
#include "presentation/IncavoStella.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/menu/CostruttorePolaroid.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"

namespace vc {

namespace {

// Builds one star slot in two layers: a faint star that stays in view and, over it, a gold one in
// its own child. That child starts switched off and carries the pop, so the star can enter while
// the empty shape stays still.
IncavoStella* Incavo(Transform* padre, Vector2 posizione, float lato) {
  RectTransform* slot = KitMenu::Rettangolo("IncavoStella", padre, {0.5f, 0.5f}, posizione, {lato, lato});
  KitMenu::Icona("Vuota", slot->GetTransform(), {0, 0}, lato, TipoIcona::Stella, Color(0.05f, 0.07f, 0.18f, 0.25f));
  RectTransform* stella = KitMenu::Rettangolo("Stella", slot->GetTransform(), {0.5f, 0.5f}, {0, 0}, {lato, lato});
  // The dark star is larger than the gold one and so shows as a border. For a side of 250 they
  // measure 260 and 215, with the gold raised by 5.
  KitMenu::Icona("Bordo", stella->GetTransform(), {0, 0}, lato * 1.04f, TipoIcona::Stella, KitMenu::Inchiostro());
  KitMenu::Icona("Oro", stella->GetTransform(), {0, lato * 0.02f}, lato * 0.86f, TipoIcona::Stella, KitMenu::Oro());
  auto* incavo = slot->GetGameObject()->AddComponent<IncavoStella>();
  incavo->stella = KitMenu::Pop(stella->GetGameObject(), 0.35f, 0.15f);
  // Changes the transition that Pop has just returned, so it must come after that call.
  incavo->stella->animazioneEntrata.scala.scala = Vector3(2.2f);  // flies in from big
  incavo->suonoIncavo = SuoniGioco::Clip("UI_Incavo");
  stella->GetGameObject()->SetActive(false);
  return incavo;
}

}  // namespace

// The pieces every result screen shares: the veil, the two bars with home and
// shop, and the blocker. Returns the bottom bar's transform.
Transform* ParteComuneRisultato(MenuInterfaccia* menu, Transform* area, Transizione*& superiore, Transizione*& inferiore,
                                Bottone*& home, Bottone*& shop) {
  // The top bar's centre is 130 below the area's top edge. The slide's offset of 260 puts it 130
  // above, so with a height of 180 its lower edge clears the area by 40.
  RectTransform* alto = KitMenu::Rettangolo("GruppoSuperiore", area, {0.5f, 1}, {0, -130}, {1080, 180});
  superiore = KitMenu::Scivola(alto->GetGameObject(), {0, 260});
  // The buttons go back to the caller without callbacks, since each result screen ties them to its
  // own menu type.
  home = KitMenu::PulsanteRotondo("Home", alto->GetTransform(), {0, 0.5f}, {130, 0}, 160, KitMenu::Opzioni(), TipoIcona::Casa);
  shop = KitMenu::PulsanteRotondo("Shop", alto->GetTransform(), {1, 0.5f}, {-130, 0}, 160, KitMenu::Negozio(), TipoIcona::Negozio);
  RectTransform* basso = KitMenu::Rettangolo("GruppoInferiore", area, {0.5f, 0}, {0, 250}, {1080, 230});
  // 250 - 420 = -170, and with half the height of 230 the bar's top ends 55 below the area's lower
  // edge.
  inferiore = KitMenu::Scivola(basso->GetGameObject(), {0, -420});
  (void)menu;
  return basso->GetTransform();
}

// Makes a full-size image with zero alpha: it draws nothing but still receives touches. It covers
// what was already under the root, so call it after building the parts it must block. The object
// is returned so that the menu can switch it off.
GameObject* BloccoTocchi(Transform* radice) {
  RectTransform* blocco = KitMenu::Pieno("Intercettatore", radice);
  Image* im = blocco->GetGameObject()->AddComponent<Image>();
  im->SetColor(Color(0, 0, 0, 0));
  return blocco->GetGameObject();
}

// Registers the builder of the story result. The veil comes first, then the panel with its stars
// and diamond, then the shared bars, and the blocker last, so that each lies over the one before.
// The stars, the diamond and their sounds are stored separately, which lets the menu present them
// one at a time.
void RegistraSchermataPostStory() {
  SchermateMenu::RegistraSchermata(TipoMenu::PostStory, [](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuPostStory>("MENU_POSTSTORY", TipoMenu::PostStory, padre);
    Transform* radice = menu->GetTransform();
    // The veil hangs from the root, so it also covers the margins outside the safe area.
    KitMenu::Pieno("Velo", radice)->GetGameObject()->AddComponent<Image>()->SetColor(KitMenu::Velo());
    Transform* area = KitMenu::AreaSicura(radice);

    RectTransform* pannello = KitMenu::Pannello("BloccoPunteggio", area, {0.5f, 0.5f}, {0, 120}, {880, 960}, KitMenu::Pannello(), 70);
    Transform* p = pannello->GetTransform();
    menu->bloccoPunteggio = p;
    // The polaroid's parent is the safe area and not the panel, so moving or scaling the panel
    // does not carry it along.
    menu->polaroid = CostruttorePolaroid::Costruisci(area, {0.5f, 0.5f}, {270, 120}, 400, -4);
    KitMenu::Forma("Fascia", p, {0.5f, 1}, {0, -110}, {880 - 60, 170}, KitMenu::Story(), 56);
    // The word spans -300 to 120 and the number 120 to 340, so they meet without overlapping. A
    // wider word needs the number moved too.
    KitMenu::ScrittaTradotta("EtichettaLivello", p, {0.5f, 1}, {-90, -110}, {420, 130}, "Testi/Interfaccia/Livello",
                             KitMenu::kTitolo, KitMenu::Bianco());
    menu->scrittaLivello = KitMenu::Scritta("NumeroLivello", p, {0.5f, 1}, {230, -110}, {220, 150}, "1", 130, KitMenu::Bianco());
    KitMenu::ScrittaTradotta("Completato", p, {0.5f, 1}, {0, -270}, {760, 100}, "Testi/Menu/Completato", KitMenu::kEtichetta,
                             KitMenu::Inchiostro(), false);
    const float y = -10;
    // Stored from left to right. The middle slot is larger and higher: its centre is at 20 and the
    // others' at -30. The side slots end at -145 and start again at 145, which leaves 20 beside
    // the middle one, from -125 to 125.
    menu->incaviStelle = {Incavo(p, {-250, y - 20}, 210), Incavo(p, {0, y + 30}, 250), Incavo(p, {250, y - 20}, 210)};
    Image* diamante = KitMenu::Forma("Diamante", p, {0.5f, 0.5f}, {0, -225}, {170, 170}, KitMenu::Inchiostro(), 85);
    KitMenu::Icona("Icona", diamante->GetTransform(), {0, -4}, 120, TipoIcona::Diamante, Color::Rgb(110, 230, 255));
    menu->diamante = KitMenu::Pop(diamante->GetGameObject(), 0.35f, 0.15f);
    Text* perfetto = KitMenu::ScrittaTradotta("Perfetto", p, {0.5f, 0}, {0, 62}, {700, 100}, "Testi/Menu/Perfetto",
                                              KitMenu::kTitolo, KitMenu::Oro());
    // The returned transition is not kept; the component stays on the object, and the menu stores
    // the object itself.
    KitMenu::Pop(perfetto->GetGameObject());
    menu->labelPerfetto = perfetto->GetGameObject();

    Bottone *home = nullptr, *shop = nullptr;
    Transform* basso = ParteComuneRisultato(menu, area, menu->gruppoSuperiore, menu->gruppoInferiore, home, shop);
    home->callback.onTap.Add([menu] { menu->PremiHome(); });
    shop->callback.onTap.Add([menu] { menu->PremiShop(); });
    Bottone* riprova = KitMenu::PulsanteRotondo("Riprova", basso, {0.5f, 0.5f}, {-370, 0}, 180, KitMenu::Arcade(), TipoIcona::Riprova);
    riprova->callback.onTap.Add([menu] { menu->PremiRiprova(); });
    Bottone* avanti = KitMenu::Pulsante("Avanti", basso, {0.5f, 0.5f}, {100, 0}, {580, 210}, KitMenu::Story(), TipoIcona::Play,
                                        "Testi/Menu/Avanti");
    avanti->callback.onTap.Add([menu] { menu->PremiProssimoLivello(); });
    menu->pulsantePlay = avanti->GetGameObject();

    // The same card data as the main menu's carousel, so a card changed there changes here too.
    menu->modalitaDaSbloccare = DatiSchedaCaroselloMain::Carte();
    if (auto s = StringaTradotta::Carica("Testi/Menu/ToastModalitaSbloccata")) menu->toastModalitaSbloccata.scritta = *s;
    menu->toastModalitaSbloccata.suonoToast = SuoniGioco::Clip("UI_Toast");
    // Three clips in a fixed order, one for each of the three star slots.
    menu->suoniStelleEntrate = {SuoniGioco::Clip("UI_Stella1"), SuoniGioco::Clip("UI_Stella2"), SuoniGioco::Clip("UI_Stella3")};
    menu->suonoDiamanteEntrato = SuoniGioco::Clip("UI_DiamanteEntrato");
    menu->suonoDiamantePosizionato = SuoniGioco::Clip("UI_DiamantePosizionato");
    menu->suonoPartyHorn = SuoniGioco::Clip("UI_PartyHorn");
    menu->intercettatore = BloccoTocchi(radice);
    return menu->GetGameObject();
  });
}

}  // namespace vc
