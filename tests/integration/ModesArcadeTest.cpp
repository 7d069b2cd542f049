// The Arcade run in the "Gioco" scene: the first two blocks, chaining with at
// most three blocks standing, the description switch on the first frame, the
// environment cycle with exclusions, the time scale by height, the end of the
// run and the continue.
#include "core/DescrizioneBlocco.h"
#include "ladder/Piolo.h"
#include "play/RisultatiArcade.h"
#include "render/TextMesh.h"
#include "tests/integration/ModesFixture.h"

#include <algorithm>
#include <set>

namespace vc::test {
namespace {

using ModesArcadeTest = ModesTest;

// The shipped environments, scenery and all, with arcade rung mixes of plain rungs only.
void AmbientazioniVerePiane() {
  for (int i = 0; i < numeroAmbientazioni; ++i) {
    auto asset = CaricaAssetAmbientazioneDaRisorse(static_cast<Ambientazione>(i));
    ASSERT_NE(asset, nullptr) << i;
    for (DescrizioneBlocco* d : {&asset->pezziArcadeDifficoltaMinima, &asset->pezziArcadeDifficoltaMassima}) {
      const int lunghezza = d->lunghezzaDesiderata;
      *d = DescrizioneBlocco();
      d->lunghezzaDesiderata = lunghezza;
      d->CalcolaNumeroPioli();
    }
    Resources::Register<AssetAmbientazione>(AssetAmbientazione::PercorsoRisorsa(asset->ambientazione), asset);
  }
}

int OggettiSotto(Transform* t) {
  int n = 1;
  for (Transform* figlio : t->Children()) n += OggettiSotto(figlio);
  return n;
}

CheckPointArcade* Checkpoint(ControllerLivello* c) {
  GameObject* go = c->checkPointArcade.Get();
  return go ? go->GetComponent<CheckPointArcade>() : nullptr;
}

TEST_F(ModesArcadeTest, TheRunStartsOnTwoBlocksWithTheBalloonAtOneHundredMetres) {
  AmbientazioniPiane();
  Costruisci(Modalita::Arcade);
  EXPECT_EQ(controller->bloccoCorrente, BloccoLivello(0, 100));
  EXPECT_EQ(controller->prossimoCheckpoint, 100);
  EXPECT_EQ(controller->bloccoSuccessivo, BloccoLivello(100, 200));
  EXPECT_FALSE(controller->hasBloccoPrecedente);
  std::vector<int> slot = SlotVivi();
  ASSERT_EQ(slot.size(), 200u);
  EXPECT_EQ(*std::min_element(slot.begin(), slot.end()), 1);
  EXPECT_EQ(*std::max_element(slot.begin(), slot.end()), 200);
  EXPECT_FALSE(editor->traguardo->ActiveInHierarchy());  // no finish line in an endless climb
  CheckPointArcade* cp = Checkpoint(controller);
  ASSERT_NE(cp, nullptr);
  EXPECT_TRUE(cp->GetGameObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(cp->GetTransform()->Position().y, 1000.0f);
  EXPECT_EQ(cp->scrittaMetriPercorsi->GetText(), "100 m");
}

TEST_F(ModesArcadeTest, OnlyTheArcadeShowsTheBalloon) {
  Costruisci(Modalita::Story, Piana(10));
  EXPECT_FALSE(controller->checkPointArcade.Get()->ActiveInHierarchy());
}

TEST_F(ModesArcadeTest, TheFirstFrameSwitchesToTheNextEnvironmentsBlendAndTheFirstBlocksKeepTheStartingMix) {
  // Real environment data: the run starts in Cielo; by the first frame the mark (1.5 blocks
  // below the first balloon, so below the ground) has been passed.
  Costruisci(Modalita::Arcade);
  ASSERT_EQ(controller->ambientazione, controller->ambientazionePartenzaArcade);
  const Ambientazione prossima = controller->ProssimaAmbientazioneArcade(controller->ambientazione);
  auto asset = editor->PrendiAssetAmbientazione(prossima);
  ASSERT_NE(asset, nullptr);
  // The blend is the difficulty at the mark's height (every player's the same), not at the climber's.
  const CheckPointArcade* cp = Checkpoint(controller);
  const float segno = cp->posizioneCambioDescrizioneBlocco - cp->distanzaCheckPoint * 10.0f;
  ASSERT_LT(segno, 0.0f);
  ASSERT_GT(controller->difficoltaAttualeArcade, 0.0f);  // the climber's hands stand above the ground
  DescrizioneBlocco attesa(asset->pezziArcadeDifficoltaMinima, asset->pezziArcadeDifficoltaMassima, 0.0f);
  attesa.lunghezzaDesiderata = 100;
  attesa.CalcolaNumeroPioli();
  EXPECT_EQ(Json(editor->bloccoDaGenerare), Json(attesa));
  EXPECT_GT(Checkpoint(controller)->posizioneCambioDescrizioneBlocco, 0.0f);

  // Every special rung of the first two blocks is of a kind the starting environment's easy mix holds.
  auto partenza = editor->PrendiAssetAmbientazione(controller->ambientazionePartenzaArcade);
  DescrizioneBlocco facile(partenza->pezziArcadeDifficoltaMinima, partenza->pezziArcadeDifficoltaMassima, 0.0f);
  for (Transform* t : editor->containerPioli->Children()) {
    const TipoPiolo tipo = t->GetGameObject()->GetComponent<Piolo>()->dati.tipo;
    if (tipo == TipoPiolo::Normale || tipo == TipoPiolo::Nessuno) continue;
    EXPECT_GT(facile.NumeroPioli(tipo), 0) << NomeTipoPiolo(tipo) << " at " << t->Position().y;
  }
}

TEST_F(ModesArcadeTest, BlocksChainOnForwardProgressOnlyAndNeverMoreThanThreeStand) {
  AmbientazioniPiane();
  Costruisci(Modalita::Arcade);
  int catene = 0, prossimoVisto = controller->prossimoCheckpoint;
  dopoOgniFrame = [&] {
    if (controller->prossimoCheckpoint != prossimoVisto) {
      ++catene;
      prossimoVisto = controller->prossimoCheckpoint;
      // Behind, being climbed, next: the rungs stand over those three blocks (and the top rung
      // of the block removed before them: a block is removed from its start slot, which is the
      // slot below its first rung, up to the one below its last).
      std::vector<int> slot = SlotVivi();
      const int basso = controller->bloccoPrecedente.indiceIniziale, alto = controller->bloccoSuccessivo.indiceFinale;
      EXPECT_LE(static_cast<int>(slot.size()), alto - basso + 1) << "after chain " << catene;
      for (int s : slot) ASSERT_TRUE(s >= basso && s <= alto) << s;
    }
    EXPECT_LE(controller->metriPercorsi, controller->prossimoCheckpoint + 2);
  };
  SaliFino(3050.0f);  // past rung 300: three chains
  EXPECT_EQ(catene, 3);
  EXPECT_EQ(controller->bloccoPrecedente, BloccoLivello(200, 300));
  EXPECT_EQ(controller->bloccoCorrente, BloccoLivello(300, 400));
  EXPECT_EQ(controller->bloccoSuccessivo, BloccoLivello(400, 500));

  // A fall drops the hands below the block being climbed: the metres stay, nothing is rebuilt or chained.
  const std::vector<int> prima = SlotVivi();
  const int metri = controller->metriPercorsi;
  giocatore->Muori(TipoMorte::Caduta);
  Secondi(4.0);
  ASSERT_TRUE(giocatore->isMorto);
  EXPECT_LT(Destra(), 3000.0f);  // below the start of the block being climbed
  EXPECT_EQ(controller->metriPercorsi, metri);
  EXPECT_EQ(catene, 3);
  EXPECT_EQ(SlotVivi(), prima);
}

TEST_F(ModesArcadeTest, ExcludedEnvironmentsNeverAppearAndTheCycleWraps) {
  AmbientazioniPiane();
  using A = Ambientazione;
  Costruisci(Modalita::Arcade, {}, [](ControllerLivello& c) {
    c.ambientazionePartenzaArcade = A::Cina;  // excluded: the run starts on the next one allowed
    c.ambientazioniDaEscludereInArcade = {A::Cina, A::Cielo, A::Pirati, A::Ghiaccio};
    Checkpoint(&c)->distanzaCheckPoint = 10.0f;  // a balloon every 10 rungs
  });
  EXPECT_EQ(controller->ambientazione, A::Spazio);
  std::vector<A> viste = {controller->ambientazione};
  dopoOgniFrame = [&] {
    ASSERT_EQ(editor->ambientazione->ambientazione, controller->ambientazione);
    if (controller->ambientazione != viste.back()) viste.push_back(controller->ambientazione);
  };
  SaliFino(705.0f);  // seven balloons
  EXPECT_EQ(viste, (std::vector<A>{A::Spazio, A::Spooky, A::Sottacqua, A::Matrix, A::Fantasy, A::Egitto, A::Spazio,
                                   A::Spooky}));
  EXPECT_EQ(controller->cambiAmbientazione, 7);
  Secondi(0.5);  // the last balloon moves up once its pop is over
  EXPECT_FLOAT_EQ(Checkpoint(controller)->GetTransform()->Position().y, 800.0f);
  EXPECT_EQ(Checkpoint(controller)->scrittaMetriPercorsi->GetText(), "80 m");
}

TEST_F(ModesArcadeTest, TheTimeScaleFollowsTheHeightIsOneOnTheResultAndComesBackOnContinue) {
  AmbientazioniPiane();
  Controller* gioco = CreaController(Modalita::Arcade);
  gioco->salvataggio.recordArcade = 5;
  Costruisci(Modalita::Arcade, {}, [](ControllerLivello& c) { c.metriPerDifficoltaMassimaArcade = 400; });
  SaliFino(200.0f);
  const float d = controller->difficoltaAttualeArcade;
  EXPECT_NEAR(d, giocatore->BaricentroMani().y / 400.0f, 1e-4f);
  EXPECT_NEAR(Time::TimeScale(), 1.0f + d, 1e-4f);  // timeScaleMassimaArcade 2

  giocatore->Muori(TipoMorte::Caduta);
  Frames(2);  // a fall reaches the level controller on the next frame
  ASSERT_EQ(controller->morti, 1);
  EXPECT_NEAR(controller->tempoDiGiocoRegistrato, controller->timerTempo, 0.05f);  // counted at the death
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_NEAR(controller->oldTimeScale, 1.0f + d, 1e-4f);
  const int metri = controller->metriPercorsi;
  EXPECT_EQ(controller->risultatiArcade.risultato, RisultatoArcade::NewRecord);
  EXPECT_EQ(controller->risultatiArcade.metriPercorsi, metri);
  EXPECT_EQ(controller->risultatiArcade.recordAttuale, metri);
  EXPECT_EQ(gioco->salvataggio.recordArcade, metri);
  Secondi(3.0);  // the hands fall: the frame step leaves the result screens' time alone
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_LT(controller->difficoltaAttualeArcade, d);  // the hands have fallen

  controller->Rinasci();
  EXPECT_NEAR(Time::TimeScale(), 1.0f + d, 1e-4f);
  Secondi(3.0);
  ASSERT_FALSE(giocatore->isMorto);
  Tap();
  EXPECT_NEAR(Time::TimeScale(), 1.0f + controller->difficoltaAttualeArcade, 1e-4f);
  EXPECT_EQ(controller->metriPercorsi, metri + 1);  // the same run goes on

  // A second death at a distance equal to the record: not a new one; only the new play time is added.
  const float tempoPrima = controller->tempoDiGiocoRegistrato;
  gioco->salvataggio.recordArcade = controller->metriPercorsi;
  giocatore->Muori(TipoMorte::Caduta);
  Frames(2);
  ASSERT_EQ(controller->morti, 2);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_NE(controller->risultatiArcade.risultato, RisultatoArcade::NewRecord);
  EXPECT_EQ(controller->risultatiArcade.recordAttuale, metri + 1);
  EXPECT_EQ(gioco->salvataggio.recordArcade, metri + 1);
  EXPECT_GT(controller->tempoDiGiocoRegistrato, tempoPrima);
  EXPECT_NEAR(controller->tempoDiGiocoRegistrato, controller->timerTempo, 0.05f);
  controller->Rinasci();  // a second continue is refused
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ModesArcadeTest, EnvironmentChangesHighUpLeaveNoSceneryBehind) {
  // Once the climber is high the base scenery is switched off; the sets it gets at each
  // change must still go, or every lap of the cycle leaves one more of each behind.
  ScenaGioco::Registra();
  AmbientazioniVerePiane();
  Costruisci(Modalita::Arcade, {}, [](ControllerLivello& c) { Checkpoint(&c)->distanzaCheckPoint = 10.0f; });
  Transform* base = editor->containerOggettiAllaBase;
  ASSERT_NE(base, nullptr);
  ASSERT_EQ(base->Children().size(), 1u);  // the starting environment's ground
  SaliFino(1105.0f);  // the base is off from 1,000 units on
  ASSERT_FALSE(base->GetGameObject()->ActiveInHierarchy());
  Secondi(1.0);
  const Ambientazione dove = controller->ambientazione;
  // Objects outside the rungs (whose number changes by one as blocks chain).
  const auto oggettiFuoriDaiPioli = [&] { return Engine::ObjectCount() - OggettiSotto(editor->containerPioli); };
  const int cambi = controller->cambiAmbientazione, oggetti = oggettiFuoriDaiPioli();
  SaliFino(3105.0f);  // twenty balloons more: two laps of the cycle
  Secondi(1.0);
  ASSERT_FALSE(giocatore->isMorto);
  ASSERT_EQ(controller->cambiAmbientazione, cambi + 20);
  ASSERT_EQ(controller->ambientazione, dove);
  EXPECT_LE(base->Children().size(), 1u);
  EXPECT_EQ(oggettiFuoriDaiPioli(), oggetti);
}

}  // namespace
}  // namespace vc::test
