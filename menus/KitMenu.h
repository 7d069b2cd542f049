// KitMenu: the pieces every menu screen is built from, in the game's look —
// one type scale, the mode colours, round or pill-shaped buttons with a
// darker lip that the face sinks onto when pressed, thick rounded cards,
// icons drawn in code (IconeMenu), texts that shrink to stay inside their
// boxes. Sizes are canvas units of the menus' 1080-wide reference: a touch
// target of 48 px at a 360 px wide screen is 144 units, and no button is
// smaller.
#pragma once

#include "engine/Math.h"
#include "menus/IconeMenu.h"

#include <string>
#include <string_view>

namespace vc {

class Bottone;
class Slider;
class Toggle;
class GestoreCarosello;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class Transizione;

class KitMenu {
 public:
  KitMenu() = delete;

  // ---- the canvas ----
  static constexpr float kLarghezza = 1080.0f, kAltezza = 1920.0f;  // reference resolution
  static constexpr float kTargetMinimo = 144.0f;                     // 48 px at 360 px wide
  // What keeps a 3D object in front of the menu camera (drawn in proportion to the screen's
  // height) the same size against the canvas (which follows the width): 1 at 9:16, smaller on a
  // taller phone.
  static float ScalaMondo();

  // ---- the type scale (font sizes) ----
  static constexpr float kTitolo = 92.0f, kEtichetta = 60.0f, kCorpo = 46.0f, kPiccolo = 36.0f, kNumero = 130.0f;

  // ---- colours ----
  static Color Inchiostro();   // outlines, dark text
  static Color Bianco();
  static Color Oro();          // stars, records
  static Color Bloccato();     // locked things
  static Color Pannello();     // a panel's face
  static Color Velo();         // the dim behind a modal
  static Color Story();
  static Color Arcade();
  static Color Race();
  static Color Negozio();
  static Color Opzioni();
  static Color Scuro(const Color& c, float quanto = 0.3f);  // the lip under a face

  // ---- building blocks ----
  // A rectangle anchored at one point of its parent.
  static RectTransform* Rettangolo(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                                   Vector2 dimensione, Vector2 pivot = {0.5f, 0.5f});
  // A rectangle filling its parent.
  static RectTransform* Pieno(const char* nome, Transform* padre);
  static Image* Forma(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                      const Color& colore, float raggio);
  static Image* Icona(const char* nome, Transform* padre, Vector2 posizione, float lato, TipoIcona icona,
                      const Color& colore);
  // A bold line of text centred in its box; a longer translation shrinks (down to 60 %) to stay inside.
  // Paragraphs set HorizontalWrapMode::Wrap on the result.
  static Text* Scritta(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                       std::string testo, float corpo, const Color& colore, bool bordo = true);
  // The same with the text resource `percorso` ("Testi/Menu/Gioca") in the device's language.
  static Text* ScrittaTradotta(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                               Vector2 dimensione, std::string_view percorso, float corpo, const Color& colore,
                               bool bordo = true);
  // A translated text, read now ("" when missing).
  static std::string Testo(std::string_view percorso);

  // A pill button: a face of `colore` on a darker lip, an optional icon left of an optional label
  // (a text resource path). Presses sink the face, play the tap sounds and squash it a little.
  static Bottone* Pulsante(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, Vector2 dimensione,
                           const Color& colore, TipoIcona icona, std::string_view etichetta,
                           bool conIcona = true);
  // A round button with an icon only.
  static Bottone* PulsanteRotondo(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, float diametro,
                                  const Color& colore, TipoIcona icona);
  // The face (the part that moves) of a button built here.
  static Transform* Faccia(Bottone* bottone);

  // A panel: a rounded face with a lip and a soft shadow.
  static RectTransform* Pannello(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione,
                                 Vector2 dimensione, const Color& colore, float raggio = 48.0f);

  // ---- screen parts ----
  static constexpr float kUnitaCarosello = 130.0f;  // canvas units per carousel unit
  // The part of the screen clear of notches and rounded corners (a full-screen child with SafeArea).
  static Transform* AreaSicura(Transform* radice);
  // A title across the top of the safe area.
  static Text* Titolo(Transform* area, std::string_view percorso, const Color& colore);
  // A result screen's score panel: the dim veil over the play view, the safe area, and in it the
  // panel with a band of the mode's `colore` across its top and the title `percorso` on the band.
  struct Risultato {
    Transform* area;          // the safe area (the bars go in it too)
    RectTransform* pannello;  // the panel (its contents go under it)
  };
  static Risultato PannelloRisultato(Transform* radice, const Color& colore, std::string_view percorso);
  // A carousel across the middle: its touch area, the scaled space and the block of cards.
  static GestoreCarosello* Carosello(Transform* padre, Vector2 posizione, float altezza);

  // A slider: a rounded track, its fill in `colore` and a round knob (the whole row height takes touches).
  static Slider* Cursore(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, float larghezza,
                         const Color& colore, float minimo, float massimo);
  // An on/off switch: a pill that turns `colore` with its knob on the right when on.
  static Toggle* Interruttore(const char* nome, Transform* padre, Vector2 ancora, Vector2 posizione, const Color& colore);
  // Puts a switch's knob where its state says (after a change made without notifying).
  static void AggiornaInterruttore(Toggle* interruttore);

  // ---- transitions ----
  // Pops in from small with an overshoot and fades; shrinks and fades away.
  static Transizione* Pop(GameObject* oggetto, float entrata = 0.3f, float uscita = 0.18f, float ritardo = 0.0f);
  // Slides in by `da` (canvas units) and fades; slides back out.
  static Transizione* Scivola(GameObject* oggetto, Vector2 da, float entrata = 0.35f, float uscita = 0.2f,
                              float ritardo = 0.0f);
  // Fades in and out.
  static Transizione* Dissolvenza(GameObject* oggetto, float entrata = 0.25f, float uscita = 0.2f);
};

}  // namespace vc
