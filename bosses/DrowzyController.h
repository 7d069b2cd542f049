// DrowzyController: the drowsy-mode eyelids that keep closing while every
// move wakes the climber a little; random blinks, snoring and floating sleep
// letters once the eyes are shut.
#pragma once

#include "engine/AnimationCurve.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <vector>

namespace vc {

class AudioSource;
class GameObject;
class Pendolo;
class Transform;

class DrowzyController : public Component {
 public:
  // ---- configuration (editor-set) ----
  float velocitaLerp = 100.0f;
  float velocitaChiusura = 10.0f;
  float potenzaSveglia = 0.2f;
  float velocitaIniziaRussare = 1.0f;
  float velocitaSmetteRussare = 10.0f;
  Vector2 soglieBlink{2.5f, 5.0f};
  float velocitaBlinkChiuso = 0.08f;
  float velocitaBlinkAperto = 0.12f;
  AnimationCurve curvaAnimazioneChiusura = AnimationCurve::Linear(0, 0, 1, 1);
  AnimationCurve curvaAnimazioneAperta = AnimationCurve::Linear(0, 0, 1, 1);
  Transform* blinkerSu = nullptr;
  Transform* blinkerGiu = nullptr;
  Transform* palpebraSu = nullptr;
  Transform* palpebraGiu = nullptr;
  Pendolo* pendoloDrowzy = nullptr;
  AudioSource* audioRussa = nullptr;
  std::vector<GameObject*> scritteZZZ;
  std::vector<AudioClipPtr> suonoSbadiglio;

  // ---- state ----
  bool isBlinking = false;
  float aperturaPalpebre = 0.0f;  // 0 closed … 1 open
  float timerBlink = 0.0f;
  float sogliaBlink = 3.0f;
  int blinkFatti = 0;

  void Start() override;
  void Update() override;
  void ApriGliOcchi(float modificatore = 1.0f);  // a climb 1, a jump or a shock 2, a death 4
  void Blink();

 private:
  Routine RoutineSbadiglio();
  Routine RoutineBlink();
  void ScalaBlinker(float y);

  std::vector<bool> zzzMostrate_;
};

}  // namespace vc
