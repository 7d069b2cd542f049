// Shared pieces of the level tests: a builder wired to the real rung
// templates, maps written as strings, and the stand-alone play scene with a
// level of the test's own, played at a fixed step.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Giocatore.h"
#include "ladder/Livello.h"
#include "ladder/Mano.h"
#include "ladder/Piolo.h"
#include "play/ControllerLivello.h"
#include "scenes/ScenaGioco.h"
#include "scenes/TemplatePioli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vc::test {

inline constexpr double kPasso = 1.0 / 60.0;

// A map from a string, one character per slot from slot 1 up:
// '.' Nessuno, 'n' Normale, 'e' Elettrico, 'h' Incandescente, 's' Salterino,
// 'r' Razzo, 't' Teletrasporto, 'i' Invertito, 'x' Spinato, 'm' Magnetico,
// 'g' centre Ghost, 'p' Mobile with both pistons in phase. Other kinds are
// set with the record afterwards.
inline std::vector<DatiPiolo> Mappa(const std::string& testo) {
  std::vector<DatiPiolo> mappa;
  for (char c : testo) {
    DatiPiolo d;
    switch (c) {
      case 'n': d.tipo = TipoPiolo::Normale; break;
      case 'e': d.tipo = TipoPiolo::Elettrico; break;
      case 'h': d.tipo = TipoPiolo::Incandescente; break;
      case 's': d.tipo = TipoPiolo::Salterino; break;
      case 'r': d.tipo = TipoPiolo::Razzo; break;
      case 't': d.tipo = TipoPiolo::Teletrasporto; break;
      case 'i': d.tipo = TipoPiolo::Invertito; break;
      case 'x': d.tipo = TipoPiolo::Spinato; break;
      case 'm': d.tipo = TipoPiolo::Magnetico; break;
      case 'g': d.tipo = TipoPiolo::Ghost; d.latoCentrale = DatiPiolo::LatoCentrale::Centro; break;
      case 'p': d.tipo = TipoPiolo::Mobile; d.movimento = DatiPiolo::MovimentoMobile::CentraleSimmetrico; break;
      default: break;
    }
    mappa.push_back(d);
  }
  return mappa;
}

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) Engine::Frame(kPasso);
}
inline void Secondi(double s) { Frames(static_cast<int>(std::ceil(s / kPasso - 1e-9))); }

// Engine reset around each test, console quiet.
class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Time::SetTimeScale(1.0f);
  }
  void TearDown() override {
    ScenaGioco::SetLivello(nullptr);
    Engine::ResetForTests();
    Time::SetTimeScale(1.0f);
    Debug::SetConsoleEnabled(true);
  }
};

// A bare builder (no level controller) on the real rung templates.
struct BuilderDiProva {
  BuilderDiProva() {
    GameObject* go = GameObject::Create("EditorLivelli");
    editor = go->AddComponent<EditorLivelli>();
    editor->containerPioli = GameObject::Create("Pioli", go->GetTransform())->GetTransform();
    editor->asteLaterali = GameObject::Create("Aste", go->GetTransform());
    editor->traguardo = GameObject::Create("Traguardo", go->GetTransform());
    editor->templatePioli = TemplatePioli::Templates();
  }
  int NumeroRung() const {
    int n = 0;
    for (Transform* t : editor->containerPioli->Children()) n += t->GetGameObject()->IsDestroyed() ? 0 : 1;
    return n;
  }
  // The kind of the rung at a slot, Nessuno when there is none.
  TipoPiolo TipoAllo(int slot) const {
    Piolo* p = editor->PrendiPiolo(10.0f * static_cast<float>(slot));
    return p ? p->dati.tipo : TipoPiolo::Nessuno;
  }
  EditorLivelli* editor = nullptr;
};

// The stand-alone play scene on a level of the test's own.
struct PartitaDiProva {
  explicit PartitaDiProva(std::vector<DatiPiolo> mappa, const VariabiliLivello& variabili = {},
                          std::vector<EventoLivello> eventiPiolo = {}, std::vector<EventoLivello> eventiUpdate = {}) {
    auto livello = std::make_shared<Livello>(std::move(mappa));
    livello->nome = "Prova";
    livello->variabili = variabili;
    livello->eventiPiolo = std::move(eventiPiolo);
    livello->eventiUpdate = std::move(eventiUpdate);
    ScenaGioco::SetLivello(livello);
    controller = ScenaGioco::Costruisci();
    editor = controller->editorLivelli.Get();
    giocatore = controller->giocatore.Get();
    Frames(3);  // ladder built, hands cloned, dressed and gripping
  }
  Mano* Destra() const { return giocatore->manoDestra; }
  Mano* Sinistra() const { return giocatore->manoSinistra; }
  static float Y(const Mano* m) { return m->GetTransform()->Position().y; }
  Piolo* PioloAllo(int slot) const { return editor->PrendiPiolo(10.0f * static_cast<float>(slot)); }
  // One tap, then frames until the climber is idle again (at most `secondiMassimi`).
  void Tap(double secondiMassimi = 1.0) {
    giocatore->Tap();
    Frames(2);
    for (int i = 0; i < static_cast<int>(secondiMassimi / kPasso) && giocatore->stato != StatoGiocatore::Idle; ++i)
      Frames(1);
  }

  ControllerLivello* controller = nullptr;
  EditorLivelli* editor = nullptr;
  Giocatore* giocatore = nullptr;
};

}  // namespace vc::test
