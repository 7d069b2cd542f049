/*
 * Drives the play HUD along two paths: Update polls the level controller for the information line
 * and the idle timer, while outside calls push combo, rage mode, death and victory changes into
 * the scene objects. Update does nothing until Inizializza has run. Muori and Vinto share
 * isPassaggioInCorso and each start a routine that waits for its fade to cover the screen before
 * swapping what lies beneath. Most scene references are optional and tested before use, so a scene
 * may leave out parts of the HUD.
 */
#include "presentation/Interfaccia.h"

#include "core/IControllerGioco.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/OrvelTween.h"
#include "framework/Shaker.h"
#include "framework/Transizione.h"
#include "framework/TransizioneExtensionMethod.h"
#include "presentation/Effetti.h"
#include "presentation/ILivelloHud.h"
#include "render/Camera.h"
#include "render/Screen.h"
#include "render/ui/Canvas.h"
#include "render/ui/RectTransform.h"
#include "render/ui/Text.h"
#include "services/MusicManager.h"

#include <string>

#include <algorithm>
#include <cstdio>
#include <string>

namespace vc {

namespace {

// Null counts as inactive, so a false result does not mean the pointer can be used; Update tests
// gruppoInAlto separately for this reason.
bool IsAttivo(const Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
bool IsAttivo(const GameObject* go) { return go && go->ActiveSelf(); }
float TempoEntrata(const Transizione* t) { return t ? t->DurataEntrata() : 0.0f; }

// The scale punch of a combo step, from a clean start.
void Colpo(Transform* t, const Vector3& scala) {
  if (!t) return;
  // A new combo step can land within the 0.15 s of the last punch. Cancelling first and then
  // resetting the scale keeps punches from building on a half-finished stretch.
  OrvelTween::Cancella(t);
  t->SetLocalScale(Vector3(1.0f));
  OrvelTween::Punch(t, scala, 0.15f);
}

}  // namespace

void Interfaccia::Awake() {
  // The rage aura's emission is ours from now on: nothing until a rage mode.
  Effetti::SetEmissione(particelleRageMode, 0.0f);
}

void Interfaccia::Inizializza(bool scenaResettata) {
  inizializzato = true;
  timerIdle = 0.0f;
  if (scenaResettata && faderIniziale) {
    faderIniziale->GetGameObject()->SetActive(true);
    faderIniziale->Scompari();
  }
}

bool Interfaccia::IsInGioco() const {
  // Without a level controller the run counts as on, so the idle timer still advances; IsRageMode
  // takes the opposite default.
  return !controllerLivello || controllerLivello->IsInGioco();
}

bool Interfaccia::IsRageMode() const {
  return controllerLivello && controllerLivello->IsRageMode();
}

void Interfaccia::Update() {
  if (!inizializzato) return;
  AggiornaInfo();
  if (IsInGioco()) timerIdle += Time::DeltaTime();
  // The timer keeps counting while the combo group is up, so the top group may come in on the
  // first update after that group goes inactive.
  if (timerIdle >= sogliaTempoIdlePulsanteHome && !IsAttivo(gruppoCombo) && gruppoInAlto && !IsAttivo(gruppoInAlto))
    MostraGruppoInAlto();
}

// ---- information line ----

void Interfaccia::AggiornaInfo() {
  // scrittaInfo is needed in story mode too, although it is hidden there: without it no part of
  // the information line is refreshed.
  if (!controllerLivello || !scrittaInfo) return;
  const InfoLivelloHud info = controllerLivello->InfoHud();
  const bool arcade = controllerLivello->IsArcade(), race = controllerLivello->IsRace();
  const bool story = !arcade && !race;
  if (etichettaLivello) etichettaLivello->SetActive(story && info.numeroLivello > 0);
  scrittaInfo->GetGameObject()->SetActive(!story);
  if (scrittaLivello) scrittaLivello->GetGameObject()->SetActive(story);
  if (barraProgresso) barraProgresso->SetActive(story);
  if (gruppoRecord) gruppoRecord->SetActive(arcade);
  if (story) {
    if (riempimentoProgresso) riempimentoProgresso->SetLocalScale(Vector3(info.progresso, 1, 1));
    // Progress is measured from the middle of the bar: at 0.25 on a width of 400 the dot sits at
    // (0.25 - 0.5) * 400 = -100.
    if (marcatoreProgresso)
      marcatoreProgresso->SetLocalPosition(Vector3((info.progresso - 0.5f) * larghezzaProgresso, 0, 0));
  }
  // Texts are laid out again only when their number changes.
  const int valore = story ? info.numeroLivello : arcade ? info.metri : info.centesimi;
  // infoMostrata_ starts at -1, so a first value of 0 is still written.
  if (valore != infoMostrata_) {
    infoMostrata_ = valore;
    if (story) {
      if (scrittaLivello) scrittaLivello->SetText(info.numeroLivello > 0 ? std::to_string(info.numeroLivello) : "");
    } else if (arcade) {
      scrittaInfo->SetText(std::to_string(info.metri) + " m");
    } else {
      char testo[32];
      // The value is in hundredths of a second, 6000 to the minute: 7543 gives 1 minute, 75 % 60 =
      // 15 seconds and 43 hundredths, shown as 1:15.43.
      std::snprintf(testo, sizeof testo, "%d:%02d.%02d", valore / 6000, valore / 100 % 60, valore % 100);
      scrittaInfo->SetText(testo);
    }
  }
  if (arcade && scrittaRecord && info.recordMetri != recordMostrato_) {
    recordMostrato_ = info.recordMetri;
    scrittaRecord->SetText(std::to_string(info.recordMetri) + " m");
  }
}

// ---- top group ----

void Interfaccia::TouchablePremuto() { NascondiGruppoInAlto(); }

void Interfaccia::NascondiGruppoInAlto() {
  timerIdle = 0.0f;
  if (IsAttivo(gruppoInAlto)) TransizioneExtensionMethod::Scompari(gruppoInAlto);
}

void Interfaccia::MostraGruppoInAlto() {
  if (gruppoInAlto) TransizioneExtensionMethod::Appari(gruppoInAlto);
}

// ---- combo ----

void Interfaccia::AppariGruppoCombo() {
  // While the group is active, further combo steps neither replay its entrance nor swap the labels
  // back, so the rage label survives combos made during rage mode.
  if (!gruppoCombo || IsAttivo(gruppoCombo)) return;
  gruppoCombo->Appari();
  if (labelCombo) {
    labelCombo->SetLocalScale(Vector3(1.0f));
    labelCombo->GetGameObject()->SetActive(true);
  }
  if (labelRage) {
    labelRage->SetLocalScale(Vector3(1.0f));
    labelRage->GetGameObject()->SetActive(false);
  }
}

void Interfaccia::EseguiCombo() {
  AppariGruppoCombo();
  Colpo(scrittaCombo ? scrittaCombo->GetTransform() : nullptr, Vector3(0.6f, 1.4f, 1.0f));
  Colpo(labelCombo, Vector3(1.2f, 0.8f, 1.0f));
  Effetti::Play(particelleCombo);
}

void Interfaccia::ScriviCombo(int valore) {
  if (scrittaCombo) scrittaCombo->SetText(std::to_string(valore));
}

void Interfaccia::AggiornaBarraCombo(float percentuale) {
  if (!barraCombo) return;
  Vector3 scala = barraCombo->LocalScale();
  // Only X changes, keeping the bar's height; the fraction is not clamped here, so the caller must
  // keep it in range.
  scala.x = percentuale;
  barraCombo->SetLocalScale(scala);
}

void Interfaccia::ScompariGruppoCombo(bool immediato) {
  if (!gruppoCombo || gruppoCombo->isDisappearing) return;
  if (shakerCombo) shakerCombo->intensitaCostante = 0.0f;
  if (immediato) gruppoCombo->GetGameObject()->SetActive(false);
  gruppoCombo->Scompari();
}

// ---- rage mode ----

void Interfaccia::EntraInRageMode() {
  MusicManager::Instance()->Pausa(1.0f);
  if (labelComboTransizione) labelComboTransizione->Scompari();
  Effetti::Play(particelleEntraRageMode);
  if (labelRage) TransizioneExtensionMethod::Appari(labelRage);
  // The rate goes up before Play because Awake and InterrompiRageMode leave it at zero.
  Effetti::SetEmissione(particelleRageMode, emissioneMassimaParticelleRageMode);
  Effetti::Play(particelleRageMode);
}

void Interfaccia::AggiornaParticelleRageMode(float percentuale) {
  // Outside rage mode the rate is forced to zero, so a late bar update cannot bring the aura back.
  // In rage mode a maximum of 50 and a bar at 0.4 give 20 particles per second.
  Effetti::SetEmissione(particelleRageMode, IsRageMode() ? emissioneMassimaParticelleRageMode * percentuale : 0.0f);
}

void Interfaccia::InterrompiRageMode() {
  MusicManager::Instance()->Riprendi(1.0f);
  if (labelComboTransizione) labelComboTransizione->Appari();
  if (labelRage) TransizioneExtensionMethod::Scompari(labelRage);
  Effetti::SetEmissione(particelleRageMode, 0.0f);
}

// ---- death, respawn, victory ----

void Interfaccia::Rinasci() {
  if (gruppoCausaMorte) gruppoCausaMorte->GetGameObject()->SetActive(false);
  if (faderMorte) faderMorte->Scompari();
}

// One hand-over at a time: a second death or victory call while the screen is fading changes nothing
// (a second scene reload, or a result screen opened twice, would be the outcome otherwise).
void Interfaccia::Muori() {
  if (isPassaggioInCorso) return;
  isPassaggioInCorso = true;
  StartRoutine(RoutineMorte());
}

void Interfaccia::Vinto() {
  if (isPassaggioInCorso) return;
  isPassaggioInCorso = true;
  StartRoutine(RoutineVittoria());
}

Routine Interfaccia::RoutineMorte() {
  NascondiGruppoInAlto();
  if (faderMorte) faderMorte->Appari();
  // A missing fader gives a wait of zero, and the hand-over still goes on.
  co_await WaitRealtime{TempoEntrata(faderMorte)};
  if (controllerLivello && controllerLivello->IsArcade()) {
    ApriMenu(TipoMenu::PostArcade);
    PassaAlPostGioco();
    co_await WaitRealtime{0.2f};
    if (faderMorte) faderMorte->GetGameObject()->SetActive(false);
    isPassaggioInCorso = false;  // a continue brings the run back, and it can end again
    co_return;
  }
  // Story and race: the level starts again from its beginning in a fresh scene.
  if (IControllerGioco* controller = IControllerGioco::Attivo()) controller->SetResetting(true);
  // isPassaggioInCorso stays set on this path, so another death or victory call cannot request a
  // second load.
  SceneManager::Load(SceneManager::ActiveSceneName());
}

Routine Interfaccia::RoutineVittoria() {
  NascondiGruppoInAlto();
  if (faderVinto) faderVinto->Appari();
  co_await WaitRealtime{TempoEntrata(faderVinto)};
  // There is no wait between opening the menu, starting the fade out and swapping the overlays, so
  // the play overlay is already off when the cover begins to clear.
  ApriMenu(controllerLivello && controllerLivello->IsRace() ? TipoMenu::PostRace : TipoMenu::PostStory);
  if (faderVinto) faderVinto->Scompari();
  PassaAlPostGioco();
  co_await WaitRealtime{0.2f};
}

void Interfaccia::ApriMenu(TipoMenu menu) {
  if (apriMenu.Count() == 0) {
    Debug::Log("Interfaccia: nessun menu per la schermata " + std::to_string(static_cast<int>(menu)));
    return;
  }
  apriMenu.Invoke(menu);
}

void Interfaccia::MostraCausaMorte(CausaMorte causa, const Vector3& puntoMondo) {
  if (!gruppoCausaMorte) return;
  for (int i = 0; i < kCauseMorte; ++i)
    if (scritteCausaMorte[i]) scritteCausaMorte[i]->SetActive(i == static_cast<int>(causa));
  const Canvas* canvas = GetGameObject()->GetComponent<Canvas>();
  const float scala = canvas ? canvas->ScaleFactor() : 1.0f;
  const Vector2 schermo(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // The screen centre is the fallback when there is no main camera or the point is not in front of
  // it, where its projection would be meaningless.
  Vector2 pixel = schermo * 0.5f;
  if (const Camera* camera = Camera::Main()) {
    const Vector3 p = camera->WorldToScreenPoint(puntoMondo);
    if (p.z > 0) pixel = Vector2(p.x, p.y);
  }
  // Just above the hands, wholly inside the safe area.
  const ScreenRect sicura = Screen::SafeArea();
  // Size is in canvas units and the clamping is in pixels: a badge 300 units wide at scale 2 has a
  // half width of 300 pixels.
  const Vector2 mezza = gruppoCausaMorte->Size() * (0.5f * scala);
  pixel.y += 110.0f * scala;
  // std::clamp needs its lower bound not to exceed the upper one. For a half width of 600 in a
  // safe area 1000 wide starting at 0, the upper bound would be 400, so max raises it to 600 and
  // the badge is pinned there.
  pixel.x = std::clamp(pixel.x, sicura.x + mezza.x, std::max(sicura.x + mezza.x, sicura.x + sicura.width - mezza.x));
  pixel.y = std::clamp(pixel.y, sicura.y + mezza.y, std::max(sicura.y + mezza.y, sicura.y + sicura.height - mezza.y));
  // Back to canvas units from the screen centre, which assumes a centred anchor: pixel 800 on a
  // 1080 wide screen at scale 2 becomes (800 - 540) / 2 = 130.
  gruppoCausaMorte->SetAnchoredPosition((pixel - schermo * 0.5f) / scala);
  GameObject* go = gruppoCausaMorte->GetGameObject();
  go->SetActive(true);
  if (auto* t = go->GetComponent<Transizione>()) t->Appari();
  Debug::Log(std::string("Interfaccia: morte, ") + NomeCausaMorte(causa));
}

void Interfaccia::PassaAlPostGioco() {
  // The badge is drawn over the fade, so it has to be switched off here or it would stay on top of
  // the result.
  if (gruppoCausaMorte) gruppoCausaMorte->GetGameObject()->SetActive(false);
  if (bloccoGioco) bloccoGioco->SetActive(false);
  if (bloccoPostGioco) bloccoPostGioco->SetActive(!isSchermataRisultato);
}

}  // namespace vc
