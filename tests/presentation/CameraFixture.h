// A play camera rig as the play scene lays it out (root → pivot → roll →
// shaker → combo shaker → camera), with reference orientations 10° apart and a
// climber whose two hands are plain objects the test places. The climber's
// own per-frame step is off, so the test sets its combo, state and speed.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Shaker.h"
#include "ladder/Giocatore.h"
#include "ladder/Mano.h"
#include "presentation/ControllerCamera.h"
#include "render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vc::test {

// Degrees between two orientations.
inline float Gradi(const Quaternion& a, const Quaternion& b) {
  // Both q and −q stand for the same orientation, so the sign of the dot product is dropped. The
  // clamp stops rounding above 1 from making acos return NaN. The dot product is the cosine of
  // half the angle, hence the doubling: 10° apart gives cos 5° ≈ 0.996 and comes back as 10.
  const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

// Builds the rig afresh for each test but leaves Inizializza to the test, because some cases check
// what happens before it.
class CameraFixture : public ::testing::Test {
 protected:
  static constexpr float kFocaleMin = 20, kFocaleMax = 30;

  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Time::SetTimeScale(1);

    GameObject* oggettoGiocatore = GameObject::Create("Giocatore");
    giocatore = oggettoGiocatore->AddComponent<Giocatore>();
    giocatore->SetEnabled(false);
    // The hands' centre is (7.5, 5), straight above the rig at (7.5, 0), so the resting offset is
    // purely vertical: (0, 5, 0). The right hand starts 10 higher, which already gives the full
    // tilt of 8°.
    sinistra = Mano_("Sinistra", {-5, 0, 0});
    destra = Mano_("Destra", {20, 10, 0});
    giocatore->manoSinistra = sinistra;
    giocatore->manoDestra = destra;

    // Built inactive, so the controller's creation step sees its references.
    rig = GameObject::Create("Rig");
    rig->SetActive(false);
    rig->GetTransform()->SetPosition({7.5f, 0, 0});
    // Starts at the same 10° as the normal view, so a zero combo leaves the pivot where it is.
    perno = Nodo("Perno", rig->GetTransform(), {0, 0, 0}, {10, 0, 0});
    roll = Nodo("Roll", perno, {0, 0, 0}, {0, 0, 0});
    Transform* nodoShaker = Nodo("Shaker", roll, {0, 0, 0}, {0, 0, 0});
    Transform* nodoCombo = Nodo("ShakerCombo", nodoShaker, {0, 0, 0}, {0, 0, 0});
    Transform* occhio = Nodo("Camera", nodoCombo, {0, 0, -60}, {0, 0, 0});
    telecamera = occhio->GetGameObject()->AddComponent<Camera>();
    telecamera->SetUsePhysicalProperties(true);
    telecamera->SetFocalLength(kFocaleMin);

    controller = rig->AddComponent<ControllerCamera>();
    controller->giocatore = giocatore;
    controller->telecamera = telecamera;
    controller->pernoTelecamera = perno;
    controller->roll = roll;
    controller->lunghezzaFocaleVelocitaMinima = kFocaleMin;
    controller->lunghezzaFocaleVelocitaMassima = kFocaleMax;
    // The reference views hang from the rig and not from the pivot; as children of the pivot they
    // would turn with it and the target would run away from it.
    controller->rotazioneVelocitaNormale = Nodo("Normale", rig->GetTransform(), {}, {10, 0, 0});
    controller->rotazioneVelocitaMassima = Nodo("Massima", rig->GetTransform(), {}, {20, 0, 0});
    controller->rotazioneSalto = Nodo("Salto", rig->GetTransform(), {}, {-20, 0, 0});
    controller->rotazioneMorte = Nodo("Morte", rig->GetTransform(), {}, {70, 0, 0});
    controller->inclinazioneMassima = 8;
    controller->shaker = nodoShaker->GetGameObject()->AddComponent<Shaker>();
    controller->shakerCombo = nodoCombo->GetGameObject()->AddComponent<Shaker>();
    controller->shakerCombo->usaCostante = true;
    // Any new reference the controller needs at creation must be assigned above this line.
    rig->SetActive(true);
  }
  void TearDown() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(true);
  }

  Mano* Mano_(const char* nome, Vector3 posizione) {
    GameObject* go = GameObject::Create(nome);
    go->GetTransform()->SetPosition(posizione);
    return go->AddComponent<Mano>();
  }
  // Position and angles are relative to the parent.
  static Transform* Nodo(const char* nome, Transform* padre, Vector3 posizione, Vector3 angoli) {
    GameObject* go = GameObject::Create(nome, padre);
    go->GetTransform()->SetLocalPosition(posizione);
    go->GetTransform()->SetLocalEulerAngles(angoli);
    return go->GetTransform();
  }
  // Moves both hands by the same amount.
  void Alza(float dy) {
    // Equal shifts raise the hands' centre by dy and leave the tilt unchanged.
    for (Mano* m : {sinistra, destra}) m->GetTransform()->Translate({0, dy, 0});
  }
  static void Frames(int n, double dt = 1.0 / 60.0) {
    // The camera's smoothing factor is dt × 10, so a default frame covers a sixth of the way and
    // dt = 0.1 arrives at once.
    for (int i = 0; i < n; ++i) Engine::Frame(dt);
  }
  float RigY() const { return rig->GetTransform()->Position().y; }

  GameObject* rig = nullptr;
  ControllerCamera* controller = nullptr;
  Transform* perno = nullptr;
  Transform* roll = nullptr;
  Camera* telecamera = nullptr;
  Giocatore* giocatore = nullptr;
  Mano* sinistra = nullptr;
  Mano* destra = nullptr;
};

}  // namespace vc::test
