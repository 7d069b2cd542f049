// Achievements: the authored list, events completing several at once, each
// paid once and found by id, and unlocks made offline sent after sign-in.
#include "engine/GameServices.h"
#include "meta/MobileServicesManager.h"
#include "platform/services/LocalGameServices.h"
#include "services/StringaTradotta.h"
#include "tests/meta/MetaFixture.h"

#include <filesystem>
#include <set>

namespace vc::test {
namespace {

class AchievementManagerTest : public MetaFixture {
 protected:
  bool Completato(const std::string& id) { return AchievementManager::ProgressoDi(S(), id).completato; }
  int Completati() {
    int n = 0;
    for (const ProgressoAchievement& p : S().listaProgressoAchievement) n += p.completato;
    return n;
  }
};

TEST_F(AchievementManagerTest, TheAuthoredListHasThirtyNamedAchievementsInSixLanguages) {
  const auto& lista = AchievementManager::ListaAutorata();
  ASSERT_EQ(lista.size(), 30u);
  std::set<std::string> id;
  for (const auto& a : lista) {
    id.insert(a->idAchievement);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // id has this prefix.
    EXPECT_EQ(a->idAchievement.rfind("achievement_", 0), 0u) << a->idAchievement;
    for (const StringaTradotta* s : {&a->titolo, &a->descrizione}) {
      ASSERT_EQ(s->listaTraduzioni.size(), 6u) << a->idAchievement;
      std::set<SystemLanguage> lingue;
      for (const Traduzione& t : s->listaTraduzioni) {
        lingue.insert(t.lingua);
        EXPECT_FALSE(t.testo.empty()) << a->idAchievement;
      }
      // Six entries could still repeat a language; the set would then hold five.
      EXPECT_EQ(lingue.size(), 6u) << a->idAchievement;
    }
  }
  // The set drops repeats, so 30 here means that no two achievements share an id.
  EXPECT_EQ(id.size(), 30u);
  for (const char* nome : {"achievement_first_steps", "achievement_10000_meters", "achievement_race_sunday",
                           "achievement_race_master", "achievement_left_handed"})
    EXPECT_TRUE(id.count(nome)) << nome;
}

TEST_F(AchievementManagerTest, OneEventCompletesEveryAchievementItReachesOnce) {
  std::vector<std::string> toast;
  Achievements().onToast.AddPersistent([&](const std::string& t) { toast.push_back(t); });
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::PioloScalato, 100);
  EXPECT_TRUE(Completato("achievement_first_steps"));
  EXPECT_TRUE(Completato("achievement_100_steps"));
  EXPECT_FALSE(Completato("achievement_1000_steps"));
  EXPECT_EQ(S().diamanti, 2);
  EXPECT_EQ(toast.size(), 2u);
  // One cloud save for each of the two unlocks.
  EXPECT_EQ(controller.salvataggiCloud, 2);
  // A higher value later completes only what is new.
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::PioloScalato, 5000);
  // The repeat must pay nothing: 5000 adds only the 1000-step achievement, taking the diamonds
  // from 2 to 3.
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::PioloScalato, 5000);
  EXPECT_EQ(S().diamanti, 3);
  EXPECT_EQ(Completati(), 3);
}

TEST_F(AchievementManagerTest, ARaceAchievementNeedsItsWeekdayOrALaterOne) {
  // The event's value is the weekday, with Monday as 0, so these are races on Monday and Tuesday.
  for (int giorno : {0, 1}) controller.eventiAchievement.achievement.Invoke(EventoAchievement::GaraCompletata, giorno);
  EXPECT_TRUE(Completato("achievement_race_tuesday"));
  EXPECT_FALSE(Completato("achievement_race_wednesday"));  // threshold 2
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::GaraCompletata, 2);
  EXPECT_TRUE(Completato("achievement_race_wednesday"));
  EXPECT_FALSE(Completato("achievement_race_thursday"));
  // Three events, for days 0, 1 and 2, have unlocked three achievements between them.
  EXPECT_EQ(S().diamanti, 3);
}

TEST_F(AchievementManagerTest, ProgressIsFoundByIdWhateverTheStoredOrder) {
  // A save written with the list in another order, one entry completed.
  std::vector<ProgressoAchievement> lista(S().listaProgressoAchievement.rbegin(), S().listaProgressoAchievement.rend());
  // Sets the flag by hand, so no diamond is paid for this entry. A lookup by position in the
  // reversed list would read another achievement's flag and spoil the count below.
  for (ProgressoAchievement& p : lista) p.completato = p.idAchievement == "achievement_100_steps";
  S().listaProgressoAchievement = lista;
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::PioloScalato, 100);
  EXPECT_EQ(S().diamanti, 1);  // only first_steps was still to pay
  EXPECT_TRUE(Completato("achievement_first_steps"));
  // Normalising again adds nothing for ids already present.
  const size_t n = S().listaProgressoAchievement.size();
  S().Normalizza(30, AchievementManager::IdentificativiAchievement());
  EXPECT_EQ(S().listaProgressoAchievement.size(), n);
  // A save that lost an entry gets it back, not completed.
  S().listaProgressoAchievement.erase(S().listaProgressoAchievement.begin());
  S().Normalizza(30, AchievementManager::IdentificativiAchievement());
  EXPECT_EQ(S().listaProgressoAchievement.size(), n);
}

TEST_F(AchievementManagerTest, UnlocksMadeOfflineAreSentAfterSignIn) {
  // A writable array is needed because mkdtemp replaces the X characters in place with the name of
  // the folder it makes.
  char cartella[] = "/tmp/vc-meta-XXXXXX";
  ASSERT_NE(mkdtemp(cartella), nullptr);
  LocalGameServices::Options o;
  o.signInDelay = 0.05;
  o.latency = 0.0;
  o.folder = cartella;
  auto servizi = std::make_unique<LocalGameServices>(o);
  // The pointer is taken before ownership moves to GameServices, and is used only until the
  // service is replaced at the end of the test.
  LocalGameServices* locali = servizi.get();
  GameServices::Install(std::move(servizi));
  MobileServicesManager* msm = MobileServicesManager::Instance();

  controller.eventiAchievement.achievement.Invoke(EventoAchievement::Caduto, 50);  // offline
  ASSERT_TRUE(Completato("achievement_falling_expert"));
  EXPECT_EQ(msm->sblocchiInviati, 0);
  msm->InizializzaGameServices();
  // Twenty frames of 0.05 s make one second, ample for the sign-in delay of 0.05 s.
  for (int i = 0; i < 20; ++i) Engine::Frame(0.05f);
  ASSERT_TRUE(msm->isLoggedIn);
  // Reads the service's own record rather than the manager's counter, which shows that the unlock
  // arrived.
  EXPECT_TRUE(locali->Record()["achievements"]["achievement_falling_expert"].value("unlocked", false));
  // Online, an unlock goes straight out, and the local flag still pays once.
  controller.eventiAchievement.achievement.Invoke(EventoAchievement::Esploso, 30);
  for (int i = 0; i < 3; ++i) Engine::Frame(0.05f);
  EXPECT_TRUE(locali->Record()["achievements"]["achievement_explosion_specialist"].value("unlocked", false));
  // One diamond for each achievement; sending the offline unlock later did not pay it again.
  EXPECT_EQ(S().diamanti, 2);
  // The service goes before the folder it was given is deleted.
  GameServices::Install(nullptr);
  std::filesystem::remove_all(cartella);
}

}  // namespace
}  // namespace vc::test
