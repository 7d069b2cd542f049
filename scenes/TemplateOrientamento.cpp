/*
 * Builds the whole card in one call, as a tree of UI objects. The root canvas carries the
 * AvvisoOrientamento component and has one child, the card, from which the veil's drawing, the
 * arrow and the two lines of text hang. Two local helpers make these pieces centred on their
 * parent and deaf to touches, so the veil alone receives them. The component gets its pointers to
 * the card and the phone at the end, and the card is then switched off, so the caller receives an
 * active canvas with nothing showing.
 */
#include "scenes/TemplateOrientamento.h"

#include "engine/GameObject.h"
#include "menus/IconeMenu.h"
#include "presentation/AvvisoOrientamento.h"
#include "render/ui/Canvas.h"
#include "render/ui/Image.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "render/ui/UiReport.h"
#include "services/Traduzione_UI.h"

namespace vc {

namespace {

const Color kNotte = Color(0.07f, 0.09f, 0.24f, 1.0f);
const Color kBianco = Color::Rgb(255, 255, 255);
const Color kOro = Color::Rgb(255, 209, 64);
const Color kSchermo = Color::Rgb(120, 196, 255);
const Color kLegno = Color::Rgb(150, 96, 52);

// Anchors and pivot are all at the middle, so the position runs from the parent's centre to the
// shape's own centre. A radius of half the side gives a disc, as for the 26-unit button with
// radius 13.
Image* Forma(const char* nome, Transform* padre, Vector2 posizione, Vector2 dimensione, const Color& colore, float raggio) {
  RectTransform* rt = RectTransform::Create(nome, padre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, dimensione, posizione);
  Image* im = rt->GetGameObject()->AddComponent<Image>();
  im->SetColor(colore);
  im->SetCornerRadius(raggio);
  im->SetRaycastTarget(false);
  return im;
}

// The words are not set here: the path goes to Traduzione_UI on the same object. Best fit lets a
// long translation shrink to half the given size, so 84 may drop to 42.
Text* Riga(const char* nome, Transform* padre, Vector2 posizione, Vector2 dimensione, float corpo, const Color& colore,
           const char* percorso) {
  RectTransform* rt = RectTransform::Create(nome, padre, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, dimensione, posizione);
  Text* t = rt->GetGameObject()->AddComponent<Text>();
  t->SetFontSize(corpo);
  t->SetFontStyle(FontStyle::Bold);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(colore);
  t->SetBestFit(true, corpo * 0.5f, corpo);
  t->SetRaycastTarget(false);
  Traduzione_UI::Aggiungi(t->GetGameObject(), percorso);
  return t;
}

}  // namespace

AvvisoOrientamento* TemplateOrientamento::Costruisci(Transform* padre) {
  GameObject* radice = GameObject::Create("CanvasOrientamento", padre);
  auto* canvas = radice->AddComponent<Canvas>();
  canvas->SetReferenceResolution(Vector2(1080, 1920));
  canvas->SetMatchShorterSide(true);  // the same sizes on its side as upright
  canvas->SetSortingOrder(ordine);
  auto* avviso = radice->AddComponent<AvvisoOrientamento>();

  // The card is a child and not the root, so switching it off leaves the component on the root
  // active.
  RectTransform* carta = RectTransform::Of(GameObject::Create("CartaOrientamento", radice->GetTransform()));
  carta->Stretch();
  Image* velo = carta->GetGameObject()->AddComponent<Image>();
  velo->SetColor(kNotte);  // opaque: nothing of the screen under it competes with the card
  velo->SetRaycastTarget(true);  // every touch stops here while the phone is on its side
  UiReport::Track("turnCard", carta);

  // The phone: frame, screen, speaker, and a ladder with its two hands' rungs on the screen.
  RectTransform* telefono = RectTransform::Create("Telefono", carta->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {260, 460}, {0, 190});
  Transform* t = telefono->GetTransform();
  Forma("Cornice", t, {0, 0}, {260, 460}, kBianco, 44);
  // The screen ends at 185 and the frame at 230, which leaves a 45-unit band above it for the
  // speaker at 206, and the same below for the button.
  Image* schermo = Forma("Schermo", t, {0, 0}, {216, 370}, kSchermo, 14);
  Forma("Altoparlante", t, {0, 206}, {70, 12}, Color::Rgb(60, 70, 110), 6);
  Forma("Tasto", t, {0, -207}, {26, 26}, Color::Rgb(60, 70, 110), 13);
  Transform* s = schermo->GetTransform();
  Forma("PaloSinistro", s, {-62, 0}, {14, 340}, kLegno, 7);
  Forma("PaloDestro", s, {62, 0}, {14, 340}, kLegno, 7);
  // The rungs land at -140, -70, 0, 70 and 140, within the poles' ±170. Their 124 units reach from
  // one pole's centre line to the other's.
  for (int i = 0; i < 5; ++i) Forma("Piolo", s, {0, -140.0f + 70.0f * i}, {124, 12}, kLegno, 6);

  // Hung from the card and not from the phone, so it stays where it is when the phone's transform
  // turns.
  Image* freccia = Forma("Freccia", carta->GetTransform(), {230, 390}, {150, 150}, kOro, 0);
  freccia->SetSprite(IconeMenu::Immagine(TipoIcona::Riprova));
  freccia->SetPreserveAspect(true);

  Riga("Titolo", carta->GetTransform(), {0, -170}, {980, 120}, 84, kBianco, "Testi/Interfaccia/GiraIlTelefono");
  Riga("Sotto", carta->GetTransform(), {0, -280}, {980, 80}, 52, kOro, "Testi/Interfaccia/GiraIlTelefonoSotto");

  // Frame, screen and ladder all hang from this one transform, so turning it turns the whole
  // drawing.
  avviso->carta = carta->GetGameObject();
  avviso->telefono = t;
  carta->GetGameObject()->SetActive(false);
  return avviso;
}

}  // namespace vc
