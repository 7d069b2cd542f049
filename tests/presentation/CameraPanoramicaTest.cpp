// The opening pan of a boss level, the teleport effect and the impact shake.
#include "tests/presentation/CameraFixture.h"

#include "framework/Transizione.h"
#include "render/ParticleSystem.h"

#include <vector>

namespace vc::test {
namespace {

class CameraPanoramicaTest : public CameraFixture {};

TEST_F(CameraPanoramicaTest, StartsHighWaitsThenDescendsToTheClimber) {
  controller->Inizializza();
  rig->GetTransform()->SetPosition({7.5f, 0, 3});
  std::vector<std::string> eventi;
  controller->Panoramica(520, 1.0f, nullptr, 0.5f, [&] { eventi.push_back("fine"); });
  EXPECT_TRUE(controller->isInPanoramica);
  EXPECT_EQ(rig->GetTransform()->Position(), Vector3(7.5f, 520, 3));  // only Y moves to the start
  Frames(4, 0.1);
  EXPECT_FLOAT_EQ(RigY(), 520);  // still in the delay
  Frames(7, 0.1);
  EXPECT_GT(RigY(), 0);
  EXPECT_LT(RigY(), 520);
  EXPECT_TRUE(eventi.empty());
  Frames(6, 0.1);
  EXPECT_EQ(eventi, std::vector<std::string>{"fine"});
  EXPECT_FALSE(controller->isInPanoramica);
  EXPECT_NEAR(RigY(), 0, 1e-3f);
  Alza(2);
  Frames(1);
  EXPECT_FLOAT_EQ(RigY(), 2);  // following again
}

TEST_F(CameraPanoramicaTest, ASecondPanWhileOneRunsIsIgnoredWithItsCallback) {
  controller->Inizializza();
  int prima = 0, seconda = 0;
  controller->Panoramica(520, 0.5f, nullptr, 0, [&] { ++prima; });
  Frames(2, 0.1);
  const float y = RigY();
  controller->Panoramica(300, 0.2f, nullptr, 0, [&] { ++seconda; });
  EXPECT_FLOAT_EQ(RigY(), y);  // not moved to the second start
  Frames(20, 0.1);
  EXPECT_EQ(prima, 1);
  EXPECT_EQ(seconda, 0);
  EXPECT_NEAR(RigY(), 0, 1e-3f);
}

TEST_F(CameraPanoramicaTest, TheFollowLawStaysOffDuringThePan) {
  controller->Inizializza();
  controller->Panoramica(520, 1.0f, nullptr, 1.0f);
  Frames(5, 0.1);
  EXPECT_FLOAT_EQ(RigY(), 520);  // the hands are 515 units below: no follow pulls the rig
}

TEST_F(CameraPanoramicaTest, APanStartedBeforeTheCameraIsInitialisedKeepsTheOffsetOfTheRigBeforeTheLift) {
  // The rig rests 5 units below the hands' centre. Whether the climber initialises the camera in the
  // middle of the pan or not at all, the offset is the resting one, not one taken from the lifted rig.
  for (const bool climberMidPan : {true, false}) {
    SCOPED_TRACE(climberMidPan ? "initialised mid-pan" : "never initialised by the climber");
    controller->inizializzata = false;
    rig->GetTransform()->SetPosition({7.5f, 0, 0});
    sinistra->GetTransform()->SetPosition({-5, 0, 0});
    destra->GetTransform()->SetPosition({20, 10, 0});
    bool finita = false;
    controller->Panoramica(520, 0.5f, nullptr, 0.2f, [&] { finita = true; });
    Frames(1, 0.1);
    if (climberMidPan) controller->Inizializza();
    Frames(9, 0.1);
    ASSERT_TRUE(finita);
    EXPECT_TRUE(controller->inizializzata);
    EXPECT_EQ(controller->offsetIniziale, Vector3(0, 5, 0));
    EXPECT_NEAR(RigY(), 0, 1e-3f);  // the pan came down to the climber
    Alza(2);
    Frames(1);
    EXPECT_NEAR(RigY(), 2, 1e-3f);
  }
}

TEST_F(CameraPanoramicaTest, TeleportPlaysAndStopsTheBlackHoleAndFlashesTheScreen) {
  GameObject* go = GameObject::Create("BucoNero", rig->GetTransform());
  auto* particelle = go->AddComponent<ParticleSystem>();
  particelle->Main().playOnAwake = false;
  controller->particelleBucoNero = particelle;
  GameObject* fader = GameObject::Create("FaderTeletrasporto");
  fader->SetActive(false);
  controller->faderTeletrasporto = fader->AddComponent<Transizione>();
  controller->faderTeletrasporto->animazioneEntrata.OPACITA = true;
  controller->faderTeletrasporto->animazioneEntrata.opacita.parametri = ParametriAnimazione(0, 0.3f);
  controller->EntraTeletrasporto();
  EXPECT_TRUE(particelle->IsPlaying());
  EXPECT_TRUE(fader->ActiveSelf());
  EXPECT_TRUE(controller->faderTeletrasporto->isAppearing);
  controller->EsciTeletrasporto();
  EXPECT_FALSE(particelle->IsEmitting());
}

TEST_F(CameraPanoramicaTest, AnImpactShakeIsAShortOneShotOnTheImpactShakerOnly) {
  controller->Inizializza();
  Transform* nodo = controller->shaker->GetTransform();
  const Vector3 riposo = nodo->LocalPosition();
  controller->Shake();
  Frames(1, 0.01);
  EXPECT_GT(controller->shaker->intensita, 0.3f);
  EXPECT_LE(controller->shaker->intensita, 0.5f + 1e-4f);
  EXPECT_FLOAT_EQ(controller->shakerCombo->intensita, 0);  // the combo shaker is not hit
  Frames(3, 0.01);
  EXPECT_GT(glm::length(nodo->LocalPosition() - riposo), 0);
  Frames(20, 0.01);  // 0.15 s is long over
  EXPECT_FLOAT_EQ(controller->shaker->intensita, 0);
}

TEST_F(CameraPanoramicaTest, ImpactShakeAndMissingPartsAreHarmless) {
  controller->shaker = nullptr;
  controller->telecamera = nullptr;
  controller->pernoTelecamera = nullptr;
  controller->roll = nullptr;
  controller->Shake();
  controller->Muori();
  controller->Rinasci();
  controller->EntraTeletrasporto();
  controller->Inizializza();
  Alza(10);
  Frames(2);
  EXPECT_FLOAT_EQ(RigY(), 10);
}

}  // namespace
}  // namespace vc::test
