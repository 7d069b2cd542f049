// Transizione: how a panel, a badge or a play object shows itself (Appari)
// and hides (Scompari). Each direction combines up to four tweened parts —
// scale, movement, rotation, opacity — and a sound, each part with its own
// delay, duration and curve. The appear starts from an authored offset state
// and returns the object to its rest state (recorded once, at
// initialisation); the disappear leaves the rest state for an authored end
// state and, when asked, deactivates the object.
//
// The parts run on real time when timeIndipendent (the default), but the end
// of a direction — its finished event, the caller's action, the deactivation —
// is a delayed call on game time after the longest part, so it waits while the
// game is paused. A direction requested while the same one is under way is
// ignored (its action too); the other direction removes the running one's
// tweens and pending end at once and starts from where the object is.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/ElementoGrafico.h"
#include "framework/EventoWrapped.h"
#include "framework/ParametriAnimazione.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

namespace vc {

class Transizione : public Component {
 public:
  using Azione = std::function<void()>;

  struct Animazione {
    ParametriAnimazione parametri;
  };
  struct AnimazioneScala : Animazione {
    Vector3 scala{0.0f};  // the offset state's local scale
  };
  enum class TipoMovimento : int32_t { Vettore = 0, Posizione = 1 };
  struct AnimazioneMovimento : Animazione {
    TipoMovimento tipoMovimento = TipoMovimento::Vettore;
    bool coordinateLocali = false;
    Vector3 vettoreMovimento{0.0f};      // offset from the rest position
    Ref<Transform> posizioneMovimento;   // or this node's world position
  };
  struct AnimazioneRotazione : Animazione {
    Vector3 rotazione{0.0f};  // Euler degrees of the offset state
  };
  struct AnimazioneOpacita : Animazione {
    float opacita = 0.0f;
    std::string nomeProprietaColore = "_Color";
    bool hasMaterial = false;  // a renderer: opacity goes through the named colour of its own materials
  };
  struct ParametriSuono {
    std::vector<AudioClipPtr> suono;  // one is picked at random
    float pitch = 1.0f;
    float randomPitch = 0.0f;
    float volume = 1.0f;
  };
  struct AnimazioneCompleta {
    bool SCALA = false, MOVIMENTO = false, ROTAZIONE = false, OPACITA = false, SUONO = false;
    AnimazioneScala scala;
    AnimazioneMovimento movimento;
    AnimazioneRotazione rotazione;
    AnimazioneOpacita opacita;
    ParametriSuono suono;
    EventoWrapped eventoAnimazioneIniziata, eventoAnimazioneFinita;

    // The longest delay + duration of the enabled parts (the sound does not count); 0 with none.
    float TempoAnimazioneTotale() const;
  };

  // ---- configuration (editor-set) ----
  bool timeIndipendent = true;
  bool statico = true;  // false: the rest position is re-taken at each appear that interrupts nothing
  bool ENTRATA = false;
  bool onEnable = false;  // appear every time the object is enabled
  bool onStart = false;   // appear once, on the first frame
  AnimazioneCompleta animazioneEntrata;
  bool USCITA = false;
  bool disattivaAllUscita = true;
  AnimazioneCompleta animazioneUscita;

  // ---- state ----
  Vector3 scalaIniziale{1.0f}, posizioneIniziale{0.0f}, posizioneLocaleIniziale{0.0f}, rotazioneIniziale{0.0f};
  float opacitaIniziale = 1.0f;
  ElementoGrafico elementoGrafico;
  bool isAppearing = false;
  bool isDisappearing = false;
  bool isUI = false;
  bool inizializzato = false;

  // How long the appear and the disappear take now: real-time transitions
  // run shorter under reduced motion (framework/Accessibilita).
  float DurataEntrata() const;
  float DurataUscita() const;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Appari(Azione callbackAppariRuntime = nullptr);
  void Scompari(bool disattiva = true, Azione callbackScompariRuntime = nullptr);
  // The action-only form deactivates (a template, so that a plain lambda does not also read as a bool).
  template <typename F>
    requires std::invocable<F&>
  void Scompari(F&& callbackScompariRuntime) {
    Scompari(true, Azione(std::forward<F>(callbackScompariRuntime)));
  }
  // Removes every tween of the object (a pending end included); false when there was none.
  bool CancellaAnimazione();
  void Disattiva();

  void SetOpacity(float opacita, const AnimazioneOpacita& parte);
  float GetOpacity(const AnimazioneOpacita& parte) const;

  void Inizializza();
  void PrendiReference();
  void PrendiValoriIniziali();
  bool IsPlaying() const { return true; }  // there is no edit mode outside the running game
  void BottoneAppari();
  void BottoneScompari();

 private:
  void Parti(const AnimazioneCompleta& a, bool entrata);
  void Suona(const ParametriSuono& suono) const;

  bool apparsoAllAbilitazione_ = false;  // an onEnable appear has run
};

}  // namespace vc
