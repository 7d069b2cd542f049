// Shared pieces of the mode tests: the stand-alone "Gioco" scene in a chosen
// mode, optionally with a game controller (then results are saved into its
// record), played at a fixed step with the climber's key entry points.
// Arcade runs can be given plain environments (every rung Normale), so a run
// climbs as far as a test needs without a hazard ending it.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "play/CheckPointArcade.h"
#include "play/ControllerLivello.h"
#include "presentation/AssetAmbientazione.h"
#include "scenes/ScenaGioco.h"
#include "shell/Controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace vc::test {

inline constexpr double kPassoModi = 1.0 / 60.0;

class ModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Resources::ClearRegistry();
    Debug::SetConsoleEnabled(false);
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    ScenaGioco::SetModalita(Modalita::Story);
    Engine::ResetForTests();
    Resources::ClearRegistry();
    Time::SetTimeScale(1.0f);
    Debug::SetConsoleEnabled(true);
  }

  // A frame callback that runs after every frame of Frames (invariants checked as the run goes).
  std::function<void()> dopoOgniFrame;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Engine::Frame(kPassoModi);
      if (dopoOgniFrame) dopoOgniFrame();
    }
  }
  void Secondi(double s) { Frames(static_cast<int>(std::ceil(s / kPassoModi - 1e-9))); }

  // Every environment replaced by an in-memory asset whose arcade descriptions hold no special rung.
  static void AmbientazioniPiane() {
    for (int i = 0; i < numeroAmbientazioni; ++i) {
      auto asset = std::make_shared<AssetAmbientazione>();
      asset->ambientazione = static_cast<Ambientazione>(i);
      asset->coloreCielo.coloreInAlto = Color(0.1f * static_cast<float>(i), 0.5f, 1.0f, 1.0f);
      Resources::Register<AssetAmbientazione>(AssetAmbientazione::PercorsoRisorsa(asset->ambientazione), asset);
    }
  }

  // A game controller kept across the scene, in `modalita`, with one story level entry.
  Controller* CreaController(Modalita modalita) {
    GameObject* go = GameObject::Create("Controller");
    controllerDiGioco = go->AddComponent<Controller>();
    controllerDiGioco->modalita = modalita;
    controllerDiGioco->salvataggio.isVergine = false;  // a saved record: a first save would start it afresh
    controllerDiGioco->salvataggio.listaProgressoLivelli.emplace_back(1);
    return controllerDiGioco;
  }

  // Builds the play scene in `modalita`; `prima` adjusts the level controller before its first frame.
  void Costruisci(Modalita modalita, std::vector<DatiPiolo> mappa = {},
                  const std::function<void(ControllerLivello&)>& prima = nullptr) {
    ScenaGioco::SetModalita(modalita);
    if (modalita != Modalita::Arcade) {
      auto livello = std::make_shared<Livello>(std::move(mappa));
      livello->nome = "Livelli/Prova";
      livello->mosseConsentite = mosseLivello;
      ScenaGioco::SetLivello(livello);
      if (controllerDiGioco) controllerDiGioco->livelloDaCaricare = livello;
    }
    controller = ScenaGioco::Costruisci();
    editor = controller->editorLivelli.Get();
    giocatore = controller->giocatore.Get();
    if (prima) prima(*controller);
    Frames(3);  // ladder built, hands cloned and gripping
  }

  float Destra() const { return giocatore->manoDestra->GetTransform()->Position().y; }
  float Sinistra() const { return giocatore->manoSinistra->GetTransform()->Position().y; }

  // One tap, then frames until the climber is idle again.
  void Tap(double secondiMassimi = 1.0) {
    giocatore->Tap();
    Frames(2);
    for (int i = 0; i < static_cast<int>(secondiMassimi / kPassoModi) && giocatore->stato != StatoGiocatore::Idle; ++i)
      Frames(1);
  }
  // Taps until the hands' midpoint has passed `altezza` (at most `tapMassimi` taps).
  void SaliFino(float altezza, int tapMassimi = 2000) {
    for (int i = 0; i < tapMassimi && giocatore->BaricentroMani().y <= altezza && !giocatore->isMorto; ++i) Tap();
  }

  // The slots that hold a rung now.
  std::vector<int> SlotVivi() const {
    std::vector<int> slot;
    for (Transform* t : editor->containerPioli->Children())
      if (!t->GetGameObject()->IsDestroyed()) slot.push_back(EditorLivelli::SlotDaAltezza(t->Position().y));
    return slot;
  }

  DatiMosseConsentite mosseLivello;
  Controller* controllerDiGioco = nullptr;
  ControllerLivello* controller = nullptr;
  EditorLivelli* editor = nullptr;
  Giocatore* giocatore = nullptr;
};

inline std::vector<DatiPiolo> Piana(int n) { return std::vector<DatiPiolo>(static_cast<size_t>(n), DatiPiolo(TipoPiolo::Normale)); }

}  // namespace vc::test
