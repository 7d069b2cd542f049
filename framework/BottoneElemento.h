// BottoneElemento: one animated part of a button (Bottone::Elemento) — an
// object whose scale (or UI size), local position, local rotation and colour
// move to a pressed, released, cancelled, active or inactive look. Each of the
// four animations keeps one timing per look and three values: the pressed
// one, the inactive one and the rest value recorded from the part.
#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/ParametriAnimazione.h"

#include <cstdint>
#include <string>

namespace vc {

class GameObject;
class UiGraphic;

enum class TipoAnimazioneBottone : int32_t { Premi = 0, Rilascia = 1, Cancella = 2, Attiva = 3, Disattiva = 4 };

template <typename T>
struct AnimazioneElementoBottone {
  ParametriAnimazione onPress{0.0f, 0.2f, CurvaAnimazione::BackOut()};
  ParametriAnimazione onRelease{0.0f, 0.2f, CurvaAnimazione::BackOut()};
  ParametriAnimazione onCancel{0.0f, 0.5f, CurvaAnimazione::Logaritmica()};
  ParametriAnimazione onActivate{0.0f, 0.2f, CurvaAnimazione::BackOut()};
  ParametriAnimazione onDeactivate{0.0f, 0.2f, CurvaAnimazione::Logaritmica()};
  TipoAnimazioneBottone animazioneDaModificare = TipoAnimazioneBottone::Premi;  // what the author edits
  T valorePremuto{};
  T valoreDisattivato{};
  T valoreIniziale{};

  const ParametriAnimazione& Tempi(TipoAnimazioneBottone tipo) const {
    switch (tipo) {
      case TipoAnimazioneBottone::Premi: return onPress;
      case TipoAnimazioneBottone::Rilascia: return onRelease;
      case TipoAnimazioneBottone::Cancella: return onCancel;
      case TipoAnimazioneBottone::Attiva: return onActivate;
      case TipoAnimazioneBottone::Disattiva: break;
    }
    return onDeactivate;
  }
};

class BottoneElemento {
 public:
  using TipoAnimazione = TipoAnimazioneBottone;

  struct AnimazioneScala : AnimazioneElementoBottone<Vector3> {
    AnimazioneScala() {
      valorePremuto = Vector3(1.2f);
      valoreDisattivato = Vector3(0.8f);
      valoreIniziale = Vector3(1.0f);
    }
    bool usaRectTransform = false;  // animate the graphic's UI size (x, y) instead of the scale
  };
  using AnimazioneMovimento = AnimazioneElementoBottone<Vector3>;  // pressed / inactive values are offsets
  using AnimazioneRotazione = AnimazioneElementoBottone<Vector3>;  // Euler degrees, absolute
  struct AnimazioneColore : AnimazioneElementoBottone<Color> {
    AnimazioneColore() {
      valorePremuto = Color::White();
      valoreDisattivato = Color(0.5f, 0.5f, 0.5f, 1.0f);
      valoreIniziale = Color::White();
    }
  };

  BottoneElemento() = default;
  // A part made from an object: its name, its UI graphic and its current values (colour included).
  explicit BottoneElemento(GameObject* oggetto);

  // Records the rest scale (or UI size), local position and local Euler angles.
  void RegistraValoriIniziali();
  // The target of an animation kind (rest values for the release, cancel and activate looks).
  Vector3 ScalaPer(TipoAnimazione tipo) const;
  Vector3 PosizionePer(TipoAnimazione tipo) const;
  Vector3 RotazionePer(TipoAnimazione tipo) const;
  Color ColorePer(TipoAnimazione tipo) const;

  std::string nome;
  Ref<GameObject> oggetto;
  Ref<UiGraphic> graphic;
  bool SCALA = false, MOVIMENTO = false, ROTAZIONE = false, COLORE = false;
  AnimazioneScala scala;
  AnimazioneMovimento movimento;
  AnimazioneRotazione rotazione;
  AnimazioneColore colore;
  bool valoriRegistrati = false;
};

}  // namespace vc
