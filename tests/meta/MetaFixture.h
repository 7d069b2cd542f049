// A stand-in game controller for the meta-game's rules: the save record in
// memory, each save kept as the JSON text it would write (local and cloud
// saves counted apart), and a "restart" that reads the last saved text back,
// as the next run of the app would. The play events reach the managers as the
// real controller wires them. The clock is set per test.
#pragma once

#include "core/IControllerGioco.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "meta/AchievementManager.h"
#include "meta/DailyRewardManager.h"
#include "meta/Orologio.h"

#include <gtest/gtest.h>

#include <string>

namespace vc::test {

class ControllerFinto : public IControllerGioco {
 public:
  SalvataggioVerticora salvataggio;
  std::string testoSalvato;  // the last save's text
  int salvataggiLocali = 0;
  int salvataggiCloud = 0;
  AchievementManager* achievementManager = nullptr;
  DailyRewardManager* dailyRewardManager = nullptr;

  ControllerFinto() {
    eventiAchievement.achievement.AddPersistent([this](EventoAchievement e, int v) {
      if (achievementManager) achievementManager->ControllaAchievement(e, v);
    });
    eventiAchievement.dailyReward.AddPersistent([this](EventoDailyReward e, int v) {
      if (dailyRewardManager) dailyRewardManager->ControllaDailyReward(e, v);
    });
  }

  SalvataggioVerticora& Salvataggio() override { return salvataggio; }
  Modalita PrendiModalita() const override { return Modalita::Story; }
  std::shared_ptr<Livello> PrendiLivelloDaCaricare() const override { return nullptr; }
  bool IsResetting() const override { return false; }
  void SetResetting(bool) override {}
  void Salva(bool cloud = true) override {
    salvataggio.isVergine = false;
    testoSalvato = DumpJson(Json(salvataggio), false);
    ++(cloud ? salvataggiCloud : salvataggiLocali);
  }
  // The next run of the app: the record as last saved.
  void Riavvia() {
    auto j = ParseJson(testoSalvato, "test");
    ASSERT_TRUE(j.has_value());
    salvataggio = j->get<SalvataggioVerticora>();
  }
  int GetNumeroLivello(const Livello*, bool) const override { return 0; }
  void AggiungiTempoDiGioco(float, Modalita) override {}
  void AumentaMortiProgressoLivello(const Livello*) override {}
  void SalvaProgressoLivello(const Livello*, int) override {}
  RisultatoArcade NuovoPunteggioArcade(int) const override { return RisultatoArcade::Normal; }
  void SubmitRecordArcadeOnline() override {}
  void SubmitRecordStoryOnline() override {}
  void SubmitRecordRaceOnline(int) override {}
  void CambiaScena(TipoMenu) override {}
  void CaricaLivello(const std::string&, Modalita) override {}

  static inline ControllerFinto* attivo = nullptr;
};

class MetaFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    Random::Seed(7);
    ControllerFinto::attivo = &controller;
    IControllerGioco::ImpostaFornitore([]() -> IControllerGioco* { return ControllerFinto::attivo; });
    Orologio::Imposta(DataCalendario{2027, 1, 2});
    controller.salvataggio.Normalizza(30, AchievementManager::IdentificativiAchievement());
    CreaManager();
  }
  void TearDown() override {
    Orologio::Imposta(std::nullopt);
    IControllerGioco::ImpostaFornitore(nullptr);
    ControllerFinto::attivo = nullptr;
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
  // The managers of a fresh run of the app (after a restart).
  void CreaManager() {
    GameObject* go = GameObject::Create("Meta");
    controller.achievementManager = go->AddComponent<AchievementManager>();
    controller.dailyRewardManager = go->AddComponent<DailyRewardManager>();
  }
  void Riavvia() {
    controller.Riavvia();
    Engine::ResetForTests();
    CreaManager();
    controller.dailyRewardManager->AggiornaDailyReward();
  }
  SalvataggioVerticora& S() { return controller.salvataggio; }
  DailyRewardManager& Daily() { return *controller.dailyRewardManager; }
  AchievementManager& Achievements() { return *controller.achievementManager; }

  ControllerFinto controller;
};

}  // namespace vc::test
