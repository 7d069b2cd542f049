// AdManager: rewarded adverts over the platform's advertising service (the
// local house advert here), a few per run of the app. A request that cannot
// show an advert (none ready, offline, the cap reached, another advert still
// showing) runs its failure callback at once, so a screen waiting on the
// answer never hangs. Each request's callbacks run at most once: a late or
// repeated answer from the service finds them gone.
#pragma once

#include "engine/Routine.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vc {

class AdManager : public Singleton<AdManager> {
 public:
  using Callback = std::function<void()>;

  float delayInizializzazione = 0.1f;  // seconds before the service is initialised
  std::string gameIdAndroid = "verticora";
  std::string gameIdApple = "verticora";
  bool testMode = false;
  bool simulaConnessioneAssente = false;  // as if offline: no advert is ever ready
  int32_t rewardedAdMassimiInUnaSessione = 5;
  int32_t rewardedAdMostrati = 0;  // this run of the app

  static constexpr const char* kPlacement = "rewardedVideo";

  void Start() override;
  void Inizializza();
  bool CheckRewardedAd() const;
  void ShowRewardedAd(Callback callbackSuccesso, Callback callbackFallimento);
  bool IsMostrando() const { return richiestaInCorso != 0; }

 private:
  Routine InizializzaDopoAttesa();
  Callback successo;
  Callback fallimento;
  uint64_t richiestaInCorso = 0;  // the request whose callbacks are kept; 0: none
  uint64_t ultimaRichiesta = 0;
};

}  // namespace vc
