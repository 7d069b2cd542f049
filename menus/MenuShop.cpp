/*
 * Runs the hand shop as a loop of views: buy, spinning wheel, result, and back to buy.
 * BottoneCompraPremuto pays and CambiaVista builds the wheel; FixedUpdate moves it, Update ticks
 * it, and Tap starts RoutineFerma, which picks and awards the prize. The result's buttons return
 * to the buy view or, after an advert, spin again through RoutineGiroGratuito. `negozio` holds the
 * purchase phase, while `isCambiandoView` keeps the buttons out during a change and
 * `tapViewGenerata` marks a wheel in motion. PremiIndietro can cut in at any point, so it settles
 * whatever phase is open before closing.
 */
#include "menus/MenuShop.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/CurvaAnimazione.h"
#include "framework/OrvelTween.h"
#include "framework/Rotazione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "menus/BloccoDescrizioneMano.h"
#include "menus/CieloMondo.h"
#include "menus/ControllerMenu.h"
#include "menus/Modale.h"
#include "meta/AdManager.h"
#include "presentation/ManoGrafica.h"
#include "render/Camera.h"
#include "render/ui/Text.h"
#include "services/AudioManagerExtensionMethod.h"
#include "services/SuoniGioco.h"
#include "shell/Controller.h"

#include <cmath>
#include <limits>

namespace vc {

namespace {
void Suona(const char* nome, float volume = 1.0f) {
  AudioManagerExtensionMethod::Play(SuoniGioco::Clip(nome), 1.0f, 0.0f, volume);
}
void Mostra(GameObject* o) {
  if (o) TransizioneExtensionMethod::Appari(o);
}
void Nascondi(GameObject* o) {
  // An object already off is left alone, so callers may list views that might not be showing.
  if (o && o->ActiveSelf()) TransizioneExtensionMethod::Scompari(o, true);
}
}  // namespace

void MenuShop::OnCreazione() {
  MenuInterfaccia::OnCreazione();
  CieloMondo::Attiva();
  ruota = GameObject::Create("RuotaMani");
  if (Camera* c = Camera::Main()) {
    Transform* t = c->GetTransform();
    // The wheel stands in the world, `distanzaRuota` ahead of the camera and 4 units up, turned
    // like the camera so that its local x axis runs across the view. Without a main camera it
    // stays where it was created.
    ruota->GetTransform()->SetPosition(t->Position() + t->Forward() * distanzaRuota + Vector3(0, 4, 0));
    ruota->GetTransform()->SetRotation(t->Rotation());
  }
  ruota->SetActive(false);
  for (GameObject* v : {viewTap, viewAgain, viewNewHand, fascioLuce})
    if (v) v->SetActive(false);
  CostruisciVistaAcquisto();
}

void MenuShop::Esci(bool distruggiAllUscita) {
  if (ruota) ruota->SetActive(false);
  CieloMondo::Disattiva();
  MenuInterfaccia::Esci(distruggiAllUscita);
}

void MenuShop::OnDestroy() {
  // Esci switches the sky off too; this covers a screen destroyed without going through it.
  CieloMondo::Disattiva();
  // The wheel's hands are world objects of the menu scene, not children of the screen.
  if (ruota) Object::Destroy(ruota);
  ruota = nullptr;
}

void MenuShop::Interazione(bool valore) {
  if (ControllerMenu::IsCreato()) ControllerMenu::Instance()->SetInterazione(valore);
}

// Refreshes the buy view from the save. It runs at creation and again whenever CambiaVista returns
// to this view, so the counters and the buy button follow the last prize.
void MenuShop::CostruisciVistaAcquisto() {
  const SalvataggioVerticora* s = controller ? &controller->salvataggio : nullptr;
  if (scrittaManiPossedute && s)
    scrittaManiPossedute->SetText(std::to_string(s->ContaManiPossedute()) + "/" +
                                  std::to_string(2 * s->listaManiSbloccate.size()));
  if (scrittaDiamantiPosseduti && s) scrittaDiamantiPosseduti->SetText(std::to_string(s->diamanti));
  // Buying gives way to the "all unlocked" object once nothing is left to win.
  const bool tutte = s && s->TutteLeManiSbloccate();
  if (bottoneCompra) bottoneCompra->SetActive(!tutte);
  if (bottoneTuttoSbloccato) bottoneTuttoSbloccato->SetActive(tutte);
  hasSceltoMano = false;
  canTap = false;
}

void MenuShop::BottoneCompraPremuto() {
  if (!IsInterazioneAttiva() || isCambiandoView) return;
  // Paid before the view changes, and only from the buy view: a second press finds a spin running.
  if (!negozio.Compra()) {
    Suona("UI_Bloccato");
    return;
  }
  Suona("UI_Moneta");
  if (scrittaDiamantiPosseduti && controller) scrittaDiamantiPosseduti->SetText(std::to_string(controller->salvataggio.diamanti));
  StartRoutine(CambiaVista(viewBuy, nullptr, nullptr, viewTap, true, nullptr));
}

// Swaps up to three views for one, with input off from the first line to the last. The fixed order
// matters: the old views go, 0.2 seconds pass, the new content is built, and only then is it
// shown. `nuovaRuota` decides whether the wheel is torn down at once or built afresh.
Routine MenuShop::CambiaVista(GameObject* da1, GameObject* da2, GameObject* da3, GameObject* a, bool nuovaRuota,
                              Modale* chiudi) {
  isCambiandoView = true;
  Interazione(false);
  if (chiudi && chiudi->isAperta) chiudi->Chiudi();
  for (GameObject* v : {da1, da2, da3}) Nascondi(v);
  if (!nuovaRuota) DistruggiRuota();
  co_await WaitSeconds{0.2f};
  if (a == viewBuy) CostruisciVistaAcquisto();
  if (nuovaRuota) CostruisciRuota();
  Mostra(a);
  co_await WaitSeconds{0.3f};
  Interazione(true);
  isCambiandoView = false;
  // An advert's reward may arrive while the change is running; it is only noted then, and its spin
  // starts here.
  if (isGiroGratuitoInAttesa) StartRoutine(RoutineGiroGratuito());
}

void MenuShop::DistruggiRuota() {
  // The list holds plain pointers to the hands, so it is emptied before they are destroyed.
  listaManiRuota.clear();
  if (ruota) {
    for (Transform* figlio : ruota->GetTransform()->Children()) Object::Destroy(figlio->GetGameObject());
    ruota->SetActive(false);
  }
  manoCentrale = nullptr;
  // With the flag down, Update and FixedUpdate return at once and the pending tween callbacks do
  // nothing.
  tapViewGenerata = false;
}

void MenuShop::CostruisciRuota() {
  DistruggiRuota();
  if (!controller || !ruota) return;
  ruota->SetActive(true);
  listaRuota = RuotaMani::Costruisci(controller->salvataggio, numeroMani, numeroManiOscurate);
  const int n = static_cast<int>(listaRuota.size());
  // The hands are spread around local x = 0. Ten hands spaced 2 apart give limits of -10 and 10,
  // with the hands at -10, -8 and so on up to 8.
  coordinataRuotaMinore = -n * distanzaTraMani * 0.5f;
  coordinataRuotaMaggiore = -coordinataRuotaMinore;
  timerSuonoRuota = 0;
  for (int k = 0; k < n; ++k) {
    const ManoNellaRuota& slot = listaRuota[static_cast<size_t>(k)];
    GameObject* go = modelloManoRuota ? InstantiateLocal(modelloManoRuota, ruota->GetTransform()) : nullptr;
    ManoGrafica* g = go ? go->GetComponentInChildren<ManoGrafica>() : nullptr;
    if (!g) {
      Debug::LogWarning("MenuShop: nessun modello di mano per la ruota");
      continue;
    }
    go->GetTransform()->SetLocalPosition({coordinataRuotaMinore + distanzaTraMani * k, 0, 0});
    // Left hands use the same model, mirrored by a negative x scale.
    go->GetTransform()->SetLocalScale({slot.tipo == TipoMano::Sinistra ? -1.0f : 1.0f, 1, 1});
    g->Inizializza(slot.skin);
    g->SetTriggerAnimazione(TriggerAnimazione::IdleNegozio);
    // Hands the player does not own yet are shown darkened; RoutineFerma uncovers the one that
    // wins.
    g->SetOscurata(!slot.posseduta);
    listaManiRuota.push_back(g);
  }
  tapViewGenerata = true;
  velocitaMovimentoMani = 0;
  // The tween callbacks can fire after the screen is gone, so they hold a Ref and test it before
  // touching any member.
  Ref<MenuShop> self(this);
  // The wheel speeds up from rest over one second, and the delayed call below uses the same
  // second, so taps open once full speed is reached.
  OrvelTween::Valore(ruota, 0.0f, velocitaMovimentoManiMassima, 1.0f)
      ->SetOnUpdate([self](float v) {
        if (MenuShop* m = self.Get(); m && m->tapViewGenerata) m->velocitaMovimentoMani = v;
      });
  OrvelTween::DelayedCall(ruota, [self] {
    MenuShop* m = self.Get();
    if (!m || !m->tapViewGenerata) return;
    m->canTap = true;
    m->hasSceltoMano = false;
    Mostra(m->fascioLuce);
  }, 1.0f);
}

// The speed is a distance per fixed step, not per second: changing the fixed time step changes how
// fast the wheel turns.
void MenuShop::FixedUpdate() {
  if (!tapViewGenerata) return;
  for (ManoGrafica* g : listaManiRuota) {
    Transform* t = g->GetGameObject()->GetTransform();
    Vector3 p = t->LocalPosition();
    const float prima = p.x;
    p.x += velocitaMovimentoMani;
    if (p.x > coordinataRuotaMaggiore) p.x = coordinataRuotaMinore + (prima - coordinataRuotaMaggiore);
    t->SetLocalPosition(p);
  }
}

void MenuShop::Update() {
  if (!tapViewGenerata) return;
  // Time is weighted by speed, so the ticking quickens with the wheel and falls silent at rest. At
  // speed 0.5 with a threshold of 0.1, a tick comes about every 0.2 seconds.
  timerSuonoRuota += static_cast<float>(Time::UnscaledDeltaTime()) * velocitaMovimentoMani;
  if (timerSuonoRuota >= sogliaSuonoRuota) {
    timerSuonoRuota = 0;
    ++ticchettii;
    Suona("UI_Ruota");
  }
}

void MenuShop::Tap() {
  // Closed until the wheel reaches full speed, and closed again once a hand has been chosen.
  if (!canTap || hasSceltoMano) return;
  StartRoutine(RoutineFerma());
}

// The prize: the hand nearest the wheel's centre (the first in wheel order on a tie).
int MenuShop::IndicePremio() const {
  // Stays -1 for an empty wheel, which both callers test before using it as an index.
  int vincitore = -1;
  float migliore = std::numeric_limits<float>::max();
  for (int k = 0; k < static_cast<int>(listaManiRuota.size()); ++k) {
    const float d = std::fabs(listaManiRuota[static_cast<size_t>(k)]->GetGameObject()->GetTransform()->LocalPosition().x);
    if (d < migliore) {
      migliore = d;
      vincitore = k;
    }
  }
  return vincitore;
}

// Freezes the wheel, then chooses, awards and presents the prize. Speed and flags are cleared
// before the first wait, so the hands stand still when IndicePremio measures them.
Routine MenuShop::RoutineFerma() {
  velocitaMovimentoMani = 0;
  tapViewGenerata = false;
  canTap = false;
  hasSceltoMano = true;
  // Drops the speed ramp and the delayed call, both tied to the wheel object.
  OrvelTween::Cancella(ruota);
  co_await WaitSeconds{0.2f};
  Nascondi(fascioLuce);
  const int vincitore = IndicePremio();
  if (vincitore < 0) co_return;
  ManoGrafica* g = listaManiRuota[static_cast<size_t>(vincitore)];
  manoCentrale = g->GetGameObject();
  ManoNellaRuota vinto = listaRuota[static_cast<size_t>(vincitore)];
  // The side is taken from the hand on screen, so the prize matches what the player sees.
  vinto.tipo = g->IsDestra() ? TipoMano::Destra : TipoMano::Sinistra;
  premio = vinto;
  const float y = ruota->GetTransform()->Position().y;
  // The other hands drop 70 units out of view while the winner slides to the wheel's centre.
  for (ManoGrafica* altra : listaManiRuota)
    if (altra != g)
      OrvelTween::MuoviY(altra->GetGameObject(), y - 70, 0.7f)->SetCurvaAnimazione(TipoCurvaAnimazione::Logaritmica);
  OrvelTween::MuoviX(manoCentrale, ruota->GetTransform()->Position().x, 0.5f);
  co_await WaitSeconds{0.5f};
  // The wheel may have been torn down during the wait, which clears `manoCentrale`; the later
  // moves test it for the same reason.
  if (!manoCentrale) co_return;
  // The prize grows to the front and pops.
  OrvelTween::Scala(manoCentrale, Vector3(vinto.tipo == TipoMano::Sinistra ? -1.5f : 1.5f, 1.5f, 1.5f), 0.3f);
  g->SetOscurata(false);
  manoCentrale->AddComponent<Rotazione>()->rotazione = Vector3(0, 1, 0);
  // Must be read before Premia: that call counts the hand, and afterwards even a new one would
  // look owned.
  const bool posseduta = controller && controller->salvataggio.IsManoPosseduta(vinto.skin, vinto.tipo);
  negozio.Premia(vinto);  // counted and saved, new or owned
  if (posseduta) {
    Suona("UI_EsplosioneVecchia", 0.3f);
    Suona("UI_ManoVecchia");
    co_await WaitSeconds{1.0f};
    Nascondi(titolo);
    // The retry button appears only if a rewarded advert is ready at this moment.
    if (bottoneRetry) bottoneRetry->SetActive(AdManager::IsCreato() && AdManager::Instance()->CheckRewardedAd());
    Mostra(viewAgain);
    if (manoCentrale) OrvelTween::MuoviY(manoCentrale, y - 5, 0.3f);
  } else {
    if (bloccoDescrizioneMano) bloccoDescrizioneMano->Imposta(vinto.skin, vinto.tipo);
    Suona("UI_EsplosioneNuova");
    Suona("UI_ManoNuova", 0.4f);
    co_await WaitSeconds{2.0f};
    Nascondi(titolo);
    Mostra(viewNewHand);
    if (manoCentrale) OrvelTween::MuoviY(manoCentrale, y + 0.4f, 0.3f);
  }
}

void MenuShop::BottoneNicePremuto() {
  // Only a new hand can be answered here. Without an equip dialog the answer goes straight to "do
  // not equip", so the player is not stuck on the result.
  if (!IsInterazioneAttiva() || isCambiandoView || negozio.Fase() != FaseNegozio::RisultatoNuova) return;
  if (modaleEquipaggia) modaleEquipaggia->Apri();
  else BottoneNonEquipaggiarePremuto();
}

void MenuShop::BottoneEquipaggiaPremuto() {
  if (!IsInterazioneAttiva() || isCambiandoView) return;
  // A refusal from `negozio` leaves the view as it is; the change starts only after the phase has
  // moved on.
  if (!negozio.Equipaggia()) return;
  StartRoutine(CambiaVista(viewTap, viewNewHand, nullptr, viewBuy, false, modaleEquipaggia));
}

void MenuShop::BottoneNonEquipaggiarePremuto() {
  if (!IsInterazioneAttiva() || isCambiandoView) return;
  if (!negozio.NonEquipaggiare()) return;
  StartRoutine(CambiaVista(viewTap, viewNewHand, nullptr, viewBuy, false, modaleEquipaggia));
}

void MenuShop::BottoneAarghPremuto() {
  if (!IsInterazioneAttiva() || isCambiandoView || negozio.Fase() != FaseNegozio::RisultatoPosseduta) return;
  // The advert dialog opens only when an advert can be shown; otherwise the free spin is declined
  // and the shop returns to the buy view.
  if (modaleRetry && AdManager::IsCreato() && AdManager::Instance()->CheckRewardedAd()) {
    modaleRetry->Apri();
    return;
  }
  BottoneAdRifiutato();
}

void MenuShop::BottoneRetryPremuto() {
  if (!IsInterazioneAttiva() || isCambiandoView) return;
  // The reservation number ties the advert's answer to this result. 0 means none was given, and
  // the reward callback hands the number back, so a reward that ConcediGiroGratuito turns down
  // starts no spin.
  const uint64_t prenotazione = negozio.PrenotaGiroGratuito();
  if (prenotazione == 0 || !controller) return;
  Ref<MenuShop> self(this);
  controller->ShowRewardedAd(
      [self, prenotazione] {
        MenuShop* m = self.Get();
        // Granted at once and kept: the spin starts as soon as no view change runs.
        if (!m || !m->negozio.ConcediGiroGratuito(prenotazione)) return;
        m->isGiroGratuitoInAttesa = true;
        if (!m->isCambiandoView) m->StartRoutine(m->RoutineGiroGratuito());
      },
      [] {});  // a failed advert leaves the dialog open
}

Routine MenuShop::RoutineGiroGratuito() {
  // Cleared first, so that a granted spin is started once and CambiaVista finds nothing left to
  // start.
  isGiroGratuitoInAttesa = false;
  isCambiandoView = true;
  Interazione(false);
  if (modaleRetry && modaleRetry->isAperta) modaleRetry->Chiudi();
  Nascondi(viewAgain);
  // The old prize slides down for half a second before CostruisciRuota destroys it with the rest
  // of the wheel.
  if (manoCentrale) OrvelTween::MuoviY(manoCentrale, ruota->GetTransform()->Position().y - 30, 0.5f);
  co_await WaitSeconds{0.5f};
  hasSceltoMano = false;
  CostruisciRuota();
  Mostra(viewTap);
  Mostra(titolo);
  co_await WaitSeconds{0.3f};
  Interazione(true);
  isCambiandoView = false;
}

void MenuShop::BottoneAdRifiutato() {
  if (!IsInterazioneAttiva() || isCambiandoView) return;
  if (!negozio.RifiutaGiroGratuito()) return;
  // Both result views are passed because the refusal can come from either the view or the dialog;
  // Nascondi skips the one that is off.
  StartRoutine(CambiaVista(viewTap, viewNewHand, viewAgain, viewBuy, false, modaleRetry));
}

void MenuShop::PremiIndietro() {
  if (isChiudendo || !IsInterazioneAttiva()) return;
  // Set before anything else, so a second press cannot settle the spin twice.
  isChiudendo = true;
  // The view's own routines and the wheel's tweens stop here: nothing of the shop may touch the
  // router's interaction switch once the close runs.
  StopAllRoutines();
  if (ruota) OrvelTween::Cancella(ruota);
  isCambiandoView = false;
  isGiroGratuitoInAttesa = false;
  // Taps and wheel movement end here, which fixes the hands' positions for the choice of prize
  // below.
  tapViewGenerata = canTap = false;
  if (negozio.Fase() == FaseNegozio::Giro && controller) {
    // A spin paid (or granted by an advert) and not yet settled: its prize is the hand under the
    // beam, or a hand of a wheel drawn now when the wheel was not built yet.
    std::optional<ManoNellaRuota> vinto;
    if (const int k = IndicePremio(); k >= 0) {
      vinto = listaRuota[static_cast<size_t>(k)];
      vinto->tipo = listaManiRuota[static_cast<size_t>(k)]->IsDestra() ? TipoMano::Destra : TipoMano::Sinistra;
    } else if (const auto slot = RuotaMani::Costruisci(controller->salvataggio, numeroMani, numeroManiOscurate); !slot.empty()) {
      vinto = slot.front();
    }
    if (vinto) {
      premio = vinto;
      negozio.Premia(*vinto);
      Debug::Log("MenuShop: uscita durante il giro, premio " + std::to_string(static_cast<int>(vinto->skin)) +
                 (vinto->tipo == TipoMano::Destra ? " destra" : " sinistra"));
    }
  }
  // A result still open gets the declining answer: a new hand stays won but is not equipped, and
  // an owned one gives up its free spin. This follows the award above, so a spin settled there is
  // closed in the same pass.
  if (negozio.Fase() == FaseNegozio::RisultatoNuova) negozio.NonEquipaggiare();
  if (negozio.Fase() == FaseNegozio::RisultatoPosseduta) negozio.RifiutaGiroGratuito();
  // Dialogs are closed before the screen, so none is left open behind it.
  for (Modale* m : {modaleEquipaggia, modaleRetry})
    if (m && m->isAperta) m->Chiudi();
  Chiudi();
}

}  // namespace vc
