/*
 * Advances a progress from 0 to 1, looks it up on a looping curve and hands the value to Applica,
 * which the derived component supplies. Update and PlayOneShot call Prepara first, so the start
 * pose is read before this cycle moves the node. A one-shot ends inside Ciclo, which calls Riposo
 * and clears isPlaying.
 */
#include "framework/CicloAnimazione.h"

#include "engine/Time.h"

namespace vc {

AnimationCurve CicloAnimazione::CurvaOscillazione() {
  AnimationCurve c{{0.0f, 0.0f, 7.305895f, 7.305895f},
                   {0.25f, 1.0f, 0.0f, 0.0f},
                   {0.5f, 0.0f, -6.919f, -6.919f},
                   {0.75f, -1.0f, 0.0f, 0.0f},
                   {1.0f, 0.0f, 7.27f, 7.27f}};
  c.SetPreWrapMode(WrapMode::Loop);
  c.SetPostWrapMode(WrapMode::Loop);
  return c;
}

void CicloAnimazione::SetCurva(AnimationCurve nuova) {
  curva = std::move(nuova);
  curva.SetPreWrapMode(WrapMode::Loop);
  curva.SetPostWrapMode(WrapMode::Loop);
}

void CicloAnimazione::Start() { Prepara(); }

void CicloAnimazione::Prepara() {
  if (preparato_) return;
  preparato_ = true;
  PrendiPosaIniziale();
}

float CicloAnimazione::FrameTime() const { return timeIndipendent ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

float CicloAnimazione::Valuta(float progresso) {
  // Authored curves loop, whoever set them.
  if (curva.PreWrapMode() != WrapMode::Loop || curva.PostWrapMode() != WrapMode::Loop) SetCurva(curva);
  // The argument may leave 0 to 1: progress 0.1 with offset 0.3 asks for -0.2, which looping reads
  // as 0.8 on a curve spanning 0 to 1.
  return curva.Evaluate(progresso - offsetAnimazione);
}

void CicloAnimazione::Update() {
  if (!isPlaying) return;
  Prepara();
  Ciclo(FrameTime());
}

void CicloAnimazione::Ciclo(float dt) {
  // The frame that fills the pause still returns; motion starts on the next one.
  if (timerPausa < pausaTraAnimazioni) {
    timerPausa += dt;
    return;
  }
  const float nuovo = percentualeProgresso + dt * velocita;
  // Compared with the progress before wrapping, so a step from 0.95 to 1.05 still fires an event
  // at 1.
  for (EventoAnimazione& e : eventiAnimazione)
    if (progressoPrecedente < e.percentualeProgresso && e.percentualeProgresso <= nuovo && !e.evento.Empty())
      e.evento.Invoke();
  percentualeProgresso = nuovo;
  // The overshoot is dropped: 1.05 restarts at 0, not at 0.05.
  if (percentualeProgresso > 1.0f) {
    oneShotTerminato = true;
    percentualeProgresso = 0.0f;
    timerPausa = 0.0f;
  }
  valore = Valuta(percentualeProgresso);
  Applica(valore);
  progressoPrecedente = percentualeProgresso;
  if (inOneShot_ && oneShotTerminato) {
    inOneShot_ = false;
    percentualeProgresso = 0.0f;
    valore = curva.Evaluate(0.0f);
    Riposo();
    isPlaying = false;
  }
}

void CicloAnimazione::PlayOneShot() {
  Prepara();
  oneShotTerminato = false;
  isPlaying = true;
  valore = 0.0f;
  percentualeProgresso = 0.0f;
  progressoPrecedente = -1.0f;  // so that an event at point 0 fires
  timerPausa = 0.0f;            // the one cycle includes its pause
  inOneShot_ = true;
}

}  // namespace vc
