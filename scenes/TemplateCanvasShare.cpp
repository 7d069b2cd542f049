/*
 * Assembles a canvas whose object tree hangs from one root, and fills the CanvasSharePartita
 * component on that root with what it needs later. Widgets that change from run to run are handed
 * over as references, their texts still empty, while icons, mode colours and translated strings
 * are loaded up front. Costruisci returns the component with its content switched off, so a caller
 * has to fill and show it through that pointer.
 */
#include "scenes/TemplateCanvasShare.h"

#include "core/GiornoDellaSettimana.h"
#include "engine/GameObject.h"
#include "framework/Transizione.h"
#include "menus/IconeMenu.h"
#include "menus/KitMenu.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/BollinoData.h"
#include "services/CanvasSharePartita.h"

namespace vc {

namespace {

constexpr Color kOmbra{0.02f, 0.03f, 0.1f, 0.3f};
constexpr Color kDataArancio{1.0f, 0.52f, 0.1f, 1.0f};  // an instant camera's date imprint

// A path that fails to load gives a default StringaTradotta, so building carries on without it.
StringaTradotta Testo(const std::string& percorso) { return StringaTradotta::Carica(percorso).value_or(StringaTradotta{}); }

// A text and its shadow a little below and to the right, the shadow drawn first.
std::pair<Text*, Text*> ConOmbra(const char* nome, Transform* padre, Vector2 posizione, Vector2 dimensione, float corpo,
                                 const Color& colore, bool bordo) {
  // The offset is in the parent's units: a title at (150, 150) gets its shadow at (157, 141).
  Text* ombra = KitMenu::Scritta("Ombra", padre, {0.5f, 0.5f}, posizione + Vector2(7, -9), dimensione, "", corpo, kOmbra, false);
  Text* testo = KitMenu::Scritta(nome, padre, {0.5f, 0.5f}, posizione, dimensione, "", corpo, colore, bordo);
  // Text first, shadow second, the reverse of creation order. Both are Text*, so swapping them
  // would still compile and cross the callers' bindings.
  return {testo, ombra};
}

}  // namespace

CanvasSharePartita* TemplateCanvasShare::Costruisci() {
  GameObject* radice = GameObject::Create("CanvasSharePartita");
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(KitMenu::kLarghezza, KitMenu::kAltezza));
  canvas->SetMatchShorterSide(true);
  canvas->SetSortingOrder(ordine);
  auto* share = radice->AddComponent<CanvasSharePartita>();

  RectTransform* contenuto = KitMenu::Pieno("Contenuto", radice->GetTransform());
  share->transizione.Reset(KitMenu::Dissolvenza(contenuto->GetGameObject(), 0.25f, 0.2f));
  Transform* area = KitMenu::AreaSicura(contenuto->GetTransform());

  // The game's name, big and white with an ink outline, where the HUD's top bar was.
  Text* nomeOmbra = KitMenu::Scritta("NomeOmbra", area, {0.5f, 1}, {8, -250}, {1000, 200}, "VERTICORA", 150, kOmbra, false);
  // Anchored to the top edge, unlike ConOmbra's centre anchor, so this pair is placed by hand.
  Text* nome = KitMenu::Scritta("NomeGioco", area, {0.5f, 1}, {0, -240}, {1000, 200}, "VERTICORA", 150, KitMenu::Bianco());
  (void)nomeOmbra;
  KitMenu::Pop(nome->GetGameObject(), 0.35f, 0.15f);

  // The card: the mode on its disc, the title, the score, the date.
  RectTransform* carta = KitMenu::Pannello("Carta", area, {0.5f, 0}, {0, 430}, {960, 500}, KitMenu::Pannello(), 64);
  // Everything parented to the card tilts with it, so positions below are in the card's own axes.
  carta->GetTransform()->SetLocalEulerAngles(Vector3(0, 0, 3));
  KitMenu::Pop(carta->GetGameObject(), 0.4f, 0.15f);
  Transform* c = carta->GetTransform();
  // Radius 145 is half of 290, which makes a circle. It ends at x = -155, and the text boxes start
  // at 150 - 290 = -140.
  share->disco.Reset(KitMenu::Forma("Disco", c, {0.5f, 0.5f}, {-300, 10}, {290, 290}, KitMenu::Story(), 145));
  share->icona.Reset(KitMenu::Icona("Icona", share->disco->GetTransform(), {0, 0}, 190, TipoIcona::Bandiera, KitMenu::Bianco()));
  auto [titolo, ombraTitolo] = ConOmbra("Titolo", c, {150, 150}, {580, 110}, 84, KitMenu::Story(), false);
  share->scrittaTitolo.Reset(titolo);
  share->ombraScrittaTitolo.Reset(ombraTitolo);
  auto [punteggio, ombraPunteggio] = ConOmbra("Punteggio", c, {150, -10}, {580, 230}, 220, KitMenu::Inchiostro(), false);
  share->scrittaPunteggio.Reset(punteggio);
  share->ombraScrittaPunteggio.Reset(ombraPunteggio);
  Text* data = KitMenu::Scritta("Data", c, {0.5f, 0.5f}, {150, -175}, {580, 76}, "", KitMenu::kCorpo, kDataArancio, false);
  auto* bollino = data->GetGameObject()->AddComponent<BollinoData>();
  bollino->scritta.Reset(data);
  share->bollinoData.Reset(bollino);

  share->iconaStoria = IconeMenu::Immagine(TipoIcona::Bandiera);
  share->iconaArcade = IconeMenu::Immagine(TipoIcona::Montagna);
  share->iconaRace = IconeMenu::Immagine(TipoIcona::Cronometro);
  // Same order as the icons above: story, arcade, race.
  share->coloriModalita = {KitMenu::Story(), KitMenu::Arcade(), KitMenu::Race()};
  share->stringaLivello = Testo("Testi/Interfaccia/Livello");
  share->stringaMetri = Testo("Testi/Menu/Metri");
  // Appending in enum order keeps each day's name at the index of its value, 0 to 6.
  for (int g = 0; g < 7; ++g)
    share->stringheGiorni.push_back(Testo("Testi/Giorni/" + NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g))));
  // Only the content goes inactive; the root and its CanvasSharePartita stay active.
  contenuto->GetGameObject()->SetActive(false);
  return share;
}

}  // namespace vc
