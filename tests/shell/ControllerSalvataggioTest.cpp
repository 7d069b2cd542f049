// The game controller's record at start-up and its cloud copy, over the
// local game services with their delays and failures set per test.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/GameServices.h"
#include "ladder/Livello.h"
#include "meta/MobileServicesManager.h"
#include "platform/services/LocalGameServices.h"
#include "shell/Controller.h"
#include "framework/Accessibilita.h"
#include "shell/OpzioniManager.h"
#include "tests/shell/SaveFixture.h"

namespace vc {
namespace {

// Runs the controller's start-up over record files in the fixture's folder and a cloud kept in a
// folder below it, then checks which record was chosen and what both sides hold afterwards. A test
// first writes the files it wants found and, if it wants a cloud, calls Servizi; without that call
// the start is offline. Avvia then rebuilds the engine objects and steps frames until the
// controller has chosen. Latencies and time-outs pass by stepping frames of kDt seconds, so a test
// must run enough of them before it looks at a result.
constexpr double kDt = 0.05;

class ControllerSalvataggioTest : public SaveFixture {
 protected:
  void TearDown() override {
    // Installed services outlive an engine reset, as Avvia relies on, so they are removed here;
    // otherwise the next test would start with this one's cloud instead of offline.
    GameServices::Install(nullptr);
    Application::ResetForTests();
    SaveFixture::TearDown();
  }
  // Local game services that sign in at once (or as set).
  LocalGameServices* Servizi(LocalGameServices::Options o = {}) {
    // Caps the sign-in at 0.1 s, well inside the 0.5 s that Avvia lets the controller wait; a
    // shorter delay passed in is kept.
    o.signInDelay = std::min(o.signInDelay, 0.1);
    o.folder = dir_;
    auto owned = std::make_unique<LocalGameServices>(o);
    // The plain pointer is taken before ownership moves to GameServices. Tests use it to change
    // the latency in the middle of a run, and it must not be used once other services are
    // installed.
    LocalGameServices* s = owned.get();
    GameServices::Install(std::move(owned));
    return s;
  }
  static void Frames(double secondi) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s over 0.05 s is 10 frames even if the division
    // comes out a hair below 10.
    for (int i = 0; i < static_cast<int>(secondi / kDt + 0.5); ++i) Engine::Frame(kDt);
  }
  // A fresh run of the app: the controller and the options manager start up.
  Controller* Avvia() {
    // Resets the engine but not the files or the installed services, so a second call acts as the
    // next launch on the same device. Controller and options pointers from an earlier run are dead
    // after this.
    Engine::ResetForTests();
    SaveManager::ReimpostaPerTest();
    GameObject::Create("OpzioniManager")->AddComponent<OpzioniManager>();
    Controller* c = GameObject::Create("Controller")->AddComponent<Controller>();
    // Must be set before AvviaSalvataggio: half a second is 10 frames, which keeps the tests with
    // a slow cloud short.
    c->tempoMassimoAttesa = 0.5f;
    c->AvviaSalvataggio();
    // The limit of 200 frames is 10 s of game time; a start-up that never chooses then fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 200 && !c->isSalvataggioScelto; ++i) Engine::Frame(kDt);
    EXPECT_TRUE(c->isSalvataggioScelto);
    Frames(0.5);  // the options load and apply, the cloud copy runs
    return c;
  }
  // Builds a record whose levels are numbered from 1: {3, 1, 0} gives level 1 three stars, level 2
  // one and level 3 none. Start-up count and diamonds keep their defaults unless the test sets
  // them.
  static SalvataggioVerticora Record(int64_t stamp, std::vector<int32_t> stelle) {
    SalvataggioVerticora s;
    s.isVergine = false;
    s.timeStampSalvataggio = stamp;
    for (size_t i = 0; i < stelle.size(); ++i) {
      s.listaProgressoLivelli.emplace_back(static_cast<int32_t>(i + 1));
      s.listaProgressoLivelli.back().stelline = stelle[i];
    }
    return s;
  }
  void ScriviLocale(const SalvataggioVerticora& s) {
    // Goes through SaveManager's own conversion with the key "saveData", so that the controller
    // finds the format it writes itself.
    Scrivi(File("saveData.dat"), SaveManager::ConvertiInStringa("saveData", Json(s), false));
  }
  std::string CloudFile() const { return dir_ + "/cloud/saveData.sav"; }
  void ScriviCloud(const std::string& testo) { Scrivi(CloudFile(), testo); }
  void ScriviCloud(const SalvataggioVerticora& s) { ScriviCloud(SaveManager::ConvertiInStringa("saveData", Json(s), false)); }
  SalvataggioVerticora LeggiDa(const std::string& file) {
    std::optional<Json> v = SaveManager::LeggiTesto(Leggi(file), false);
    // Text that cannot be read gives a default record rather than a failure, so a check on a
    // default value such as 0 does not show that the file was there.
    return v ? v->get<SalvataggioVerticora>() : SalvataggioVerticora();
  }
};

TEST_F(ControllerSalvataggioTest, FirstOfflineStartCreatesAWholeNewRecord) {
  LogCapture log;
  Controller* c = Avvia();
  EXPECT_TRUE(log.Contains("Nessuna connessione al cloud"));
  EXPECT_TRUE(log.Contains("SALVATAGGIO creato dal nulla"));
  EXPECT_EQ(c->origineSalvataggio, "new");
  const SalvataggioVerticora s = LeggiDa(File("saveData.dat"));
  EXPECT_FALSE(s.isVergine);
  // Start-up counts the story levels without reading them; the record has one entry for each.
  EXPECT_TRUE(c->listaLivelli.empty());
  c->CaricaListaLivelli();
  ASSERT_GT(c->listaLivelli.size(), 1u);
  ASSERT_EQ(c->NumeroLivelliStoria(), static_cast<int>(c->listaLivelli.size()));
  ASSERT_EQ(s.listaProgressoLivelli.size(), c->listaLivelli.size());
  for (size_t i = 0; i < s.listaProgressoLivelli.size(); ++i) {
    EXPECT_EQ(s.listaProgressoLivelli[i].numeroLivello, static_cast<int>(i + 1));
    EXPECT_EQ(s.listaProgressoLivelli[i].stelline, 0);
  }
  EXPECT_EQ(s.listaManiSbloccate.size(), 18u);
  EXPECT_EQ(s.ContaManiPossedute(), 2);
  EXPECT_EQ(s.accensioniTotaliUtente, 1);
  // The new player's music volume reaches the option file, and the defaults the others.
  const auto audio = SaveManager::Carica<OpzioniAudio>("OpzioniAudio", false, false);
  ASSERT_TRUE(audio.valore);
  EXPECT_EQ(audio.valore->volumeMusica, 0.3f);
  OpzioniManager* o = OpzioniManager::Instance();
  EXPECT_EQ(o->opzioniGrafiche.fpsMassimi, 60);
  EXPECT_EQ(o->opzioniAudio.volume, 1.0f);
  EXPECT_TRUE(o->opzioniVarie.vibrazione);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_EQ(IControllerGioco::Attivo(), c);
  // Compares addresses: the interface must hand out the controller's own record, not a copy whose
  // changes would be lost.
  EXPECT_EQ(&IControllerGioco::Attivo()->Salvataggio(), &c->salvataggio);
  // A second start reads it back.
  Controller* again = Avvia();
  EXPECT_EQ(again->origineSalvataggio, "local");
  EXPECT_EQ(again->salvataggio.accensioniTotaliUtente, 2);
}

TEST_F(ControllerSalvataggioTest, NoControllerNoActiveInterface) {
  Avvia();
  Engine::ResetForTests();
  EXPECT_EQ(IControllerGioco::Attivo(), nullptr);
}

TEST_F(ControllerSalvataggioTest, BatterySavingFrameRateIsWrittenAndAppliedAtTheNextStart) {
  Avvia();
  OpzioniManager* o = OpzioniManager::Instance();
  // The setter takes a float but the file holds a whole number; the extra 0.7 must not reach the
  // file, which has to read exactly 40.
  o->SetFpsMassimi(static_cast<float>(OpzioniGrafiche::fpsRisparmioBatteria) + 0.7f);
  o->SalvaImpostazioni();
  EXPECT_NE(Leggi(File("OpzioniGrafiche.dat")).find("\"fpsMassimi\":40"), std::string::npos);
  Avvia();
  EXPECT_EQ(Application::TargetFrameRate(), 40);
}

// The accessibility switches: off on a first run (and the older option files
// are read as before), saved in a file of their own, and applied at the next
// start to what the looks read.
TEST_F(ControllerSalvataggioTest, AccessibilitySwitchesAreSavedApartAndAppliedAtTheNextStart) {
  // An option file without any accessibility fields. Vibration is false because its default is
  // true: only a file that was really read can give false below.
  Scrivi(File("OpzioniVarie.dat"), "{\"chiave\":\"OpzioniVarie\",\"valore\":{\"vibrazione\":false}}");
  Avvia();
  OpzioniManager* o = OpzioniManager::Instance();
  EXPECT_FALSE(o->opzioniVarie.vibrazione);
  EXPECT_FALSE(o->opzioniAccessibilita.movimentoRidotto || o->opzioniAccessibilita.pioliDaltonici ||
               o->opzioniAccessibilita.testoGrande);
  o->SetMovimentoRidotto(true);
  o->SetPioliDaltonici(true);
  o->SetTestoGrande(true);
  o->SalvaImpostazioni();
  EXPECT_EQ(Leggi(File("OpzioniAccessibilita.dat")),
            "{\"chiave\":\"OpzioniAccessibilita\",\"valore\":{\"movimentoRidotto\":true,\"pioliDaltonici\":true,"
            "\"testoGrande\":true}}");
  EXPECT_EQ(Leggi(File("OpzioniVarie.dat")).find("movimento"), std::string::npos);
  // The switches are static and survive Avvia's engine reset. Clearing them first means the true
  // values below can come only from the file; clearing them again at the end keeps them from the
  // next test.
  Accessibilita::Reimposta();
  Avvia();
  EXPECT_TRUE(Accessibilita::movimentoRidotto);
  EXPECT_TRUE(Accessibilita::pioliDaltonici);
  EXPECT_TRUE(Accessibilita::testoGrande);
  EXPECT_FALSE(OpzioniManager::Instance()->opzioniVarie.vibrazione);
  Accessibilita::Reimposta();
}

TEST_F(ControllerSalvataggioTest, DamagedOptionFileGivesDefaultsAndIsKeptAside) {
  // The JSON stops right after "valore":, so it cannot be parsed. Start-up must carry on with
  // vibration at its default, true, and leave exactly one renamed copy of the damaged file.
  Scrivi(File("OpzioniVarie.dat"), "{\"chiave\":\"OpzioniVarie\",\"valore\":");
  Avvia();
  EXPECT_TRUE(OpzioniManager::Instance()->opzioniVarie.vibrazione);
  EXPECT_EQ(FileCheIniziano("OpzioniVarie.dat.illeggibile-").size(), 1u);
}

// Which record wins: the newer stamp, a tie keeps the local one, and either way no stars are lost.
TEST_F(ControllerSalvataggioTest, ChoiceBetweenLocalAndCloud) {
  struct Caso {
    const char* nome;
    // An empty optional means that the file is not written at all, which is different from a
    // record with stamp 0.
    std::optional<int64_t> locale, cloud;
    std::string origine;
    std::vector<int32_t> stelleAttese;  // of the first three levels
    int32_t diamantiAttesi;              // spendable: the winner's (local 5, cloud 7)
  };
  // Stars are merged level by level, keeping the higher: local {3, 1, 0} and cloud {1, 2, 1} give
  // {3, 2, 1} whichever side wins. Diamonds can be spent, so they are not merged: the winner's 5
  // or 7 stands alone.
  const Caso casi[] = {
      {"equal stamps keep the local record", 100, 100, "local", {3, 2, 1}, 5},
      {"a newer cloud copy wins and keeps the local stars", 100, 200, "cloud", {3, 2, 1}, 7},
      {"a newer local record wins and keeps the cloud's stars", 300, 200, "local", {3, 2, 1}, 5},
      {"only the cloud copy", std::nullopt, 200, "cloud", {1, 2, 1}, 7},
      {"only the local record", 100, std::nullopt, "local", {3, 1, 0}, 5},
      {"neither", std::nullopt, std::nullopt, "new", {0, 0, 0}, 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // The previous case's start-up wrote both copies, so both folders go; otherwise "only the
    // cloud copy" would find a local record as well.
    std::filesystem::remove_all(Cartella());
    std::filesystem::remove_all(dir_ + "/cloud");
    Servizi();
    SalvataggioVerticora locale = Record(c.locale.value_or(0), {3, 1, 0}), cloud = Record(c.cloud.value_or(0), {1, 2, 1});
    locale.diamanti = 5;
    cloud.diamanti = 7;
    if (c.locale) ScriviLocale(locale);
    if (c.cloud) ScriviCloud(cloud);
    LogCapture log;
    Controller* ctl = Avvia();
    EXPECT_EQ(ctl->origineSalvataggio, c.origine);
    EXPECT_EQ(ctl->salvataggio.diamanti, c.diamantiAttesi);
    EXPECT_TRUE(log.Contains(std::string("LOCALE ESISTE: ") + (c.locale ? "True" : "False")));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ctl->salvataggio.listaProgressoLivelli[i].stelline, c.stelleAttese[i]) << i;
    // The cloud now holds the chosen record too.
    EXPECT_EQ(LeggiDa(CloudFile()).listaProgressoLivelli.at(0).stelline, c.stelleAttese[0]);
    // The records are written with a start-up count of 0, so a 1 in the cloud shows that the copy
    // went up after this start was counted.
    EXPECT_EQ(LeggiDa(CloudFile()).accensioniTotaliUtente, 1);
  }
}

TEST_F(ControllerSalvataggioTest, UnreadableCloudCopyCountsAsAbsent) {
  Servizi();
  ScriviLocale(Record(100, {2}));
  ScriviCloud("%%% not a save");
  LogCapture log;
  Controller* c = Avvia();
  EXPECT_TRUE(log.ContainsSubstring("Controller: copia nel cloud illeggibile"));
  EXPECT_EQ(c->origineSalvataggio, "local");
  EXPECT_EQ(c->salvataggio.listaProgressoLivelli[0].stelline, 2);
}

TEST_F(ControllerSalvataggioTest, UnreadableLocalSaveFallsBackToTheCloudAndIsKeptAside) {
  Servizi();
  Scrivi(File("saveData.dat"), "junk");
  ScriviCloud(Record(100, {4, 4}));
  Controller* c = Avvia();
  EXPECT_EQ(c->origineSalvataggio, "cloud");
  EXPECT_EQ(c->salvataggio.ContaStelle(), 8);
  EXPECT_EQ(FileCheIniziano("saveData.dat.illeggibile-").size(), 1u);
}

// A cloud that does not answer in time is not "empty": nothing is uploaded over it.
TEST_F(ControllerSalvataggioTest, SlowCloudIsNeverOverwrittenUntilItsContentIsKnown) {
  LocalGameServices* servizi = Servizi();
  servizi->Settings().latency = 2.0;  // every answer after the controller's 0.5 s time-out
  // Kept as text so that the cloud file can later be compared character by character; even an
  // upload with the same stars would show.
  const std::string cloud = SaveManager::ConvertiInStringa("saveData", Json(Record(900, {4, 4, 4})), false);
  ScriviCloud(cloud);
  LogCapture log;
  Controller* c = Avvia();
  EXPECT_EQ(c->origineSalvataggio, "new");
  // This flag tells "no answer yet" from "the cloud is empty"; while it is false, a save asked for
  // with the cloud must not upload.
  EXPECT_FALSE(c->isCloudNoto);
  c->Salva(true);
  // Eight seconds leave room for several answers at 2 s latency, so an upload that was merely late
  // would have happened by now.
  Frames(8.0);
  EXPECT_EQ(Leggi(CloudFile()), cloud);
  // Once the cloud answers, its progress joins the record and the copy goes up.
  servizi->Settings().latency = 0.05;
  c->Salva(true);
  Frames(1.0);
  EXPECT_TRUE(c->isCloudNoto);
  // The new local record has no stars, so all 12 (4 + 4 + 4) come from the cloud copy that was
  // left untouched.
  EXPECT_EQ(c->salvataggio.ContaStelle(), 12);
  EXPECT_EQ(LeggiDa(CloudFile()).ContaStelle(), 12);
  EXPECT_GE(LeggiDa(CloudFile()).accensioniTotaliUtente, 1);
}

TEST_F(ControllerSalvataggioTest, ManualLoadFromTheCloudReplacesTheRecord) {
  Servizi();
  Controller* c = Avvia();
  // Replaces the copy that start-up has just uploaded, with a stamp of the present moment and 4 +
  // 3 = 7 stars.
  ScriviCloud(Record(Controller::TickOrologioLocale(), {4, 3}));
  c->StartRoutine(c->CaricaDalCloud());
  Frames(1.0);
  EXPECT_EQ(c->salvataggio.ContaStelle(), 7);
  EXPECT_EQ(LeggiDa(File("saveData.dat")).ContaStelle(), 7);
  // A cloud copy that is not a record changes nothing.
  ScriviCloud("junk");
  c->StartRoutine(c->CaricaDalCloud());
  Frames(1.0);
  EXPECT_EQ(c->salvataggio.ContaStelle(), 7);
}

TEST_F(ControllerSalvataggioTest, FailingSignInStartsOfflineWithoutWaitingTheTimeOut) {
  LocalGameServices::Options o;
  o.failSignIn = true;
  Servizi(o);
  ScriviLocale(Record(100, {1}));
  LogCapture log;
  Controller* c = Avvia();
  EXPECT_TRUE(log.Contains("Nessuna connessione al cloud"));
  EXPECT_EQ(c->origineSalvataggio, "local");
}

TEST_F(ControllerSalvataggioTest, ASaveDuringARunningCopyIsSentWhenItEnds) {
  LocalGameServices* servizi = Servizi();
  Controller* c = Avvia();
  // Slowed only after start-up. At 0.3 s an answer takes about 6 frames, so the copy begun by the
  // next save is still running when the later ones arrive.
  servizi->Settings().latency = 0.3;
  c->salvataggio.diamanti = 1;
  c->Salva(true);
  Engine::Frame(kDt);
  ASSERT_TRUE(c->isSalvandoInCloud);
  c->salvataggio.diamanti = 2;
  c->Salva(true);
  // Two saves arrive during one copy. What goes up when it ends must be the record as it is then,
  // with 3 diamonds, not the 1 it began with or the 2 in between.
  c->salvataggio.diamanti = 3;
  c->Salva(true);
  Frames(3.0);
  EXPECT_FALSE(c->isSalvandoInCloud);
  EXPECT_EQ(LeggiDa(CloudFile()).diamanti, 3);
  EXPECT_EQ(LeggiDa(File("saveData.dat")).diamanti, 3);
}

TEST_F(ControllerSalvataggioTest, ResultsOfALevelOutsideTheListAreRecordedNowhere) {
  Controller* c = Avvia();
  Livello estraneo;
  estraneo.nome = "un livello da un file";
  LogCapture log;
  c->SalvaProgressoLivello(&estraneo, 3);
  c->AumentaMortiProgressoLivello(&estraneo);
  EXPECT_EQ(c->GetNumeroLivello(&estraneo, true), 0);
  EXPECT_EQ(c->salvataggio.ContaStelle(), 0);
  EXPECT_EQ(c->salvataggio.listaProgressoLivelli[0].numeroMorti, 0);
  EXPECT_TRUE(log.ContainsSubstring("fuori dalla lista (un livello da un file): non registrato"));
  // The third story level is number 3 (2 from zero) and gets its own stars.
  std::shared_ptr<Livello> terzo = CaricaLivelloDaRisorse("Livelli/Livello_3");
  ASSERT_TRUE(terzo);
  EXPECT_EQ(c->GetNumeroLivello(terzo.get()), 3);
  EXPECT_EQ(c->GetNumeroLivello(terzo.get(), true), 2);
  c->SalvaProgressoLivello(terzo.get(), 2);
  c->AggiungiTempoDiGioco(1.5f, Modalita::Race);
  // NaN plus any number is NaN, so a single bad frame time would spoil the totals for good; it
  // must be skipped, leaving both at 1.5.
  c->AggiungiTempoDiGioco(std::numeric_limits<float>::quiet_NaN(), Modalita::Race);
  // No frame has run since the calls above, so stars and play time must already be on disk when
  // they return.
  const SalvataggioVerticora s = LeggiDa(File("saveData.dat"));
  EXPECT_EQ(s.listaProgressoLivelli[2].stelline, 2);
  EXPECT_EQ(s.tempoModalitaRace, 1.5f);
  EXPECT_EQ(s.tempoDiGioco, 1.5f);
}

TEST_F(ControllerSalvataggioTest, NoSaveModeReadsAndWritesNothing) {
  ScriviLocale(Record(100, {3}));
  // Static, so it outlasts Avvia's reset and must be set before it; it is put back before the
  // checks so that later tests save again.
  Controller::salvataggioDisattivato = true;
  Controller* c = Avvia();
  c->Salva(true);
  Controller::salvataggioDisattivato = false;
  EXPECT_EQ(c->salvataggio.ContaStelle(), 0);
  // The file still has the 0 start-ups it was written with; any save by the controller would have
  // made it 1.
  EXPECT_EQ(LeggiDa(File("saveData.dat")).accensioniTotaliUtente, 0);
  EXPECT_FALSE(FileSystem::FileExists(File("OpzioniAudio.dat")));
}

}  // namespace
}  // namespace vc
