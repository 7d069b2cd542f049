/*
 * Builds the widgets of the menu screens out of plain rectangles, images and texts. Rettangolo and
 * Pieno create the boxes, Forma, Icona and Scritta put one graphic in a box, and the buttons,
 * panels, sliders and switches are assembled from those. Touches are taken by one invisible or
 * chosen Image per widget, while the shapes and texts drawn by Forma and Scritta let them through.
 * Some children are found again later by name ("Faccia", "Manopola"), so those names are part of
 * the contract. The last three methods add a Transizione to an object that is already built.
 */
#include "menus/KitMenu.h"

#include "engine/GameObject.h"
#include "framework/Bottone.h"
#include "framework/CurvaAnimazione.h"
#include "framework/Transizione.h"
#include "render/ui/CanvasGroup.h"
#include "render/ui/Image.h"
#include "menus/GestoreCarosello.h"
#include "render/Screen.h"
#include "render/ui/RectTransform.h"
#include "render/ui/SafeArea.h"
#include "render/ui/Slider.h"
#include "render/ui/Toggle.h"
#include "render/ui/Text.h"
#include "services/StringaTradotta.h"
#include "services/SuoniGioco.h"
#include "services/Traduzione_UI.h"

#include <algorithm>

namespace vc {

// Screen aspect divided by the reference aspect: 1080×2400 gives 0.45 × 1920 / 1080 = 0.8, and
// 1080×1920 gives 1. The height is raised to at least 1 so that a screen with no size yet cannot
// divide by zero.
float KitMenu::ScalaMondo() {
  const float h = static_cast<float>(std::max(Screen::Height(), 1));
  return (static_cast<float>(Screen::Width()) / h) * (kAltezza / kLarghezza);
}

Color KitMenu::Inchiostro() { return Color::Rgb(28, 36, 78); }
Color KitMenu::Bianco() { return Color::Rgb(255, 255, 255); }
Color KitMenu::Oro() { return Color::Rgb(255, 204, 51); }
Color KitMenu::Bloccato() { return Color::Rgb(120, 128, 150); }
Color KitMenu::Pannello() { return Color::Rgb(250, 246, 236); }
Color KitMenu::Velo() { return Color(0.04f, 0.05f, 0.14f, 0.62f); }
Color KitMenu::Story() { return Color::Rgb(255, 122, 58); }
Color KitMenu::Arcade() { return Color::Rgb(150, 84, 235); }
Color KitMenu::Race() { return Color::Rgb(22, 184, 160); }
Color KitMenu::Negozio() { return Color::Rgb(240, 64, 120); }
Color KitMenu::Opzioni() { return Color::Rgb(70, 130, 230); }
// Multiplies the three colour channels by 1 - quanto and keeps the alpha, so a translucent colour
// stays just as translucent. With the default 0.3 a channel of 200 becomes 140.
Color KitMenu::Scuro(const Color& c, float quanto) {
  const float k = 1.0f - quanto;
  return Color(c.r * k, c.g * k, c.b * k, c.a);
}

// The same point serves as minimum and maximum anchor, so the rectangle doesn't stretch with its
// parent and dimensione is its real size.
RectTransform* KitMenu::Rettangolo(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                                   Vector2 dimensione, Vector2 pivot) {
  return RectTransform::Create(nome, padre, ancora, ancora, pivot, dimensione, posizione);
}

RectTransform* KitMenu::Pieno(const char* nome, Transform* padre) {
  RectTransform* rt = RectTransform::Of(GameObject::Create(nome, padre));
  rt->Stretch();
  return rt;
}

// The raycast target is switched off because most shapes are decoration inside a widget whose own
// area takes the touch. A caller that wants the shape to stop touches turns it back on, as
// Pannello does for its face.
Image* KitMenu::Forma(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                      const Color& colore, float raggio) {
  Image* im = Rettangolo(nome, padre, ancora, posizione, dimensione)->GetGameObject()->AddComponent<Image>();
  im->SetColor(colore);
  im->SetCornerRadius(raggio);
  im->SetRaycastTarget(false);
  return im;
}

// Always anchored to the centre of the parent, so posizione is an offset from there. The sprite is
// white and shared by every user of the icon; the colour belongs to this Image alone.
Image* KitMenu::Icona(const char* nome, Transform* padre, Vector2 posizione, float lato, TipoIcona icona,
                      const Color& colore) {
  Image* im = Forma(nome, padre, {0.5f, 0.5f}, posizione, {lato, lato}, colore, 0);
  im->SetSprite(IconeMenu::Immagine(icona));
  return im;
}

Text* KitMenu::Scritta(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                       std::string testo, float corpo, const Color& colore, bool bordo) {
  Text* t = Rettangolo(nome, padre, ancora, posizione, dimensione)->GetGameObject()->AddComponent<Text>();
  t->SetText(std::move(testo));
  t->SetFontStyle(FontStyle::Bold);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetSupportRichText(true);
  // One line that shrinks to fit (a word is never broken); paragraphs turn wrapping on.
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  t->SetVerticalOverflow(VerticalWrapMode::Truncate);
  t->SetFontSize(corpo);
  // The smallest size is 60 % of corpo but not under 12: a corpo of 92 may shrink to 55.2, one of
  // 36 to 21.6, and one of 15 stops at 12 instead of 9.
  t->SetBestFit(true, std::max(12.0f, corpo * 0.6f), corpo);
  t->SetColor(colore);
  if (bordo) t->SetOutline(Inchiostro(), 0.12f);
  t->SetRaycastTarget(false);
  return t;
}

// Writes the translation at once through Testo, so the label has its text from the start, then
// hands the object and the same path to Traduzione_UI.
Text* KitMenu::ScrittaTradotta(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                               Vector2 dimensione, std::string_view percorso, float corpo, const Color& colore,
                               bool bordo) {
  Text* t = Scritta(nome, padre, ancora, posizione, dimensione, Testo(percorso), corpo, colore, bordo);
  Traduzione_UI::Aggiungi(t->GetGameObject(), percorso);
  return t;
}

// A path that can't be loaded yields an empty string, so callers can pass the result straight to a
// text without a check.
std::string KitMenu::Testo(std::string_view percorso) {
  auto s = StringaTradotta::CaricaCondivisa(percorso);
  return s ? s->GetStringaTradotta() : std::string();
}

namespace {

constexpr float kLabbro = 14.0f;  // the lip's height under a face

void Suoni(Bottone* b) {
  b->SUONO = true;
  b->suono.onPress.suono = SuoniGioco::Clip("UI_BottonePremuto");
  b->suono.onTap.suono = SuoniGioco::Clip("UI_BottoneTap");
}

// The face sinks onto its lip and squashes a little while pressed.
void AnimaFaccia(Bottone* b, GameObject* faccia) {
  Bottone::Elemento e(faccia);
  e.MOVIMENTO = true;
  e.movimento.valorePremuto = Vector3(0, -kLabbro * 0.8f, 0);
  e.movimento.valoreDisattivato = Vector3(0, 0, 0);
  e.SCALA = true;
  e.scala.valorePremuto = Vector3(0.96f, 0.92f, 1.0f);
  e.scala.valoreDisattivato = Vector3(1.0f);
  b->AggiungiElementoRuntime(std::move(e));
}

}  // namespace

// The root holds the touch area and the Bottone, and its children are the lip and the face.
// Highlight, icon and label are children of the face, so they move and squash with it, while the
// root keeps its size and the touch area doesn't shift under the finger.
Bottone* KitMenu::Pulsante(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                           const Color& colore, TipoIcona icona, std::string_view etichetta, bool conIcona) {
  dimensione.x = std::max(dimensione.x, kTargetMinimo);
  dimensione.y = std::max(dimensione.y, kTargetMinimo);
  RectTransform* radice = Rettangolo(nome, padre, ancora, posizione, dimensione);
  Transform* r = radice->GetTransform();
  // Half the height of the face, which makes its ends semicircles. The face is kLabbro shorter
  // than the button: at the minimum height of 144 it is 130 high and the radius is 65.
  const float raggio = (dimensione.y - kLabbro) * 0.5f;
  // The whole rectangle takes the press; the graphics inside do not.
  Image* area = radice->GetGameObject()->AddComponent<Image>();
  area->SetColor(Color(0, 0, 0, 0));
  // Lip and face have the same size and sit 7 units below and above the centre, so together they
  // fill the height of the button exactly and 14 units of lip show under the face.
  Forma("Labbro", r, {0.5f, 0.5f}, {0, -kLabbro * 0.5f}, {dimensione.x, dimensione.y - kLabbro}, Scuro(colore), raggio);
  Image* faccia = Forma("Faccia", r, {0.5f, 0.5f}, {0, kLabbro * 0.5f}, {dimensione.x, dimensione.y - kLabbro}, colore, raggio);
  Forma("Luce", faccia->GetTransform(), {0.5f, 1.0f}, {0, -(dimensione.y - kLabbro) * 0.18f},
        {dimensione.x - raggio * 1.2f, (dimensione.y - kLabbro) * 0.16f}, Color(1, 1, 1, 0.22f), (dimensione.y - kLabbro) * 0.08f);
  const float h = dimensione.y - kLabbro;
  const bool testo = !etichetta.empty();
  const float lato = h * 0.58f;
  if (conIcona) {
    // Next to a label the icon is centred on the middle of the left rounded end; alone it sits in
    // the centre of the face.
    const float x = testo ? -dimensione.x * 0.5f + raggio : 0.0f;
    Icona("Icona", faccia->GetTransform(), {x, 0}, lato, icona, Bianco());
  }
  if (testo) {
    // Left edge of the label, measured from the left edge of the face. For a 500×144 button with
    // an icon, raggio is 65, so sinistra is 130 - 22.75 = 107.25 and larghezza 500 - 107.25 - 39 =
    // 353.75, which puts the label's centre at x = 34.125. Without an icon both margins are 0.6 of
    // the radius and the label is centred.
    const float sinistra = conIcona ? raggio * 2.0f - raggio * 0.35f : raggio * 0.6f;
    const float larghezza = dimensione.x - sinistra - raggio * 0.6f;
    ScrittaTradotta("Etichetta", faccia->GetTransform(), {0.5f, 0.5f}, {-dimensione.x * 0.5f + sinistra + larghezza * 0.5f, 0},
                    {larghezza, h * 0.8f}, etichetta, std::min(kEtichetta, h * 0.42f), Bianco());
  }
  auto* b = radice->GetGameObject()->AddComponent<Bottone>();
  Suoni(b);
  AnimaFaccia(b, faccia->GetGameObject());
  return b;
}

// The empty label is what makes Pulsante centre the icon. The diameter is raised to the minimum
// target here, before it is used for both sides.
Bottone* KitMenu::PulsanteRotondo(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, float diametro,
                                  const Color& colore, TipoIcona icona) {
  diametro = std::max(diametro, kTargetMinimo);
  return Pulsante(nome, padre, ancora, posizione, {diametro, diametro}, colore, icona, {}, true);
}

// Searches only the direct children of the button for the name that Pulsante gives the face.
// Returns null for a null button or when no child has that name.
Transform* KitMenu::Faccia(Bottone* bottone) {
  if (!bottone) return nullptr;
  for (Transform* t : bottone->GetTransform()->Children())
    if (t->GetGameObject()->Name() == "Faccia") return t;
  return nullptr;
}

// Shadow, lip and face have the same size and differ only in their vertical offset (-22, -10 and
// 0), so the lower two show just along the bottom edge. The root is returned, not the face, so
// contents added to it become siblings placed after the face.
RectTransform* KitMenu::Pannello(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                                 Vector2 dimensione, const Color& colore, float raggio) {
  RectTransform* radice = Rettangolo(nome, padre, ancora, posizione, dimensione);
  Transform* r = radice->GetTransform();
  Forma("Ombra", r, {0.5f, 0.5f}, {0, -22}, dimensione, Color(0.02f, 0.03f, 0.1f, 0.28f), raggio);
  Forma("Labbro", r, {0.5f, 0.5f}, {0, -10}, dimensione, Scuro(colore, 0.22f), raggio);
  Image* faccia = Forma("Faccia", r, {0.5f, 0.5f}, {0, 0}, dimensione, colore, raggio);
  faccia->SetRaycastTarget(true);  // a panel takes the touches that land on it
  return radice;
}

// The SafeArea component goes on a stretched child and not on radice itself, so a background
// placed directly under radice can still reach the edges of the screen.
Transform* KitMenu::AreaSicura(Transform* radice) {
  RectTransform* area = Pieno("AreaSicura", radice);
  area->GetGameObject()->AddComponent<SafeArea>();
  return area->GetTransform();
}

// The box is centred 130 units below the top of the area and is 150 high, so it spans from 55 to
// 205 units. At the reference width its 520 units leave 280 free on each side.
Text* KitMenu::Titolo(Transform* area, std::string_view percorso, const Color& colore) {
  // Narrow enough to stay clear of a corner button on each side.
  return ScrittaTradotta("Titolo", area, {0.5f, 1.0f}, {0, -130}, {520, 150}, percorso, kTitolo, colore);
}

// The veil is created first and directly under radice, so it covers the full screen behind
// everything else, while the panel goes into the safe area. Pannello() without arguments is the
// colour; with arguments it builds the panel.
KitMenu::Risultato KitMenu::PannelloRisultato(Transform* radice, const Color& colore, std::string_view percorso) {
  Pieno("Velo", radice)->GetGameObject()->AddComponent<Image>()->SetColor(Velo());
  Transform* area = AreaSicura(radice);
  RectTransform* pannello = Pannello("GruppoPunteggio", area, {0.5f, 0.5f}, {0, 100}, {860, 820}, Pannello(), 70);
  Transform* p = pannello->GetTransform();
  // The band starts 25 units under the panel's top edge (110 - 170 / 2) and leaves 30 on each side
  // (860 - 800, halved). The title has the same centre and a smaller box, so it stays on the band.
  Forma("Fascia", p, {0.5f, 1}, {0, -110}, {800, 170}, colore, 56);
  ScrittaTradotta("Titolo", p, {0.5f, 1}, {0, -110}, {740, 140}, percorso, kTitolo, Bianco());
  return {area, pannello};
}

// The anchors span the parent's width with a size delta of 0, so the touch area is as wide as the
// parent and altezza high. The cards are not made here: the caller has them spawned by the
// returned GestoreCarosello.
GestoreCarosello* KitMenu::Carosello(Transform* padre, Vector2 posizione, float altezza) {
  RectTransform* area = RectTransform::Create("Carosello", padre, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, altezza}, posizione);
  Image* tocco = area->GetGameObject()->AddComponent<Image>();
  tocco->SetColor(Color(0, 0, 0, 0));  // the touch area: invisible, it takes the drags between cards
  auto* c = area->GetGameObject()->AddComponent<GestoreCarosello>();
  GameObject* spazio = GameObject::Create("Spazio", area->GetTransform());
  // Lets the cards be laid out in carousel units: a distance of 2 under this object measures 260
  // canvas units. Depth is left unscaled.
  spazio->GetTransform()->SetLocalScale(Vector3(kUnitaCarosello, kUnitaCarosello, 1.0f));
  c->blocco = GameObject::Create("Blocco", spazio->GetTransform())->GetTransform();
  c->scalaMinimaScheda = 0.78f;
  c->potenzaInerzia = 8.0f;
  c->durataInerzia = 0.6f;
  return c;
}

// The root is kTargetMinimo high although the track is only 40, which gives the finger the full
// target. Track and fill area share the offset of -4, so they stay aligned. The range is set here,
// the current value is left to the caller.
Slider* KitMenu::Cursore(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, float larghezza,
                         const Color& colore, float minimo, float massimo) {
  RectTransform* radice = Rettangolo(nome, padre, ancora, posizione, {larghezza, kTargetMinimo});
  Image* area = radice->GetGameObject()->AddComponent<Image>();
  area->SetColor(Color(0, 0, 0, 0));
  Transform* r = radice->GetTransform();
  Forma("Binario", r, {0.5f, 0.5f}, {0, -4}, {larghezza, 40}, Color(0.05f, 0.07f, 0.18f, 0.35f), 20);
  // The fill covers the track up to the value; the knob's area is inset by its radius, so it never leaves the track.
  RectTransform* zona = RectTransform::Create("Zona", r, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, -4});
  RectTransform* riempimento = RectTransform::Create("Riempimento", zona->GetTransform(), {0, 0}, {0.5f, 1},
                                                     {0.5f, 0.5f}, {0, 0}, {0, 0});
  Image* fill = riempimento->GetGameObject()->AddComponent<Image>();
  fill->SetColor(colore);
  fill->SetCornerRadius(20);
  fill->SetRaycastTarget(false);
  // The knob is 90 wide, so each side is inset by 45: on a slider 600 wide its centre runs from 45
  // to 555 and its edges just reach 0 and 600.
  RectTransform* zonaManopola = Pieno("ZonaManopola", r);
  zonaManopola->SetOffsetMin({45, 0});
  zonaManopola->SetOffsetMax({-45, 0});
  RectTransform* manopola = RectTransform::Create("Manopola", zonaManopola->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  {0.5f, 0.5f}, {90, 90}, {0, 0});
  Forma("Labbro", manopola->GetTransform(), {0.5f, 0.5f}, {0, -6}, {90, 90}, Scuro(colore, 0.35f), 45);
  Forma("Faccia", manopola->GetTransform(), {0.5f, 0.5f}, {0, 2}, {90, 90}, Bianco(), 45);
  auto* s = radice->GetGameObject()->AddComponent<Slider>();
  s->SetMinValue(minimo);
  s->SetMaxValue(massimo);
  s->SetFillRect(riempimento);
  s->SetHandleRect(manopola);
  return s;
}

// The grey pill always stays in place and the coloured one over it is the toggle's graphic. The
// knob starts on the left, the off position; its offset of 48 leaves a margin of 10 at the end of
// the pill (100 - 48 - 42), the same as above and below it.
Toggle* KitMenu::Interruttore(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, const Color& colore) {
  RectTransform* radice = Rettangolo(nome, padre, ancora, posizione, {220, kTargetMinimo});
  Image* area = radice->GetGameObject()->AddComponent<Image>();
  area->SetColor(Color(0, 0, 0, 0));
  Transform* r = radice->GetTransform();
  Forma("Spento", r, {0.5f, 0.5f}, {0, 0}, {200, 104}, Color(0.05f, 0.07f, 0.18f, 0.35f), 52);
  Image* acceso = Forma("Acceso", r, {0.5f, 0.5f}, {0, 0}, {200, 104}, colore, 52);
  Image* manopola = Forma("Manopola", r, {0.5f, 0.5f}, {-48, 0}, {84, 84}, Bianco(), 42);
  auto* t = radice->GetGameObject()->AddComponent<Toggle>();
  t->SetGraphic(acceso);
  // The knob follows the state; the toggle itself only shows and hides the coloured pill.
  auto sposta = [manopola](bool on) { manopola->GetRectTransform()->SetAnchoredPosition({on ? 48.0f : -48.0f, 0}); };
  // The listener holds a plain pointer to the knob, which is a child of the toggle's own object.
  // It runs only on a notified change; after a silent one AggiornaInterruttore has to be called.
  t->OnValueChanged().Add(sposta);
  return t;
}

// Finds the knob by the name given in Interruttore and uses the same ±48 offsets, so the two
// methods must change together. A null toggle is ignored.
void KitMenu::AggiornaInterruttore(Toggle* t) {
  if (!t) return;
  for (Transform* c : t->GetTransform()->Children())
    if (c->GetGameObject()->Name() == "Manopola")
      if (auto* rt = c->GetGameObject()->GetComponent<RectTransform>())
        rt->SetAnchoredPosition({t->IsOn() ? 48.0f : -48.0f, 0});
}

namespace {

using Completa = Transizione::AnimazioneCompleta;

// Opacity 0 is the hidden end of both animations: the entrance starts from it and the exit goes to
// it. ParametriAnimazione takes the delay before the duration, the reverse of this function's
// arguments.
void Opacita(Completa& a, float durata, float ritardo) {
  a.OPACITA = true;
  a.opacita.opacita = 0.0f;
  a.opacita.parametri = ParametriAnimazione(ritardo, durata);
}

// The fade acts on the object's CanvasGroup, so one must be there before the transition is added.
// An existing group is kept, with its settings.
void PreparaOpacita(GameObject* go) {
  if (!go->GetComponent<CanvasGroup>()) go->AddComponent<CanvasGroup>();
}

}  // namespace

// The fade-in lasts 60 % of the entrance (0.18 s of the default 0.3), so the object is opaque
// while the scale is still settling from its overshoot. The delay applies to the entrance only.
// Each call adds a new Transizione, so call it once per object.
Transizione* KitMenu::Pop(GameObject* go, float entrata, float uscita, float ritardo) {
  PreparaOpacita(go);
  auto* t = go->AddComponent<Transizione>();
  t->animazioneEntrata.SCALA = true;
  t->animazioneEntrata.scala.scala = Vector3(0.6f);
  t->animazioneEntrata.scala.parametri = ParametriAnimazione(ritardo, entrata, CurvaAnimazione::BackOut());
  Opacita(t->animazioneEntrata, entrata * 0.6f, ritardo);
  t->animazioneUscita.SCALA = true;
  t->animazioneUscita.scala.scala = Vector3(0.7f);
  t->animazioneUscita.scala.parametri = ParametriAnimazione(0, uscita, CurvaAnimazione::BackIn());
  Opacita(t->animazioneUscita, uscita, 0);
  return t;
}

Transizione* KitMenu::Scivola(GameObject* go, Vector2 da, float entrata, float uscita, float ritardo) {
  PreparaOpacita(go);
  auto* t = go->AddComponent<Transizione>();
  // Entrance and exit get the same vector, so the object leaves towards the side it came from. The
  // movement is in local coordinates, which makes `da` a distance in the parent's units.
  for (Completa* a : {&t->animazioneEntrata, &t->animazioneUscita}) {
    a->MOVIMENTO = true;
    a->movimento.coordinateLocali = true;
    a->movimento.vettoreMovimento = Vector3(da.x, da.y, 0);
  }
  t->animazioneEntrata.movimento.parametri = ParametriAnimazione(ritardo, entrata, CurvaAnimazione::BackOut());
  t->animazioneUscita.movimento.parametri = ParametriAnimazione(0, uscita, CurvaAnimazione::BackIn());
  Opacita(t->animazioneEntrata, entrata * 0.6f, ritardo);
  Opacita(t->animazioneUscita, uscita, 0);
  return t;
}

// Only the opacity is animated, with the full durations and no delay; position and scale stay as
// they were laid out.
Transizione* KitMenu::Dissolvenza(GameObject* go, float entrata, float uscita) {
  PreparaOpacita(go);
  auto* t = go->AddComponent<Transizione>();
  Opacita(t->animazioneEntrata, entrata, 0);
  Opacita(t->animazioneUscita, uscita, 0);
  return t;
}

}  // namespace vc
