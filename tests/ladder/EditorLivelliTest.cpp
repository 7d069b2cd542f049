/*
 * Exercises the level editor by building ladders from short map strings and then asking which kind
 * of rung stands at a slot. Slots are 10 units apart and slot 0 is the ground, so a map entry i
 * built from start s stands at slot s + i + 1. Later tests edit such a ladder by removing blocks,
 * placing rungs at a cursor, generating a block and changing the scenery. Destroyed objects linger
 * until Engine::FlushDestroyed, so the tests flush before they count children or expect a
 * reference to be dead.
 */
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "engine/Template.h"
#include "ladder/CursoreCreaLivelli.h"
#include "presentation/AssetAmbientazione.h"
#include "tests/ladder/LevelFixture.h"

#include <map>

namespace vc::test {
namespace {

class EditorLivelliTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    builder = std::make_unique<BuilderDiProva>();
  }
  // Each character of the map is one slot, with a dot for an empty one. posizioneIniziale is the
  // slot just below the first entry: with 100, the first entry goes to slot 101 and the ladder
  // beneath is kept, while 0 rebuilds from the ground.
  void Costruisci(const std::string& mappa, int posizioneIniziale = 0) {
    b().editor->livelloDaCaricare = std::make_shared<Livello>(Mappa(mappa));
    b().editor->CreaLivello(posizioneIniziale);
  }
  BuilderDiProva& b() { return *builder; }
  std::unique_ptr<BuilderDiProva> builder;
};

TEST_F(EditorLivelliTest, AStoryLevelPutsEntryIAtSlotIPlusOneWithPolesAndFinishLineAtTheTop) {
  Costruisci(std::string(150, 'n'));
  EXPECT_EQ(b().editor->numeroPioli, 150);
  EXPECT_EQ(b().NumeroRung(), 150);
  EXPECT_EQ(b().TipoAllo(0), TipoPiolo::Nessuno);
  EXPECT_EQ(b().TipoAllo(1), TipoPiolo::Normale);
  EXPECT_EQ(b().TipoAllo(150), TipoPiolo::Normale);
  EXPECT_EQ(b().TipoAllo(151), TipoPiolo::Nessuno);
  // The finish line sits at the height of the top rung: slot 150 × 10 units.
  EXPECT_FLOAT_EQ(b().editor->traguardo->GetTransform()->Position().y, 1500.0f);
  EXPECT_TRUE(b().editor->traguardo->ActiveSelf());
  // The side poles are scaled for two slots more than the ladder has, 150 + 2 = 152, plus a fixed
  // 5 units.
  EXPECT_FLOAT_EQ(b().editor->asteLaterali->GetTransform()->LocalScale().y, 5.0f + 152.0f * 10.0f);
}

// Seven entries give four rungs, but the length of the map survives: the trailing empty slot is
// written back too, so saving and loading does not shorten the ladder.
TEST_F(EditorLivelliTest, EmptySlotsBuildNoRungAndSerialiseBackAsNessuno) {
  Costruisci("nn..en.");
  EXPECT_EQ(b().NumeroRung(), 4);
  std::shared_ptr<Livello> l = b().editor->SerializzaLivello();
  ASSERT_EQ(l->mappa.size(), 7u);
  std::string tipi;
  for (const DatiPiolo& d : l->mappa) tipi += NomeTipoPiolo(d.tipo) + " ";
  EXPECT_EQ(tipi, "Normale Normale Nessuno Nessuno Elettrico Normale Nessuno ");
  EXPECT_EQ(l->mosseConsentite, b().editor->mosseConsentite);
}

TEST_F(EditorLivelliTest, BuildingTheSameMapTwiceReplacesTheRungs) {
  Costruisci("nenxn");
  Costruisci("nenxn");
  EXPECT_EQ(b().NumeroRung(), 5);
  // Rungs of the first build are only marked for destruction until this call, so the container may
  // hold them as well as the new ones before it.
  Engine::FlushDestroyed();
  EXPECT_EQ(b().editor->containerPioli->ChildCount(), 5);
  EXPECT_EQ(b().TipoAllo(2), TipoPiolo::Elettrico);
}

// A block from 100 to 230 removes slots 100 to 229. Its own top slot is left standing as the
// footing of the block above, and the top rung of the block below goes instead. Of 230 rungs,
// slots 1 to 99 and slot 230 remain.
TEST_F(EditorLivelliTest, RemovingABlockTakesTheSlotBelowItAndLeavesItsTopSlot) {
  Costruisci(std::string(100, 'n'));
  Costruisci(std::string(130, 'n'), 100);
  ASSERT_EQ(b().editor->numeroPioli, 230);
  b().editor->CancellaBloccoLivello(BloccoLivello(100, 230));
  EXPECT_EQ(b().TipoAllo(99), TipoPiolo::Normale);
  EXPECT_EQ(b().TipoAllo(100), TipoPiolo::Nessuno);  // the previous block's top rung
  EXPECT_EQ(b().TipoAllo(229), TipoPiolo::Nessuno);
  EXPECT_EQ(b().TipoAllo(230), TipoPiolo::Normale);  // stays until the next block goes
  EXPECT_EQ(b().NumeroRung(), 99 + 1);
}

TEST_F(EditorLivelliTest, ARocketThatLeftItsSlotGoesWithItsBlock) {
  // A ridden rocket carries its rung object up the ladder (or stops wherever it
  // was let go); its block's removal must still take it, and only it.
  struct Caso {
    const char* dove;
    float altezza;
  };
  for (const Caso& caso : {Caso{"landed inside its block", 600.0f}, Caso{"let go mid-flight", 333.0f},
                           Caso{"landed on the next block's rung", 1300.0f}}) {
    SCOPED_TRACE(caso.dove);
    // Each case starts from an empty engine and a new builder, so the rungs of the previous case
    // cannot enter the counts.
    Engine::ResetForTests();
    builder = std::make_unique<BuilderDiProva>();
    Costruisci(std::string(9, 'n') + "r" + std::string(52, '.') + std::string(38, 'n'));  // slots 1 … 100
    Costruisci(std::string(100, 'n'), 100);                                              // slots 101 … 200
    // PrendiPiolo takes a height, not a slot: 100 is slot 10, where the map's tenth entry put the
    // rocket.
    Piolo* razzo = b().editor->PrendiPiolo(100.0f);
    ASSERT_NE(razzo, nullptr);
    ASSERT_EQ(razzo->dati.tipo, TipoPiolo::Razzo);
    // A Ref turns invalid once its object is destroyed, so it can be asked after the removal, when
    // the raw rocket pointer may no longer be used.
    Ref<GameObject> oggetto(razzo->GetGameObject());
    // Only the transform moves; the rocket still belongs to the slot it was built for. 600 lies in
    // the empty stretch of its own block, 333 between two slots, and 1300 on slot 130, where a
    // rung of the next block already stands. Removal by height alone would miss the rocket or take
    // the wrong rung.
    razzo->GetTransform()->SetPosition(Vector3(0, caso.altezza, 0));
    const int prima = b().NumeroRung();

    // The cursor on the rocket's first slot sees no rung there any more.
    b().editor->PosizionaCursore(10);
    EXPECT_FALSE(b().editor->IsPioloSelezionato());

    b().editor->CancellaBloccoLivello(BloccoLivello(0, 100));
    Engine::FlushDestroyed();
    EXPECT_FALSE(oggetto.IsValid());
    // Slots 1 to 9 and 63 to 99 hold 9 + 37 = 46 plain rungs, and the rocket makes 47. Slot 100 is
    // the block's top and stays.
    EXPECT_EQ(b().NumeroRung(), prima - 47);  // the block's 46 rungs below its top slot, and its rocket
    EXPECT_EQ(b().TipoAllo(100), TipoPiolo::Normale);
    EXPECT_EQ(b().TipoAllo(130), TipoPiolo::Normale);
    // Slots 100 to 200 keep one entry each, which makes 101.
    EXPECT_EQ(b().editor->PioliPerSlot(), 101u);  // nothing kept for the removed slots
  }
}

// Placing a rung by hand moves the cursor past the stretch the obstacle needs and clears the rungs
// there. The jump differs by kind: a plain rung moves the cursor by one and clears nothing above
// itself, while a rocket at slot 10 sends it to 62 and empties slots 11 to 62.
TEST_F(EditorLivelliTest, ManualCreationSkipsTheStretchOfLongObstaclesAndGrowsTheLadder) {
  struct Caso {
    TipoPiolo tipo;
    int salto;
  };
  for (const Caso& c : {Caso{TipoPiolo::Normale, 1}, Caso{TipoPiolo::Salterino, 11}, Caso{TipoPiolo::Teletrasporto, 19},
                        Caso{TipoPiolo::Razzo, 52}}) {
    // Eighty slots leave room above the longest jump, to slot 62, so these cases show the clearing
    // without growing the ladder. Building from 0 also undoes the edits of the previous case.
    Costruisci(std::string(80, 'n'));
    b().editor->PosizionaCursore(10);
    b().editor->datiPioloDaCreare = DatiPiolo(c.tipo);
    b().editor->CreaPioloManualmente();
    EXPECT_EQ(b().editor->cursore, 10 + c.salto) << NomeTipoPiolo(c.tipo);
    EXPECT_EQ(b().TipoAllo(10), c.tipo);
    // Every rung the cursor passed is gone, the cursor's own slot included.
    for (int s = 11; s <= 10 + c.salto - (c.salto == 1 ? 1 : 0); ++s)
      EXPECT_EQ(b().TipoAllo(s), c.salto == 1 ? TipoPiolo::Normale : TipoPiolo::Nessuno) << NomeTipoPiolo(c.tipo) << s;
    EXPECT_EQ(b().TipoAllo(10 + c.salto + 1), TipoPiolo::Normale);
  }
  // Past the top the ladder grows to the slot below the cursor.
  Costruisci("nnnnn");
  // From slot 5 the teleport moves the cursor by 19 to 24, so the ladder grows from 5 slots to 23
  // and the finish line follows to 230.
  b().editor->PosizionaCursore(5);
  b().editor->datiPioloDaCreare = DatiPiolo(TipoPiolo::Teletrasporto);
  b().editor->CreaPioloManualmente();
  EXPECT_EQ(b().editor->numeroPioli, 23);
  EXPECT_FLOAT_EQ(b().editor->traguardo->GetTransform()->Position().y, 230.0f);
}

TEST_F(EditorLivelliTest, LookupsUseTheirTolerancesAndSkipDestroyedRungs) {
  Costruisci("nnn");
  // The lookup accepts less than half a unit of distance: 20.49 still finds the rung at 20, 20.5
  // does not, and 15 is midway between two rungs.
  EXPECT_NE(b().editor->PrendiPiolo(20.49f), nullptr);
  EXPECT_EQ(b().editor->PrendiPiolo(20.5f), nullptr);
  EXPECT_EQ(b().editor->PrendiPiolo(15.0f), nullptr);
  b().editor->PosizionaCursore(2);
  ASSERT_TRUE(b().editor->IsPioloSelezionato());
  // Steps the cursor down from 2 to 1 and removes the rung there. There is no flush before the
  // lookups below, so they must pass over a rung that is marked destroyed but may still exist.
  b().editor->CancellaPrecedente();  // slot 1
  EXPECT_EQ(b().editor->cursore, 1);
  EXPECT_FALSE(b().editor->IsPioloSelezionato());
  EXPECT_EQ(b().editor->PrendiPiolo(10.0f), nullptr);
  EXPECT_NE(b().editor->PrendiPiolo(20.0f), nullptr);
}

TEST_F(EditorLivelliTest, BadKindsAndMissingTemplatesAreLoggedAndSkipped) {
  LogCapture log;
  std::vector<DatiPiolo> mappa = Mappa("nnn");
  // A value outside the enumeration, as a damaged level could hold. The entry is skipped but keeps
  // its slot, so the plain rung after it still stands at slot 3.
  mappa[1].tipo = static_cast<TipoPiolo>(42);
  b().editor->templatePioli[static_cast<size_t>(TipoPiolo::Elettrico)] = nullptr;
  mappa.push_back(DatiPiolo(TipoPiolo::Elettrico));
  mappa.push_back(DatiPiolo(TipoPiolo::Elettrico));
  b().editor->livelloDaCaricare = std::make_shared<Livello>(mappa);
  b().editor->CreaLivello(0);
  EXPECT_EQ(b().NumeroRung(), 2);
  EXPECT_EQ(b().TipoAllo(3), TipoPiolo::Normale);
  EXPECT_TRUE(log.Contains("EditorLivelli: tipo di piolo sconosciuto 42 allo slot 2, nessun piolo creato"));
  // Two electric entries lack their template, yet the message comes once, so a long level does not
  // flood the log.
  EXPECT_EQ(log.Count("EditorLivelli: nessun template per il piolo Elettrico"), 1);
}

TEST_F(EditorLivelliTest, LoadingWithoutALevelWarnsAndClearingLeavesOneSlot) {
  LogCapture log;
  // Nothing has set livelloDaCaricare yet, so the call has to warn instead of reading a null
  // level.
  b().editor->CaricaLivello();
  EXPECT_TRUE(log.Contains("Seleziona un livello da caricare!"));
  Costruisci("nnnn");
  b().editor->CancellaLivello();
  EXPECT_EQ(b().NumeroRung(), 0);
  // An emptied ladder counts one slot, not zero, and the cursor rests on it.
  EXPECT_EQ(b().editor->numeroPioli, 1);
  EXPECT_EQ(b().editor->cursore, 1);
}

TEST_F(EditorLivelliTest, AGeneratedBlockIsBuiltAboveItsStartAndReturnedAsItsSlotRange) {
  // A fixed seed makes the generated layout repeatable.
  Random::Seed(7);
  b().editor->bloccoDaGenerare.lunghezzaDesiderata = 40;
  b().editor->bloccoDaGenerare.numeroPioliSalterini = 1;
  BloccoLivello blocco = b().editor->GeneraBloccoLivello(20);
  // The single bouncy rung lengthens the block by 12, so 40 requested slots become 52 and the
  // block ends at slot 72. The start slot itself stays outside, and the first rung is at 21.
  EXPECT_EQ(blocco, BloccoLivello(20, 20 + 40 + 12));
  EXPECT_EQ(b().editor->numeroPioli, 72);
  EXPECT_EQ(b().TipoAllo(20), TipoPiolo::Nessuno);
  EXPECT_EQ(b().TipoAllo(21), TipoPiolo::Normale);
  EXPECT_EQ(b().TipoAllo(72), TipoPiolo::Normale);
  // 52 slots less the 10 empty ones above the bouncy rung leave 42 rungs.
  EXPECT_EQ(b().NumeroRung(), 72 - 20 - 10);  // the bouncy rung's empty stretch
  // The generated map is left in livelloDaCaricare with one entry for each of the 52 slots, empty
  // ones included.
  EXPECT_EQ(b().editor->livelloDaCaricare->mappa.size(), 52u);
}

TEST_F(EditorLivelliTest, SnappedPositionAndMaximumScoreDiagnostics) {
  Costruisci("nnttn");
  {
    LogCapture log;
    EXPECT_EQ(b().editor->CalcolaPunteggioMassimo(), 2);  // 3 rungs count, teleports do not, minus one
    EXPECT_TRUE(log.Contains("2"));
  }
  b().editor->GetTransform()->SetPosition(Vector3(31, 3, 9));
  // Height is held to the ladder, so 3 rises to the first slot at 10 and, further down, 77 drops
  // to the top slot at 50. The sideways position lands on 25 or −25, and depth becomes 0.
  b().editor->LimitaPosizione();
  EXPECT_EQ(b().editor->GetTransform()->Position(), Vector3(25, 10, 0));
  b().editor->GetTransform()->SetPosition(Vector3(-14, 77, 0));
  b().editor->LimitaPosizione();
  EXPECT_EQ(b().editor->GetTransform()->Position(), Vector3(-25, 50, 0));
}

// A material that only remembers its named colours.
class MaterialeDiProva : public MaterialProperties {
 public:
  // A name exists only after SetColor has written it. GetColor answers white for an unknown name,
  // so a test that must prove a colour was never set has to ask here.
  bool HasProperty(const std::string& n) const override { return colori.count(n) != 0; }
  Color GetColor(const std::string& n) const override {
    auto it = colori.find(n);
    return it == colori.end() ? Color::White() : it->second;
  }
  void SetColor(const std::string& n, const Color& c) override { colori[n] = c; }
  std::map<std::string, Color> colori;
};

TEST_F(EditorLivelliTest, AnEnvironmentSetsSkyAndTintAndFillsTheSceneryContainers) {
  auto cielo = std::make_shared<MaterialeDiProva>();
  auto uber = std::make_shared<MaterialeDiProva>();
  b().editor->materialeCielo = cielo;
  b().editor->materialeUber = uber;
  Transform* radice = b().editor->GetTransform();
  b().editor->containerOggettiAllaBase = GameObject::Create("Base", radice)->GetTransform();
  for (auto& c : b().editor->containerOggettiTunnel) c = GameObject::Create("Tunnel", radice)->GetTransform();
  // Each use of the template adds one bare object, so the child count of a container tells how
  // many sets of scenery it holds.
  const Template* scenario = Templates::Register("Prova/Scenario", [](Transform* p) { return GameObject::Create("S", p); });

  auto asset = std::make_shared<AssetAmbientazione>();
  asset->coloreCielo.coloreInAlto = Color(0, 0, 1);
  asset->coloreCielo.coloreInBasso = Color(0, 1, 0);
  asset->tintaUberMaterial = Color(1, 0, 0);
  asset->oggettiAllaBase = scenario;
  b().editor->ambientazione = asset;
  // With a transition time of 0 the colours are in place when the call returns, with no frame run
  // in between.
  b().editor->ImpostaAmbientazione(0);
  EXPECT_EQ(cielo->GetColor("ColoreInAlto"), Color(0, 0, 1));
  EXPECT_EQ(uber->GetColor("ColoreInBasso"), Color(0, 1, 0));
  EXPECT_EQ(uber->GetColor("Colore"), Color(1, 0, 0));
  // The tint goes to the uber material alone; the sky receives only its gradient.
  EXPECT_FALSE(cielo->HasProperty("Colore"));
  EXPECT_EQ(b().editor->containerOggettiAllaBase->ChildCount(), 1);
  // No tunnel template: the tunnel containers stay empty; the tunnel slots are 100 apart.
  for (Transform* t : b().editor->containerOggettiTunnel) EXPECT_EQ(t->ChildCount(), 0);
  EXPECT_FLOAT_EQ(b().editor->containerOggettiTunnel[2]->Position().y - b().editor->containerOggettiTunnel[0]->Position().y,
                  200.0f);

  // Applying again replaces the scenery; with a transition the colours move
  // over time and the old set fades out beside the new one until it ends.
  asset->oggettiTunnel = scenario;
  asset->coloreCielo.coloreInAlto = Color(1, 1, 1);
  b().editor->ImpostaAmbientazione(1.0f);
  // Flushing first shows that the old base set is truly alive during the fade: a set already
  // marked for destruction would vanish here and leave one child. The tunnel containers were
  // empty, so they hold just the new set.
  Engine::FlushDestroyed();
  EXPECT_EQ(b().editor->containerOggettiAllaBase->ChildCount(), 2);
  for (Transform* t : b().editor->containerOggettiTunnel) EXPECT_EQ(t->ChildCount(), 1);
  // No frame has run since the call, so the sky still shows the colour the transition starts from.
  EXPECT_EQ(cielo->GetColor("ColoreInAlto"), Color(0, 0, 1));
  // Runs past the one-second transition, after which the old scenery is destroyed and the colours
  // have reached their targets.
  Secondi(1.2);
  Engine::FlushDestroyed();
  EXPECT_EQ(b().editor->containerOggettiAllaBase->ChildCount(), 1);
  EXPECT_EQ(cielo->GetColor("ColoreInAlto"), Color(1, 1, 1));
}

TEST_F(EditorLivelliTest, MissingEnvironmentIsLoggedAndChangesNothing) {
  LogCapture log;
  // A new builder has no environment set, so this reaches the path that logs and returns.
  b().editor->ImpostaAmbientazione(0);
  EXPECT_TRUE(log.Contains("EditorLivelli: nessuna ambientazione da impostare"));
  // Every shipped environment has an asset, so ask for one past the list.
  b().editor->CambiaAmbientazione(static_cast<Ambientazione>(numeroAmbientazioni));
  EXPECT_TRUE(log.Contains("EditorLivelli: ambientazione " + std::to_string(numeroAmbientazioni) + " non trovata"));
  // The failed lookup must not leave a half-chosen environment behind.
  EXPECT_EQ(b().editor->ambientazione, nullptr);
  // A shipped environment is found by its value.
  EXPECT_NE(b().editor->PrendiAssetAmbientazione(Ambientazione::Cielo), nullptr);
}

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// The free cursor works by position instead of by slot number. Crea snaps to the nearest slot,
// places the rung and moves up one slot, so repeated calls build upwards; Annulla takes back the
// last rung and returns the cursor to its slot.
TEST_F(EditorLivelliTest, TheFreeCursorPlacesSnappedRungsAndUndoesTheLastOne) {
  auto* cursore = GameObject::Create("Cursore")->AddComponent<CursoreCreaLivelli>();
  cursore->templatePioli = TemplatePioli::Templates();
  cursore->editorLivelli.Reset(b().editor);
  // A height of 27 snaps to slot 3 at 30, and the offsets to the side and in depth are dropped.
  // The two rungs go to slots 3 and 4, which leaves the cursor at 50.
  cursore->GetTransform()->SetPosition(Vector3(3, 27, 5));
  cursore->tipoDaCreare = TipoPiolo::Spinato;
  ASSERT_NE(cursore->Crea(), nullptr);
  cursore->tipoDaCreare = TipoPiolo::Normale;
  cursore->Crea();
  EXPECT_EQ(b().TipoAllo(3), TipoPiolo::Spinato);
  EXPECT_EQ(b().TipoAllo(4), TipoPiolo::Normale);
  EXPECT_EQ(cursore->GetTransform()->Position(), Vector3(0, 50, 0));
  cursore->Annulla();
  EXPECT_EQ(b().TipoAllo(4), TipoPiolo::Nessuno);
  EXPECT_EQ(b().TipoAllo(3), TipoPiolo::Spinato);
  EXPECT_EQ(cursore->GetTransform()->Position(), Vector3(0, 40, 0));
  LogCapture log;
  // The empty kind has no template, so Crea returns null and logs the kind; callers have to check
  // the result before using it.
  cursore->tipoDaCreare = TipoPiolo::Nessuno;
  EXPECT_EQ(cursore->Crea(), nullptr);
  EXPECT_TRUE(log.Contains("CursoreCreaLivelli: nessun template per il piolo Nessuno"));
}

}  // namespace
}  // namespace vc::test
