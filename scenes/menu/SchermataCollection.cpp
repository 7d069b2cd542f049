// The collection's template: the side choice (two touch areas over the two
// choice hands, each side's owned count under it) and the carousel view (the
// side's title, the skins' carousel, the focused skin's description, back).
#include "scenes/menu/SchermateMenu.h"

#include "engine/Template.h"
#include "framework/Bottone.h"
#include "menus/BloccoDescrizioneMano.h"
#include "menus/GestoreCarosello.h"
#include "menus/KitMenu.h"
#include "menus/MenuCollections.h"
#include "menus/SchedaCaroselloCollection.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"

namespace vc {

namespace {

// A touch area over a choice hand, with the side's owned count on a pill below it.
Text* Scelta(Transform* padre, const char* nome, float x, MenuCollections* menu, TipoMano tipo) {
  // Anchored at the fraction `x` of the parent's width and half its height, so it keeps its place
  // over the hand on any screen shape.
  RectTransform* area = KitMenu::Rettangolo(nome, padre, {x, 0.5f}, {0, 0}, {440, 720});
  // The button needs a graphic to be hit; this one has zero alpha, so the hand behind stays
  // visible.
  Image* tocco = area->GetGameObject()->AddComponent<Image>();
  tocco->SetColor(Color(1, 1, 1, 0.0f));
  auto* b = area->GetGameObject()->AddComponent<Bottone>();
  // The side travels with the handler by value, which lets both areas share this code.
  b->callback.onTap.Add([menu, tipo] { menu->ManoSelezionata(tipo); });
  KitMenu::ScrittaTradotta("Lato", area->GetTransform(), {0.5f, 0}, {0, -40}, {440, 90},
                           tipo == TipoMano::Destra ? "Testi/Negozio/Destra" : "Testi/Negozio/Sinistra", KitMenu::kCorpo, KitMenu::Bianco());
  // The radius of 55 is half the height, which gives the pill its round ends.
  Image* pillola = KitMenu::Forma("Conteggio", area->GetTransform(), {0.5f, 0}, {0, -150}, {300, 110}, Color(0.05f, 0.07f, 0.18f, 0.5f), 55);
  KitMenu::Icona("Icona", pillola->GetTransform(), {-85, 0}, 70, TipoIcona::Collezione, KitMenu::Oro());
  return KitMenu::Scritta("Numero", pillola->GetTransform(), {0.5f, 0.5f}, {40, 0}, {170, 90}, "0/0", KitMenu::kEtichetta,
                          KitMenu::Bianco());
}

// Builds the panel and gives the block its texts, band and star rows; the texts start empty
// because they depend on the focused skin.
BloccoDescrizioneMano* Descrizione(Transform* padre) {
  Transform* p = KitMenu::Pannello("Descrizione", padre, {0.5f, 0}, {0, 330}, {860, 300}, KitMenu::Pannello())->GetTransform();
  auto* b = p->GetGameObject()->AddComponent<BloccoDescrizioneMano>();
  b->fasciaColorata = KitMenu::Forma("Fascia", p, {0.5f, 1}, {0, -45}, {860, 90}, KitMenu::Oro(), 45);
  b->scrittaRarita = KitMenu::Scritta("Rarita", b->fasciaColorata->GetTransform(), {0.5f, 0.5f}, {-120, 0}, {520, 76}, "",
                                      KitMenu::kEtichetta * 0.9f, KitMenu::Bianco());
  // One row per rarity, with r + 1 stars, pushed in order so that the index in `stelline` is the
  // rarity's number. The rows lie on top of each other and are left switched on here, so one at a
  // time has to be chosen for display.
  for (int r = 0; r < kNumeroRarita; ++r) {
    RectTransform* stelle = KitMenu::Rettangolo("Stelle", b->fasciaColorata->GetTransform(), {1, 0.5f}, {-150, 0}, {260, 76});
    for (int s = 0; s <= r; ++s)
      KitMenu::Icona("Stella", stelle->GetTransform(), {static_cast<float>((s - r * 0.5f) * 56), 0}, 56, TipoIcona::Stella,
                     KitMenu::Bianco());
    b->stelline.push_back(stelle->GetGameObject());
  }
  b->scrittaNomeMano = KitMenu::Scritta("Nome", p, {0.5f, 0.5f}, {0, -20}, {780, 100}, "", KitMenu::kTitolo * 0.75f,
                                        KitMenu::Inchiostro(), false);
  b->scrittaDirezione = KitMenu::Scritta("Direzione", p, {0.5f, 0}, {0, 50}, {780, 64}, "", KitMenu::kPiccolo,
                                         KitMenu::Scuro(KitMenu::Pannello(), 0.5f), false);
  return b;
}

}  // namespace

// Registers the carousel card before the screen, because the screen's recipe needs the card's
// template. Each built screen holds two full-size views, the side choice and the carousel, and the
// menu keeps both objects so it can switch between them.
void RegistraSchermataCollection() {
  const Template* scheda = Templates::Register("Menu/SchedaCollection", [](Transform* padre) {
    GameObject* go = SchedaCaroselloCollection::Costruisci(padre, KitMenu::kUnitaCarosello);
    // Looked up each time a card is built, so the showcase hand must be registered by then, but
    // not necessarily before this function runs.
    go->GetComponent<SchedaCaroselloCollection>()->modelloMano = Templates::Find("Menu/ManoVetrina");
    return go;
  });
  // The lambda copies the template pointer, so the card's template must live as long as this
  // registration is used.
  SchermateMenu::RegistraSchermata(TipoMenu::Collection, [scheda](Transform* padre) {
    auto* menu = SchermateMenu::CreaRadice<MenuCollections>("MENU_COLLECTION", TipoMenu::Collection, padre);
    menu->modelloSchedaCarosello = scheda;
    menu->modelloManoSelezioneDirezione = Templates::Find("Menu/ManoVetrina");
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);

    RectTransform* scelta = KitMenu::Pieno("ViewSelectLeftRight", area);
    KitMenu::Dissolvenza(scelta->GetGameObject());
    menu->viewSelectLeftRight = scelta->GetGameObject();
    KitMenu::Titolo(scelta->GetTransform(), "Testi/Menu/Collezione", KitMenu::Bianco())->GetRectTransform()->SetSizeDelta({600, 110});
    KitMenu::ScrittaTradotta("Sottotitolo", scelta->GetTransform(), {0.5f, 1.0f}, {0, -250}, {860, 90}, "Testi/Collezione/Scegli",
                             KitMenu::kCorpo, KitMenu::Bianco());
    // The two areas mirror each other, 0.22 either side of the middle. Their centres are 0.44 of
    // the width apart, so at 1080 wide that is about 475 against 440 of touch area; below 1000
    // they would overlap.
    menu->scrittaManiCollezionateSinistra = Scelta(scelta->GetTransform(), "SceltaSinistra", 0.28f, menu, TipoMano::Sinistra);
    menu->scrittaManiCollezionateDestra = Scelta(scelta->GetTransform(), "SceltaDestra", 0.72f, menu, TipoMano::Destra);
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", scelta->GetTransform(), {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(),
                                                 TipoIcona::Indietro);
    // Closing is also refused while a hand is being selected, so the menu does not go away in the
    // middle of that step.
    indietro->callback.onTap.Add([menu] {
      if (MenuInterfaccia::IsInterazioneAttiva() && !menu->isSelezionandoMano) menu->Chiudi();
    });

    RectTransform* mani = KitMenu::Pieno("ViewSelectHand", area);
    KitMenu::Dissolvenza(mani->GetGameObject());
    menu->viewSelectHand = mani->GetGameObject();
    // Empty at first because the title depends on the side chosen.
    menu->scrittaTitolo = KitMenu::Scritta("Titolo", mani->GetTransform(), {0.5f, 1.0f}, {0, -130}, {600, 110}, "",
                                           KitMenu::kTitolo, KitMenu::Bianco());
    KitMenu::ScrittaTradotta("Suggerimento", mani->GetTransform(), {0.5f, 1.0f}, {0, -250}, {860, 80}, "Testi/Collezione/Tocca",
                             KitMenu::kCorpo, KitMenu::Bianco());
    Bottone* torna = KitMenu::PulsanteRotondo("Torna", mani->GetTransform(), {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(),
                                              TipoIcona::Indietro);
    // Leads back to the side choice; the menu itself stays open.
    torna->callback.onTap.Add([menu] { menu->TornaAllaSelezioneLeftRight(); });
    menu->carosello = KitMenu::Carosello(mani->GetTransform(), {0, 120}, 760);
    menu->bloccoDescrizioneMano = Descrizione(mani->GetTransform());

    auto* back = radice->GetGameObject()->AddComponent<TastoBack>();
    // The back key follows the view in front: from the carousel it returns to the side choice, and
    // from there it closes the menu, unless a hand is being selected. The carousel test comes
    // first, so one press does not skip a level.
    back->callback.Add([menu] {
      if (menu->viewSelectHand && menu->viewSelectHand->ActiveSelf()) menu->TornaAllaSelezioneLeftRight();
      else if (!menu->isSelezionandoMano) menu->Chiudi();
    });
    return menu->GetGameObject();
  });
}

}  // namespace vc
