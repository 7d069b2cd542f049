// A tiny ladder for the hand and climber tests: rung objects with a box
// collider on the probe layer (wide enough for both hand columns) and the
// module of their kind, and a climber whose left hand is cloned from the
// right hand's template. The right hand starts at slot 1 (x = 20), the left on
// the ground (x = −5), as the play scene places them. No level controller.
#pragma once

#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "ladder/ModuloElettrico.h"
#include "ladder/ModuloGhiaccio.h"
#include "ladder/ModuloInvertito.h"
#include "ladder/ModuloMobile.h"
#include "ladder/ModuloRazzo.h"
#include "ladder/ModuloSalterino.h"
#include "ladder/ModuloSpezzato.h"
#include "ladder/ModuloSpinato.h"
#include "ladder/ModuloTeletrasporto.h"
#include "ladder/Piolo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace vc::test {

inline constexpr int kLayerPioli = 8;
inline constexpr double kFrame = 1.0 / 60.0;

// Adds the module of the record's kind, as the rung templates carry it.
inline void AggiungiModulo(GameObject* go, Piolo* p) {
  switch (p->dati.tipo) {
    case TipoPiolo::Elettrico: p->moduloElettrico = go->AddComponent<ModuloElettrico>(); break;
    case TipoPiolo::Spezzato: p->moduloSpezzato = go->AddComponent<ModuloSpezzato>(); break;
    case TipoPiolo::Mobile: p->moduloMobile = go->AddComponent<ModuloMobile>(); break;
    case TipoPiolo::Ghiacciato: p->moduloGhiacciato = go->AddComponent<ModuloGhiaccio>(); break;
    case TipoPiolo::Salterino: p->moduloSalterino = go->AddComponent<ModuloSalterino>(); break;
    case TipoPiolo::Razzo: p->moduloRazzo = go->AddComponent<ModuloRazzo>(); break;
    case TipoPiolo::Teletrasporto: p->moduloTeletrasporto = go->AddComponent<ModuloTeletrasporto>(); break;
    case TipoPiolo::Invertito: p->moduloInvertito = go->AddComponent<ModuloInvertito>(); break;
    case TipoPiolo::Spinato: p->moduloSpinato = go->AddComponent<ModuloSpinato>(); break;
    default: break;
  }
}

class ScalaDiProva {
 public:
  // Rungs on `slots` (Normale unless given in `speciali`), then the climber.
  explicit ScalaDiProva(const std::vector<int>& slots, std::map<int, DatiPiolo> speciali = {}) {
    for (int s : slots) AggiungiPiolo(s, speciali.count(s) ? speciali[s] : DatiPiolo(TipoPiolo::Normale));
    for (auto& [s, d] : speciali)
      if (!pioli.count(s)) AggiungiPiolo(s, d);
    CreaGiocatore();
  }

  Piolo* AggiungiPiolo(int slot, const DatiPiolo& dati) {
    GameObject* go = GameObject::Create("Piolo_" + std::to_string(slot));
    go->GetTransform()->SetPosition(Vector3(0, 10.0f * slot, 0));
    go->SetLayer(kLayerPioli);
    auto* box = go->AddComponent<BoxCollider>(Vector3(60, 2, 4), Vector3(7.5f, 0, 0));
    auto* p = go->AddComponent<Piolo>();
    p->collisore = box;
    p->dati = dati;
    AggiungiModulo(go, p);
    p->Inizializza(nullptr, dati);
    pioli[slot] = p;
    return p;
  }

  void CreaGiocatore() {
    modello = Templates::Register("ManoDiProva", [](Transform* parent) {
      GameObject* go = GameObject::Create("Mano", parent);
      auto* m = go->AddComponent<Mano>();
      m->layerMaskControlloAzioneFinita = LayerMask::Bit(kLayerPioli);
      return go;
    });
    GameObject* go = GameObject::Create("Giocatore");
    giocatore = go->AddComponent<Giocatore>();
    GameObject* destra = Instantiate(modello, go->GetTransform(), Vector3(20, 10, 0));
    giocatore->oggettoManoDestra = destra;
    giocatore->modelloMano = modello;
    giocatore->StartRoutine(giocatore->Inizializza());
    Frames(2);  // hands placed, dressed and gripping
  }

  Mano* Destra() const { return giocatore->manoDestra; }
  Mano* Sinistra() const { return giocatore->manoSinistra; }
  static float Y(const Mano* m) { return m->GetTransform()->Position().y; }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(kFrame);
  }
  static void Secondi(double s) { Frames(static_cast<int>(std::ceil(s / kFrame))); }

  std::map<int, Piolo*> pioli;
  const Template* modello = nullptr;
  Giocatore* giocatore = nullptr;
};

// Engine reset around each test, console quiet.
class ClimbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }
};

}  // namespace vc::test
