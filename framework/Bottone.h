// Bottone: the pressable control of every menu. Pointer input — the UI's
// pointer events, a Touchable, or code — becomes press, keep, tap, long
// press, release, cancel and drag notifications; each notification animates
// the button's parts into a look, plays its sound and raises its event list.
//
// A press runs: pointer down (press) → every frame while held (keep; after
// sogliaLongPress seconds of real time, one long press when the list has an
// authored callback) → pointer up (a tap unless the press slid off, long
// pressed or was cancelled; then the release, which clears the press). Sliding
// off cancels. Inside a scrolling list the button hands the pointer to the
// list: the press also starts a potential drag of the list, and a drag that
// begins cancels the press and scrolls the list instead.
#pragma once

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "framework/BottoneElemento.h"
#include "framework/EventoWrapped.h"
#include "render/ui/PointerEvents.h"

#include <vector>

namespace vc {

class ScrollRect;
class Tocco;
class Touchable;

class Bottone : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerExitHandler,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler {
 public:
  using TipoAnimazione = TipoAnimazioneBottone;
  using Elemento = BottoneElemento;

  struct ParametriSuono {
    AudioClipPtr suono;
    float pitch = 1.0f;
    float randomPitch = 0.0f;
    float volume = 1.0f;
  };
  struct Suono {
    enum class TipoSuono : int32_t { OnPress = 0, OnTap = 1, OnLongPress = 2, OnCancel = 3, OnActivate = 4, OnDeactivate = 5 };
    ParametriSuono onPress, onTap, onLongPress, onCancel, onActivate, onDeactivate;
    TipoSuono tipoSuonoSelezionato = TipoSuono::OnPress;  // what the author edits
    const ParametriSuono& Di(TipoSuono tipo) const;
  };
  using TipoSuono = Suono::TipoSuono;
  struct Callback {
    EventoWrapped onTap, onLongPress, onPress, onKeep, onRelease, onExit, onBeginDrag, onDrag, onEndDrag, onAttiva,
        onDisattiva;
  };

  // ---- configuration (editor-set) ----
  bool attivo = true;
  bool interactable = true;
  Ref<Touchable> touchable;  // an optional receiver driving the button (bound on the first frame)
  bool debug = false;
  bool SUONO = false;
  Suono suono;
  float sogliaLongPress = 0.5f;  // s held
  Callback callback;
  std::vector<Elemento> elementi;

  // ---- state ----
  bool premuto = false;
  float timerPremuto = 0.0f;  // s held, real time
  bool hasLongPressed = false, hasExit = false, hasDragged = false, hasCanceled = false;
  Ref<ScrollRect> scrollRect;
  bool isInsideScrollRect = false;

  // ---- lifecycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- pointer input: from the UI (with the scrolling-list hand-over), from code, from a touch ----
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();
  void OnPointerDown(Tocco&) { OnPointerDown(); }
  void OnPointerUp(Tocco&) { OnPointerUp(); }
  void OnPointerExit(Tocco&) { OnPointerExit(); }
  void OnBeginDrag(Tocco&) { OnBeginDrag(); }
  void OnDrag(Tocco&) { OnDrag(); }
  void OnEndDrag(Tocco&) { OnEndDrag(); }

  void Attiva(bool animazioneIstantanea = false);
  void Disattiva(bool animazioneIstantanea = false);
  void AttivaInterazione() { interactable = true; }
  void DisattivaInterazione() { interactable = false; }

  bool IsAttivo() const { return attivo; }
  bool IsInteractable() const { return interactable; }
  bool HasDragged() const { return hasDragged; }
  bool HasTouchable() const { return static_cast<bool>(touchable); }
  bool HasLongPress() const { return callback.onLongPress.HasCallback(); }

  void SetTouchable(Touchable* t);
  void RimuoviTouchable();
  void AggiungiElementoRuntime(Elemento elemento);

  void Anima(TipoAnimazione tipo, bool istantaneo = false);
  void Suona(TipoSuono tipo);

 private:
  void Premi(PointerEventData* e);
  void Rilascia();
  void Esci();
  void InizioTrascinamento(PointerEventData* e);
  void Trascinamento(PointerEventData* e);
  void FineTrascinamento(PointerEventData* e);
  void NotificaCancel();
  void NotificaRelease();
  void Log(const char* nome) const;

  struct Collegamento {
    EventList<Tocco&>* lista;
    EventList<Tocco&>::Id id;
  };
  Ref<Touchable> collegato_;  // the receiver the bindings below sit on
  std::vector<Collegamento> collegamenti_;
};

}  // namespace vc
