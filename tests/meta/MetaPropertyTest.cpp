// Random sequences of the meta-game's actions — shop presses in any order,
// advert answers late or twice, daily results and collections across days,
// achievement events, saves and restarts in between — never make diamonds
// negative, never lose an owned skin, and keep the save's totals equal to what
// the events paid and spent.
#include "engine/Adverts.h"
#include "meta/AdManager.h"
#include "meta/NegozioMani.h"
#include "tests/meta/MetaFixture.h"

#include <random>

namespace vc::test {
namespace {

class AdvertsCasuali : public Adverts {
 public:
  std::vector<Done> inAttesa;
  bool pronto = true;
  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return true; }
  bool IsReady(const std::string&) const override { return pronto; }
  void Show(const std::string&, Done done) override { inAttesa.push_back(std::move(done)); }
};

class MetaPropertyTest : public MetaFixture {};

TEST_F(MetaPropertyTest, TenThousandSequencesKeepDiamondsSkinsAndTotals) {
  auto servizio = std::make_unique<AdvertsCasuali>();
  AdvertsCasuali* ads = servizio.get();
  Adverts::Install(std::move(servizio));
  std::mt19937 caso(2027);
  auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };

  for (int sequenza = 0; sequenza < 10000; ++sequenza) {
    // A fresh player with a few diamonds and a few hands, on a fresh day.
    controller.salvataggio = SalvataggioVerticora();
    controller.salvataggio.Normalizza(30, AchievementManager::IdentificativiAchievement());
    controller.salvataggio.diamanti = tra(0, 2);
    controller.Salva(false);
    Orologio::Imposta(DataCalendario{2027, 1, 1});
    Riavvia();
    AdManager* ad = GameObject::Create("AdManager")->AddComponent<AdManager>();
    ads->inAttesa.clear();
    auto negozio = std::make_unique<NegozioMani>();
    std::vector<uint64_t> prenotazioni;

    const int diamantiIniziali = S().diamanti;
    int pagati = 0, ritirati = 0, giorno = 1;
    std::vector<ManoSbloccata> possedute = S().listaManiSbloccate;

    for (int passo = 0, n = tra(5, 40); passo < n; ++passo) {
      switch (tra(0, 12)) {
        case 0:
        case 1: {  // buy, maybe twice in a row
          const int prima = S().diamanti;
          if (negozio->Compra()) pagati += 1;
          if (tra(0, 1) && negozio->Compra()) pagati += 1;
          ASSERT_LE(prima - S().diamanti, 1) << "one press, one diamond at most";
          break;
        }
        case 2: {  // the wheel stops on some hand
          const auto ruota = RuotaMani::Costruisci(S(), 10, 3);
          if (!ruota.empty()) negozio->Premia(ruota[static_cast<size_t>(tra(0, 9))]);
          break;
        }
        case 3:  // the result's buttons, pressed in any order
          if (tra(0, 1)) negozio->Equipaggia();
          else negozio->NonEquipaggiare();
          if (tra(0, 1)) negozio->RifiutaGiroGratuito();
          break;
        case 4: {  // ask for the free spin's advert
          const uint64_t p = negozio->PrenotaGiroGratuito();
          Ref<AdManager> vivo(ad);
          NegozioMani* n = negozio.get();
          ads->pronto = tra(0, 3) != 0;
          ad->ShowRewardedAd([n, p] { n->ConcediGiroGratuito(p); }, [] {});
          prenotazioni.push_back(p);
          break;
        }
        case 5:  // an advert answers, maybe long after, maybe again
          if (!ads->inAttesa.empty()) {
            const size_t i = static_cast<size_t>(tra(0, static_cast<int>(ads->inAttesa.size()) - 1));
            const AdResult esito = static_cast<AdResult>(tra(0, 2));
            ads->inAttesa[i]("rewardedVideo", esito, "");
          }
          break;
        case 6: {  // play results
          const int evento = tra(0, 2);
          controller.eventiAchievement.dailyReward.Invoke(static_cast<EventoDailyReward>(evento), tra(0, 320));
          if (evento == 2) Daily().CompletaDailyReward(EventoDailyReward::CorsaCompletata);
          break;
        }
        case 7:  // a daily button pressed (perhaps twice)
          for (int volte = tra(1, 2); volte > 0; --volte)
            ritirati += Daily().RitiraDiamanteDailyReward(static_cast<Modalita>(tra(0, 2)));
          break;
        case 8:  // achievement counters
          controller.eventiAchievement.achievement.Invoke(static_cast<EventoAchievement>(tra(0, 14)), tra(0, 12000));
          break;
        case 9:  // the clock: a later day, or set back
          giorno = std::clamp(giorno + tra(-2, 2), 1, 28);
          Orologio::Imposta(DataCalendario{2027, 2, giorno});
          Daily().AggiornaDailyReward();
          break;
        case 10:  // equip from the collection, owned or not
          NegozioMani::EquipaggiaSkin(static_cast<Skin>(tra(0, 17)), static_cast<TipoMano>(tra(0, 1)), tra(0, 1));
          break;
        case 11:
          controller.Salva(tra(0, 1));
          break;
        case 12: {  // the app restarts: what was saved is what comes back
          const std::string prima = controller.testoSalvato;
          Riavvia();
          ad = GameObject::Create("AdManager")->AddComponent<AdManager>();
          negozio = std::make_unique<NegozioMani>();
          ads->inAttesa.clear();
          break;
        }
      }
      ASSERT_GE(S().diamanti, 0) << "sequence " << sequenza;
      for (size_t i = 0; i < possedute.size(); ++i) {
        ASSERT_TRUE(!possedute[i].destra || S().listaManiSbloccate[i].destra) << "skin " << i << " lost";
        ASSERT_TRUE(!possedute[i].sinistra || S().listaManiSbloccate[i].sinistra) << "skin " << i << " lost";
      }
      possedute = S().listaManiSbloccate;
      int achievement = 0;
      for (const ProgressoAchievement& p : S().listaProgressoAchievement) achievement += p.completato;
      // Every diamond change is saved as it happens, so the counts hold in memory and on disk alike.
      ASSERT_EQ(S().diamanti, diamantiIniziali + ritirati + achievement - pagati) << "sequence " << sequenza;
      ASSERT_LE(S().tentativiFallitiAcquistoMani, S().tentativiTotaliAcquistoMani);
      ASSERT_EQ(S().ContaManiPossedute(), 2 + S().tentativiTotaliAcquistoMani - S().tentativiFallitiAcquistoMani);
      ASSERT_TRUE(S().IsManoPosseduta(S().manoDestraEquipaggiata, TipoMano::Destra));
      ASSERT_TRUE(S().IsManoPosseduta(S().manoSinistraEquipaggiata, TipoMano::Sinistra));
    }
    // What the last save holds equals what memory holds.
    const SalvataggioVerticora inMemoria = S();
    controller.Riavvia();
    ASSERT_EQ(S().diamanti, inMemoria.diamanti) << "sequence " << sequenza;
    ASSERT_EQ(S().tentativiTotaliAcquistoMani, inMemoria.tentativiTotaliAcquistoMani);
  }
  Adverts::Install(nullptr);
}

}  // namespace
}  // namespace vc::test
