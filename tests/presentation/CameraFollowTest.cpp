// The play camera's follow law: snapping and interpolating after the hands,
// the combo's dolly zoom and lean, the tilt with the hands, the jump view,
// the frozen pivot of a dying climber and the combo shake.
#include "tests/presentation/CameraFixture.h"

#include "framework/Accessibilita.h"
#include "framework/Transizione.h"
#include "presentation/CopiaTelecamera.h"

namespace vc::test {
namespace {

class CameraFollowTest : public CameraFixture {};

TEST_F(CameraFollowTest, NothingMovesBeforeTheClimberPlacesItsHands) {
  Alza(30);
  Frames(5);
  EXPECT_FLOAT_EQ(RigY(), 0);
  controller->Inizializza();
  EXPECT_EQ(controller->offsetIniziale, Vector3(0, 35, 0));  // hands' centre (7.5, 35) − rig (7.5, 0)
  Alza(2);
  Frames(1);
  EXPECT_FLOAT_EQ(RigY(), 2);  // the rig keeps the offset it had
}

TEST_F(CameraFollowTest, SmallJumpsSnapAndLargeOnesInterpolate) {
  struct Caso {
    float salto;
    double dt;
    float frazione;  // of the jump covered after one frame
  };
  // At 400 fps the default speed of 100 gives a factor of 0.25; from 100 fps down it reaches 1.
  const Caso casi[] = {{3.9f, 1 / 400.0, 1}, {-3.9f, 1 / 400.0, 1}, {4, 1 / 400.0, 0.25f},
                       {-20, 1 / 400.0, 0.25f}, {20, 1 / 100.0, 1}, {20, 1 / 30.0, 1}};
  controller->Inizializza();
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "salto " << c.salto << " dt " << c.dt);
    const float prima = RigY();
    Alza(c.salto);
    Frames(1, c.dt);
    EXPECT_NEAR(RigY() - prima, c.salto * c.frazione, 1e-3f);
    Frames(200, 1 / 60.0);  // settle on the target before the next case
  }
}

TEST_F(CameraFollowTest, TheComboDrivesFocalLengthDollyAndLean) {
  struct Caso {
    int combo;
    float intensita;
  };
  const Caso casi[] = {{0, 0}, {10, 0.5f}, {20, 1}, {35, 1}, {-3, 0}};
  controller->Inizializza();
  const Vector3 iniziale = controller->posizioneLocaleIniziale;
  const Quaternion normale = controller->rotazioneVelocitaNormale->Rotation();
  const Quaternion massima = controller->rotazioneVelocitaMassima->Rotation();
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "combo " << c.combo);
    giocatore->combo = c.combo;
    Frames(1, 0.1);  // dt × 10 = 1: every smoothing lands on its target at once
    EXPECT_FLOAT_EQ(controller->velocitaNormalizzata, c.intensita);
    EXPECT_NEAR(telecamera->FocalLength(), kFocaleMin + (kFocaleMax - kFocaleMin) * c.intensita, 1e-3f);
    const Vector3 locale = telecamera->GetTransform()->LocalPosition();
    EXPECT_NEAR(locale.z - iniziale.z, 5 * c.intensita, 1e-4f);  // in along the view
    EXPECT_NEAR(locale.x, iniziale.x, 1e-5f);
    EXPECT_NEAR(locale.y, iniziale.y, 1e-5f);
    EXPECT_NEAR(Gradi(perno->Rotation(), glm::slerp(normale, massima, c.intensita)), 0, 0.05f);
  }
}

TEST_F(CameraFollowTest, SmoothingApproachesTheTargetsGradually) {
  controller->Inizializza();
  giocatore->combo = 20;
  Frames(1, 0.05);  // factor 0.5
  EXPECT_NEAR(telecamera->FocalLength(), 25, 1e-3f);
  EXPECT_NEAR(telecamera->GetTransform()->LocalPosition().z - controller->posizioneLocaleIniziale.z, 2.5f, 1e-4f);
  EXPECT_NEAR(Gradi(perno->Rotation(), controller->rotazioneVelocitaNormale->Rotation()), 5, 0.05f);
}

TEST_F(CameraFollowTest, InjectedIntensityIsNotOverwrittenByTheCombo) {
  controller->Inizializza();
  controller->iniettaVelocita = true;
  controller->velocitaNormalizzata = 0.5f;
  giocatore->combo = 40;
  Frames(1, 0.1);
  EXPECT_FLOAT_EQ(controller->velocitaNormalizzata, 0.5f);
  EXPECT_NEAR(telecamera->FocalLength(), 25, 1e-3f);
}

TEST_F(CameraFollowTest, TheRollTiltsWithTheHeightDifferenceBetweenTheHands) {
  struct Caso {
    float sinistraY, destraY;
    float inclinazione;  // of the maximum
  };
  const Caso casi[] = {{10, 10, 0}, {0, 10, 1}, {0, 25, 1}, {10, 0, -1}, {30, 0, -1}, {0, 5, 0.5f}};
  controller->Inizializza();
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "sinistra " << c.sinistraY << " destra " << c.destraY);
    sinistra->GetTransform()->SetPosition({-5, c.sinistraY, 0});
    destra->GetTransform()->SetPosition({20, c.destraY, 0});
    Frames(1);
    EXPECT_NEAR(Mathf::DeltaAngle(0, roll->LocalEulerAngles().y), 8 * c.inclinazione, 1e-3f);
  }
  controller->inclinazione = false;
  roll->SetLocalEulerAngles({5, 3, 2});
  Frames(1);
  EXPECT_NEAR(Gradi(roll->LocalRotation(), Quaternion(1, 0, 0, 0)), 0, 1e-3f);
}

TEST_F(CameraFollowTest, JumpingTurnsTowardsTheJumpViewByTheClimbersSpeed) {
  controller->Inizializza();
  const Quaternion normale = controller->rotazioneVelocitaNormale->Rotation();
  giocatore->stato = StatoGiocatore::Saltando;
  giocatore->velocita = 0;
  Frames(3, 0.05);
  EXPECT_NEAR(Gradi(perno->Rotation(), normale), 0, 0.05f);  // no speed, no jump view

  giocatore->velocita = giocatore->velocitaMassima * 2;  // beyond full speed counts as full
  Frames(1, 0.05);
  // Half-way to the jump view (−20° → −5°), then half-way back to the normal view (10° → 2.5°).
  EXPECT_NEAR(Gradi(perno->Rotation(), normale), 7.5f, 0.05f);
  giocatore->stato = StatoGiocatore::Idle;
  Frames(1, 0.1);
  EXPECT_NEAR(Gradi(perno->Rotation(), normale), 0, 0.05f);
}

TEST_F(CameraFollowTest, TheDeathTurnIsThePivotsOnlyMotionWhileDying) {
  controller->Inizializza();
  giocatore->stato = StatoGiocatore::Morendo;
  giocatore->combo = 20;  // would lean the pivot if the law ran
  const Quaternion prima = perno->Rotation();
  Frames(3, 0.1);
  EXPECT_NEAR(Gradi(perno->Rotation(), prima), 0, 1e-3f);

  controller->tempoMorte = 0.5f;
  controller->Muori();
  Frames(12, 0.1);
  EXPECT_NEAR(Gradi(perno->Rotation(), controller->rotazioneMorte->Rotation()), 0, 0.05f);
  Alza(3);
  Frames(1);
  EXPECT_NEAR(Gradi(perno->Rotation(), controller->rotazioneMorte->Rotation()), 0, 0.05f);
  EXPECT_FLOAT_EQ(RigY(), 3);  // following goes on

  giocatore->combo = 0;
  controller->tempoRinascita = 0.5f;
  controller->Rinasci();
  Frames(12, 0.1);
  EXPECT_NEAR(Gradi(perno->Rotation(), controller->rotazioneIniziale), 0, 0.05f);
}

TEST_F(CameraFollowTest, TheComboShakeGrowsLinearlyWithoutLimit) {
  const std::pair<int, float> casi[] = {{0, 0}, {50, 0.1f}, {100, 0.2f}, {200, 0.4f}};
  controller->Inizializza();
  for (auto [combo, intensita] : casi) {
    giocatore->combo = combo;
    Frames(1);
    EXPECT_FLOAT_EQ(controller->shakerCombo->intensitaCostante, intensita) << "combo " << combo;
  }
}

// Reduced motion at a high combo, through an impact, an explosion and a
// teleport: no dolly zoom (resting lens and distance), no offset from either
// shaker, no full-screen flash. The lean still follows the combo.
TEST_F(CameraFollowTest, ReducedMotionKeepsTheViewStillAndUnflashed) {
  Accessibilita::movimentoRidotto = true;
  GameObject* flash = GameObject::Create("FaderTeletrasporto");
  flash->SetActive(false);
  controller->faderTeletrasporto = flash->AddComponent<Transizione>();
  controller->Inizializza();
  const Vector3 iniziale = controller->posizioneLocaleIniziale;
  giocatore->combo = 60;
  controller->Shake();
  controller->shaker->OneShot(1, 1);
  controller->EntraTeletrasporto();
  for (int i = 0; i < 20; ++i) {
    Frames(1, 0.1);
    EXPECT_NEAR(telecamera->FocalLength(), kFocaleMin, 1e-4f);
    EXPECT_EQ(telecamera->GetTransform()->LocalPosition(), iniziale);
    EXPECT_EQ(controller->shaker->GetTransform()->LocalPosition(), Vector3(0));
    EXPECT_EQ(controller->shakerCombo->GetTransform()->LocalPosition(), Vector3(0));
  }
  EXPECT_FALSE(flash->ActiveSelf());
  EXPECT_NEAR(Gradi(perno->Rotation(), controller->rotazioneVelocitaMassima->Rotation()), 0, 0.05f);
  Accessibilita::Reimposta();
}

TEST_F(CameraFollowTest, ASecondCameraCopiesTheFieldOfView) {
  GameObject* sopra = GameObject::Create("CameraSopra");
  auto* seconda = sopra->AddComponent<Camera>();
  seconda->SetFieldOfView(90);
  auto* copia = sopra->AddComponent<CopiaTelecamera>();
  copia->cameraDaCopiare = telecamera;
  EXPECT_EQ(copia->myCamera, seconda);  // its own camera by default
  controller->Inizializza();
  giocatore->combo = 20;
  Frames(2, 0.1);
  EXPECT_NEAR(seconda->FieldOfView(), telecamera->FieldOfView(), 1e-4f);
  EXPECT_LT(seconda->FieldOfView(), 60);  // the zoomed-in view, not the old 90°
}

}  // namespace
}  // namespace vc::test
