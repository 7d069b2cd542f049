// The shop's template: the diamonds and the owned count at the top, the buy
// view (a spin for one diamond, or the everything-owned badge), the wheel
// view (the title, the light beam and a touch area over the whole screen),
// the new hand's card and the miss's card, the equip and free-spin dialogs;
// the wheel's hands are showcase hands of the skins ("Menu/ManoVetrina").
#include "scenes/menu/SchermateMenu.h"

#include "engine/Template.h"
#include "framework/Bottone.h"
#include "framework/Transizione.h"
#include "menus/BloccoDescrizioneMano.h"
#include "menus/KitMenu.h"
#include "menus/MenuShop.h"
#include "menus/TastoBack.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "scenes/TemplateSkin.h"
#include "scenes/menu/CostruttoreModale.h"

namespace vc {

namespace {

// Stretches a panel over the parent and gives it its own fade. The shop's four views are made this
// way inside the same area, so they lie on top of each other and the menu keeps each one's
// GameObject to switch between them.
GameObject* Vista(const char* nome, Transform* padre) {
  RectTransform* v = KitMenu::Pieno(nome, padre);
  KitMenu::Dissolvenza(v->GetGameObject());
  return v->GetGameObject();
}

// A counter pill: an icon and a number on a dark pill.
Text* Contatore(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, TipoIcona icona, const Color& colore) {
  // The last argument is half of the shorter side (60 for a height of 120), which rounds the ends
  // fully; the badge (95 of 190) and the light beam (115 of 230) follow the same rule, so change
  // it together with the size.
  Image* pillola = KitMenu::Forma(nome, padre, ancora, posizione, {300, 120}, Color(0.05f, 0.07f, 0.18f, 0.5f), 60);
  KitMenu::Icona("Icona", pillola->GetTransform(), {-90, 0}, 86, icona, colore);
  // Returns the number's text rather than the pill, because the caller stores it in the menu to be
  // updated; "0" only stands until then.
  return KitMenu::Scritta("Numero", pillola->GetTransform(), {0.5f, 0.5f}, {40, 0}, {180, 96}, "0", KitMenu::kEtichetta,
                          KitMenu::Bianco());
}

// Builds the card's parts and stores them in the BloccoDescrizioneMano on the same object. The
// name, rarity and direction are not known here, so a new text or image must also be assigned to a
// field of the component for it to be reachable.
BloccoDescrizioneMano* Descrizione(Transform* padre) {
  Transform* p = KitMenu::Pannello("Descrizione", padre, {0.5f, 0}, {0, 640}, {860, 330}, KitMenu::Pannello())->GetTransform();
  GameObject* go = p->GetGameObject();
  auto* b = go->AddComponent<BloccoDescrizioneMano>();
  b->fasciaColorata = KitMenu::Forma("Fascia", p, {0.5f, 1}, {0, -50}, {860, 100}, KitMenu::Oro(), 48);
  b->scrittaRarita = KitMenu::Scritta("Rarita", b->fasciaColorata->GetTransform(), {0.5f, 0.5f}, {-120, 0}, {520, 84}, "",
                                      KitMenu::kEtichetta, KitMenu::Bianco());
  // One group of stars per rarity, with r + 1 stars in group r. The groups all sit on the same
  // spot of the band, so showing more than one at a time would overlap them.
  for (int r = 0; r < kNumeroRarita; ++r) {
    RectTransform* stelle = KitMenu::Rettangolo("Stelle", b->fasciaColorata->GetTransform(), {1, 0.5f}, {-150, 0}, {260, 80});
    // Subtracting r * 0.5 centres the row on the group: r = 1 puts the stars at -29 and 29, r = 2
    // at -58, 0 and 58.
    for (int s = 0; s <= r; ++s)
      KitMenu::Icona("Stella", stelle->GetTransform(), {static_cast<float>((s - r * 0.5f) * 58), 0}, 60, TipoIcona::Stella,
                     KitMenu::Bianco());
    // Pushed in rarity order, so the index in stelline is the rarity's number.
    b->stelline.push_back(stelle->GetGameObject());
  }
  b->scrittaNomeMano = KitMenu::Scritta("Nome", p, {0.5f, 0.5f}, {0, -10}, {780, 110}, "", KitMenu::kTitolo * 0.8f,
                                        KitMenu::Inchiostro(), false);
  b->scrittaDirezione = KitMenu::Scritta("Direzione", p, {0.5f, 0}, {0, 60}, {780, 70}, "", KitMenu::kCorpo,
                                         KitMenu::Scuro(KitMenu::Pannello(), 0.5f), false);
  return b;
}

}  // namespace

// The showcase hand is registered first because the screen's builder captures its template and
// hands it to the menu as the model for the wheel's hands.
void RegistraSchermataShop() {
  const Template* vetrina = Templates::Register("Menu/ManoVetrina", [](Transform* padre) {
    GameObject* mano = GameObject::Create("ManoVetrina", padre);
    // The third argument shrinks raggioPiolo by the same ratio as the hand, 0.78 to scalaMano, so
    // the two 0.78 must change together.
    TemplateSkin::AggiungiGrafica(mano, 0.78f, TemplateSkin::raggioPiolo * 0.78f / TemplateSkin::scalaMano, false);
    return mano;
  });
  // The template pointer is captured by value: the local is gone once this function returns, while
  // the builder can run later.
  SchermateMenu::RegistraSchermata(TipoMenu::Shop, [vetrina](Transform* padre) {
    // The callbacks below capture this raw pointer. They belong to objects under the menu's own
    // root, so they must not be handed to anything that outlives the screen.
    auto* menu = SchermateMenu::CreaRadice<MenuShop>("MENU_SHOP", TipoMenu::Shop, padre);
    menu->modelloManoRuota = vetrina;
    Transform* radice = menu->GetTransform();
    Transform* area = KitMenu::AreaSicura(radice);
    KitMenu::Titolo(area, "Testi/Menu/Negozio", KitMenu::Bianco())->GetRectTransform()->SetSizeDelta({600, 110});
    Bottone* indietro = KitMenu::PulsanteRotondo("Indietro", area, {0, 1}, {120, -130}, 150, KitMenu::Inchiostro(), TipoIcona::Indietro);
    indietro->callback.onTap.Add([menu] { menu->PremiIndietro(); });
    menu->scrittaDiamantiPosseduti = Contatore("Diamanti", area, {1, 1}, {-190, -130}, TipoIcona::Diamante, Color::Rgb(90, 220, 255));

    // The buy view.
    GameObject* buy = Vista("ViewBuy", area);
    menu->viewBuy = buy;
    Transform* b = buy->GetTransform();
    Transform* carta = KitMenu::Pannello("Carta", b, {0.5f, 0.5f}, {0, 170}, {820, 820}, KitMenu::Negozio())->GetTransform();
    KitMenu::Icona("Regalo", carta, {0, 120}, 420, TipoIcona::Regalo, KitMenu::Bianco());
    KitMenu::ScrittaTradotta("Invito", carta, {0.5f, 0}, {0, 170}, {720, 150}, "Testi/Negozio/Invito", KitMenu::kCorpo,
                             KitMenu::Bianco())
        ->SetHorizontalOverflow(HorizontalWrapMode::Wrap);  // a paragraph
    menu->scrittaManiPossedute = Contatore("ManiPossedute", b, {0.5f, 0.5f}, {0, -340}, TipoIcona::Collezione, KitMenu::Oro());
    Bottone* compra = KitMenu::Pulsante("Gira", b, {0.5f, 0}, {0, 250}, {620, 210}, KitMenu::Negozio(), TipoIcona::Diamante,
                                        "Testi/Negozio/Gira");
    compra->callback.onTap.Add([menu] { menu->BottoneCompraPremuto(); });
    menu->bottoneCompra = compra->GetGameObject();
    // Has the same anchor and position as the Gira button. Both objects are stored in the menu,
    // which has to show one or the other.
    Image* badge = KitMenu::Forma("TuttoSbloccato", b, {0.5f, 0}, {0, 250}, {900, 190}, KitMenu::Oro(), 95);
    KitMenu::ScrittaTradotta("Scritta", badge->GetTransform(), {0.5f, 0.5f}, {0, 0}, {820, 150}, "Testi/Negozio/TuttoSbloccato",
                             KitMenu::kEtichetta, KitMenu::Bianco());
    menu->bottoneTuttoSbloccato = badge->GetGameObject();

    // The wheel view: the beam across the hands' row, and a touch area over the whole screen.
    GameObject* tap = Vista("ViewTap", area);
    menu->viewTap = tap;
    // A fully transparent image over the whole view gives the touch button a surface without
    // hiding the wheel behind it.
    Image* tocco = KitMenu::Pieno("AreaTocco", tap->GetTransform())->GetGameObject()->AddComponent<Image>();
    tocco->SetColor(Color(0, 0, 0, 0));
    auto* bottoneTocco = tocco->GetGameObject()->AddComponent<Bottone>();
    // Uses onPress where the shop's other buttons use onTap, so the wheel answers when the finger
    // lands and not when a tap is completed.
    bottoneTocco->callback.onPress.Add([menu] { menu->Tap(); });
    Image* fascio = KitMenu::Forma("FascioLuce", tap->GetTransform(), {0.5f, 0.5f}, {0, 80}, {230, 760}, Color(1, 0.96f, 0.7f, 0.28f), 115);
    // The beam has a fade of its own and is stored apart from viewTap, so it can be switched while
    // the rest of the wheel view stays.
    KitMenu::Dissolvenza(fascio->GetGameObject(), 0.2f, 0.15f);
    menu->fascioLuce = fascio->GetGameObject();
    Text* titolo = KitMenu::ScrittaTradotta("TitoloRuota", tap->GetTransform(), {0.5f, 0}, {0, 330}, {900, 150}, "Testi/Negozio/Tocca",
                                            KitMenu::kTitolo, KitMenu::Oro());
    KitMenu::Pop(titolo->GetGameObject());
    menu->titolo = titolo->GetGameObject();

    // The new hand.
    GameObject* nuova = Vista("ViewNewHand", area);
    menu->viewNewHand = nuova;
    KitMenu::ScrittaTradotta("Nuova", nuova->GetTransform(), {0.5f, 1}, {0, -330}, {900, 150}, "Testi/Negozio/Nuova", KitMenu::kTitolo,
                             KitMenu::Oro());
    menu->bloccoDescrizioneMano = Descrizione(nuova->GetTransform());
    Bottone* nice = KitMenu::Pulsante("Bella", nuova->GetTransform(), {0.5f, 0}, {0, 250}, {600, 200}, KitMenu::Story(), TipoIcona::Spunta,
                                      "Testi/Negozio/Bella");
    nice->callback.onTap.Add([menu] { menu->BottoneNicePremuto(); });

    // The miss.
    GameObject* ancora = Vista("ViewAgain", area);
    // Unlike the new hand's view, this one has no description block, since a miss wins nothing to
    // describe.
    menu->viewAgain = ancora;
    KitMenu::ScrittaTradotta("GiaPosseduta", ancora->GetTransform(), {0.5f, 1}, {0, -330}, {900, 150}, "Testi/Negozio/GiaPosseduta",
                             KitMenu::kTitolo, KitMenu::Bianco());
    Bottone* argh = KitMenu::Pulsante("Argh", ancora->GetTransform(), {0.5f, 0}, {0, 250}, {600, 200}, KitMenu::Bloccato(), TipoIcona::Chiudi,
                                      "Testi/Negozio/Argh");
    argh->callback.onTap.Add([menu] { menu->BottoneAarghPremuto(); });

    // The dialogs hang from the root and not from a view, so hiding a view does not hide them. The
    // two callbacks follow the order of the button labels: accept first, then refuse.
    menu->modaleEquipaggia = CostruttoreModale::Costruisci(
        radice, "ModaleEquipaggia", "Testi/Negozio/EquipaggiaTitolo", "Testi/Negozio/EquipaggiaSottotitolo", "Testi/Negozio/Si",
        "Testi/Negozio/No", TipoIcona::Spunta, KitMenu::Story(), [menu] { menu->BottoneEquipaggiaPremuto(); },
        [menu] { menu->BottoneNonEquipaggiarePremuto(); });
    // Refusing goes to BottoneAdRifiutato, a handler separate from the equip dialog's refusal.
    menu->modaleRetry = CostruttoreModale::Costruisci(
        radice, "ModaleRetry", "Testi/Negozio/RetryTitolo", "Testi/Negozio/RetrySottotitolo", "Testi/Negozio/Guarda",
        "Testi/Negozio/No", TipoIcona::Play, KitMenu::Negozio(), [menu] { menu->BottoneRetryPremuto(); },
        [menu] { menu->BottoneAdRifiutato(); });

    // Sits on the root so that it works whichever view is showing, and calls the same
    // PremiIndietro as the corner button, keeping both ways back identical.
    auto* back = radice->GetGameObject()->AddComponent<TastoBack>();
    back->callback.Add([menu] { menu->PremiIndietro(); });
    return menu->GetGameObject();
  });
}

}  // namespace vc
