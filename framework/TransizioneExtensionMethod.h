// TransizioneExtensionMethod: show or hide any object, through its
// Transizione when it has one, plainly (activate / deactivate at once)
// otherwise.
#pragma once

#include "framework/Transizione.h"

namespace vc {

class TransizioneExtensionMethod {
 public:
  TransizioneExtensionMethod() = delete;
  // With a Transizione, its Appari; otherwise the object is activated and the action runs at once.
  static void Appari(GameObject* oggetto, Transizione::Azione callbackAppari = nullptr);
  static void Appari(Transform* oggetto, Transizione::Azione callbackAppari = nullptr);
  // With a Transizione, its Scompari; otherwise the object is deactivated
  // (whatever `disattiva` says) and the action runs at once.
  static void Scompari(GameObject* oggetto, bool disattiva = true, Transizione::Azione callbackScompari = nullptr);
  static void Scompari(Transform* oggetto, bool disattiva = true, Transizione::Azione callbackScompari = nullptr);
  template <typename F>
    requires std::invocable<F&>
  static void Scompari(GameObject* oggetto, F&& callbackScompari) {
    Scompari(oggetto, true, Transizione::Azione(std::forward<F>(callbackScompari)));
  }
};

}  // namespace vc
