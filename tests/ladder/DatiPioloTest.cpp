/*
 * Checks how a rung record is classified, stored as JSON and printed for inspection. TabellaVerita
 * holds the expected answers for each kind and orientation, and ControllaRiga compares one record
 * with one row. The table is used twice: once on its own rungs and once on copies whose irrelevant
 * fields are changed, which shows which field each kind depends on. The remaining tests cover the
 * per-kind predicates, the numeric values of the enumerations and the text sent to the log,
 * including values outside the enumerations.
 */
#include "ladder/DatiPiolo.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

using Lato = DatiPiolo::Lato;
using LatoCentrale = DatiPiolo::LatoCentrale;
using Movimento = DatiPiolo::MovimentoMobile;

// Builds a rung in one expression for the table rows. The orientation arguments default to the
// values a fresh record has, so a row only spells out what its kind reads; fase stays as the
// constructor left it.
DatiPiolo Piolo(TipoPiolo tipo, Lato lato = Lato::Sinistra, LatoCentrale centrale = LatoCentrale::Sinistra,
                Movimento movimento = Movimento::Sinistra) {
  DatiPiolo d(tipo);
  d.lato = lato;
  d.latoCentrale = centrale;
  d.movimento = movimento;
  return d;
}

// One row of the catalogue's truth table: the rung, then the ten
// classifications in the table's column order.
struct Riga {
  const char* nome;
  DatiPiolo piolo;
  // Rows are filled by position, so this order must match the columns of TabellaVerita. All ten
  // are bool, and a swapped pair would compile without complaint.
  bool unsafe, scambia, sicuro, dopoVuoto, safeSotto, dueSafeSopra, destro, sinistro, destraOk, sinistraOk;
};

const bool Y = true;
const bool n = false;

// The rows are built on the first call and shared by reference afterwards. Mirrored kinds need
// care when editing: Mezzo with Lato::Sinistra is a left-handed rung, while Spezzato and
// Ghiacciato with Lato::Sinistra are right-handed ones.
const std::vector<Riga>& TabellaVerita() {
  static const std::vector<Riga> righe = {
      {"Nessuno", Piolo(TipoPiolo::Nessuno), n, n, n, n, n, n, n, n, n, n},
      {"Normale", Piolo(TipoPiolo::Normale), n, Y, Y, Y, n, n, n, n, Y, Y},
      {"Mezzo Sinistra", Piolo(TipoPiolo::Mezzo, Lato::Sinistra), n, n, n, n, n, n, n, Y, n, Y},
      {"Mezzo Destra", Piolo(TipoPiolo::Mezzo, Lato::Destra), n, n, n, n, n, n, Y, n, Y, n},
      {"Elettrico", Piolo(TipoPiolo::Elettrico), n, Y, n, n, Y, Y, n, n, n, n},
      {"Spezzato Sinistra", Piolo(TipoPiolo::Spezzato, Lato::Sinistra), n, n, n, n, n, n, Y, n, Y, n},
      {"Spezzato Destra", Piolo(TipoPiolo::Spezzato, Lato::Destra), n, n, n, n, n, n, n, Y, n, Y},
      {"Incandescente", Piolo(TipoPiolo::Incandescente), n, Y, Y, Y, n, n, n, n, Y, Y},
      {"Mobile Sinistra", Piolo(TipoPiolo::Mobile, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::Sinistra),
       n, n, n, n, n, n, n, Y, n, Y},
      {"Mobile Destra", Piolo(TipoPiolo::Mobile, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::Destra),
       n, n, n, n, n, n, Y, n, Y, n},
      {"Mobile CentraleSimmetrico",
       Piolo(TipoPiolo::Mobile, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::CentraleSimmetrico),
       n, Y, Y, n, n, n, n, n, Y, Y},
      {"Mobile CentraleAlternato",
       Piolo(TipoPiolo::Mobile, Lato::Sinistra, LatoCentrale::Sinistra, Movimento::CentraleAlternato),
       n, n, n, n, n, Y, n, n, n, n},
      {"Ghiacciato Sinistra", Piolo(TipoPiolo::Ghiacciato, Lato::Sinistra), n, n, n, n, n, n, Y, n, Y, n},
      {"Ghiacciato Destra", Piolo(TipoPiolo::Ghiacciato, Lato::Destra), n, n, n, n, n, n, n, Y, n, Y},
      {"Salterino", Piolo(TipoPiolo::Salterino), Y, n, n, n, n, n, n, n, n, n},
      {"Razzo", Piolo(TipoPiolo::Razzo), Y, n, n, n, n, n, n, n, n, n},
      {"Ghost Sinistra", Piolo(TipoPiolo::Ghost, Lato::Sinistra, LatoCentrale::Sinistra), n, n, n, n, n, n, n, Y, n, Y},
      {"Ghost Destra", Piolo(TipoPiolo::Ghost, Lato::Sinistra, LatoCentrale::Destra), n, n, n, n, n, n, Y, n, Y, n},
      {"Ghost Centro", Piolo(TipoPiolo::Ghost, Lato::Sinistra, LatoCentrale::Centro), n, Y, Y, Y, n, n, n, n, Y, Y},
      {"Magnetico", Piolo(TipoPiolo::Magnetico), n, n, n, n, n, Y, n, n, n, n},
      {"Teletrasporto", Piolo(TipoPiolo::Teletrasporto), Y, n, n, n, n, n, n, n, n, n},
      {"Invertito", Piolo(TipoPiolo::Invertito), n, Y, n, n, Y, n, n, n, n, n},
      {"Spinato", Piolo(TipoPiolo::Spinato), n, Y, Y, n, n, n, n, n, Y, Y},
  };
  return righe;
}

// The rung is passed apart from its row so that an altered copy can be held against the same
// expected answers.
void ControllaRiga(const Riga& r, const DatiPiolo& d) {
  EXPECT_EQ(d.IsUnsafe(), r.unsafe);
  EXPECT_EQ(d.PuoScambiareMani(), r.scambia);
  EXPECT_EQ(d.IsCompletelySafe(), r.sicuro);
  EXPECT_EQ(d.IsSpawnabileDopoIlVuoto(), r.dopoVuoto);
  EXPECT_EQ(d.NecessitaPioloSafeSotto(), r.safeSotto);
  // This classification has no column because it is true for every row, even Nessuno.
  EXPECT_TRUE(d.NecessitaPioloSafeSopra());
  EXPECT_EQ(d.NecessitaDuePioliSafeSopra(), r.dueSafeSopra);
  EXPECT_EQ(d.IsDestro(), r.destro);
  EXPECT_EQ(d.IsSinistro(), r.sinistro);
  EXPECT_EQ(d.IsDestraPraticabile(), r.destraOk);
  EXPECT_EQ(d.IsSinistraPraticabile(), r.sinistraOk);
}

TEST(DatiPiolo, TruthTableOfEveryKindAndOrientation) {
  for (const Riga& r : TabellaVerita()) {
    SCOPED_TRACE(r.nome);
    ControllaRiga(r, r.piolo);
  }
}

TEST(DatiPiolo, ClassificationIgnoresFieldsTheKindDoesNotRead) {
  // Every row again with the fields its kind does not read set to every
  // other value: the result must not move.
  for (const Riga& r : TabellaVerita()) {
    const TipoPiolo t = r.piolo.tipo;
    // Two sides, three central sides and four movements give 24 variants of each row. Fields the
    // kind does read keep the row's value, so some variants of a row are identical.
    for (int lato = 0; lato < 2; ++lato) {
      for (int centrale = 0; centrale < 3; ++centrale) {
        for (int mov = 0; mov < 4; ++mov) {
          DatiPiolo d = r.piolo;
          // For these three kinds lato selects between the left and right rows of the table, so
          // changing it would rightly change the answers. The same holds for latoCentrale on Ghost
          // and movimento on Mobile below.
          const bool leggeLato = t == TipoPiolo::Mezzo || t == TipoPiolo::Spezzato || t == TipoPiolo::Ghiacciato;
          if (!leggeLato) d.lato = static_cast<Lato>(lato);
          if (t != TipoPiolo::Ghost) d.latoCentrale = static_cast<LatoCentrale>(centrale);
          if (t != TipoPiolo::Mobile) d.movimento = static_cast<Movimento>(mov);
          // The phase is changed for every kind without exception, since no classification may
          // depend on it.
          d.fase = 0.1f * static_cast<float>(mov);
          SCOPED_TRACE(std::string(r.nome) + " lato " + std::to_string(lato) + " centrale " +
                       std::to_string(centrale) + " movimento " + std::to_string(mov));
          ControllaRiga(r, d);
        }
      }
    }
  }
}

TEST(DatiPiolo, OneTestPerKindAndTheThreeOrientationTests) {
  // Kind 0 is Nessuno and must fail all fourteen predicates. For the others the predicate at index
  // k answers for kind k + 1: v = 6 is Mobile, so only esiti[5] may be true.
  for (int v = 0; v <= 14; ++v) {
    const DatiPiolo d(static_cast<TipoPiolo>(v));
    const std::vector<bool> esiti = {d.IsNormale(),  d.IsMezzo(),         d.IsElettrico(), d.IsSpezzato(),
                                     d.IsIncandescente(), d.IsMobile(),   d.IsGhiacciato(), d.IsSalterino(),
                                     d.IsRazzo(),    d.IsGhost(),         d.IsMagnetico(),  d.IsTeletrasporto(),
                                     d.IsInvertito(), d.IsSpinato()};
    for (int k = 0; k < 14; ++k) EXPECT_EQ(esiti[k], k + 1 == v) << "kind " << v << " test " << k + 1;
  }
  EXPECT_TRUE(Piolo(TipoPiolo::Ghost, Lato::Destra, LatoCentrale::Centro).IsGhostSafe());
  // The same central side on another kind must not count: the predicate needs both the kind and
  // the orientation.
  EXPECT_FALSE(Piolo(TipoPiolo::Normale, Lato::Destra, LatoCentrale::Centro).IsGhostSafe());
  EXPECT_TRUE(Piolo(TipoPiolo::Mobile, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleSimmetrico).IsMobileSafe());
  EXPECT_FALSE(Piolo(TipoPiolo::Mobile, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato).IsMobileSafe());
  EXPECT_TRUE(Piolo(TipoPiolo::Mobile, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato).IsMobileAlternato());
  EXPECT_FALSE(Piolo(TipoPiolo::Spinato, Lato::Destra, LatoCentrale::Centro, Movimento::CentraleAlternato).IsMobileAlternato());
}

TEST(DatiPiolo, ConstructorsAndJsonFormInFieldOrder) {
  const DatiPiolo vuoto;
  EXPECT_EQ(vuoto.tipo, TipoPiolo::Nessuno);
  const DatiPiolo soloTipo(TipoPiolo::Ghost);
  EXPECT_EQ(soloTipo, Piolo(TipoPiolo::Ghost));

  // Each field is moved off its default, so a field lost in copying or in the JSON round trip
  // would break the equality.
  DatiPiolo d(TipoPiolo::Mobile);
  d.lato = Lato::Destra;
  d.latoCentrale = LatoCentrale::Centro;
  d.movimento = Movimento::CentraleAlternato;
  d.fase = 0.3f;
  const DatiPiolo copia(d);
  EXPECT_EQ(copia, d);
  // Enumerations are stored as integers, so renumbering one would change the meaning of saved
  // levels. The phase is written in its short form, 0.3, not as the longer decimal expansion of
  // the float.
  EXPECT_EQ(DumpJson(Json(d), false), R"({"tipo":6,"lato":1,"latoCentrale":2,"movimento":3,"fase":0.3})");
  EXPECT_EQ(Json(d).get<DatiPiolo>(), d);
  EXPECT_EQ(DumpJson(Json(vuoto), false), R"({"tipo":0,"lato":0,"latoCentrale":0,"movimento":0,"fase":0.0})");
  // A level file may carry only the kind.
  EXPECT_EQ(ParseJson(R"({"tipo":14})", "test")->get<DatiPiolo>(), DatiPiolo(TipoPiolo::Spinato));
}

TEST(DatiPiolo, InspectionTextOfTheRungUnderTheCursor) {
  DatiPiolo mezzo(TipoPiolo::Mezzo);
  mezzo.lato = Lato::Destra;
  mezzo.latoCentrale = LatoCentrale::Centro;
  mezzo.movimento = Movimento::CentraleSimmetrico;
  mezzo.fase = 0.7f;
  LogCapture log;
  // With the console off the entries still reach the LogCapture. It is switched on again before
  // the ASSERT below, because a failed ASSERT leaves the test at once and would keep it off for
  // later tests.
  Debug::SetConsoleEnabled(false);
  ControllaPiolo(&mezzo);
  ControllaPiolo(nullptr);
  Debug::SetConsoleEnabled(true);
  ASSERT_EQ(log.Entries().size(), 2u);
  EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
  EXPECT_EQ(log.Entries()[0].message,
            "<b>Mezzo</b>\nUnsafe = False\nPuoScambiareMani = False\nIsCompletelySafe = False"
            "\nIsSpawnabileDopoIlVuoto = False\nNecessitaPioloSafeSotto = False"
            "\nNecessitaPioloSafeSopra = True\nNecessitaDuePioliSafeSopra = False"
            "\nIsDestraPraticabile = True\nIsSinistraPraticabile = False\nIsDestro = True"
            "\nIsSinistro = False\nFase = 0.7\nLato = Destra\nLatoCentrale = Centro"
            "\nMovimento = CentraleSimmetrico");
  // A null rung is a valid argument and gives an entry of its own, which is why two entries are
  // expected.
  EXPECT_EQ(log.Entries()[1].message, "NULL");
}

TEST(DatiPiolo, InspectionTextOfWholePhasesAndValuesOutsideTheEnumerations) {
  DatiPiolo d(TipoPiolo::Spinato);
  d.fase = 1.0f;
  const std::string testo = TestoIspezionePiolo(d);
  // rfind with position 0 can only match at the start, so a result of 0 means the text begins with
  // this prefix.
  EXPECT_EQ(testo.rfind("<b>Spinato</b>\nUnsafe = False\nPuoScambiareMani = True\n", 0), 0u);
  EXPECT_NE(testo.find("\nIsCompletelySafe = True\n"), std::string::npos);
  // A whole phase is printed without decimals, as 1, unlike the JSON form, which writes 0.0.
  EXPECT_NE(testo.find("\nFase = 1\nLato = Sinistra\nLatoCentrale = Sinistra\nMovimento = Sinistra"),
            std::string::npos);
  // A corrupt level file can carry any integer; it is shown as its number.
  DatiPiolo strano = ParseJson(R"({"tipo":42,"lato":7,"latoCentrale":-1,"movimento":9})", "test")->get<DatiPiolo>();
  // The expected header is exactly ten characters long, line break included.
  EXPECT_EQ(TestoIspezionePiolo(strano).substr(0, 10), "<b>42</b>\n");
  EXPECT_NE(TestoIspezionePiolo(strano).find("\nLato = 7\nLatoCentrale = -1\nMovimento = 9"), std::string::npos);
  // An unknown kind gets the cautious answer: it is neither safe nor usable from the right.
  EXPECT_FALSE(strano.IsCompletelySafe());
  EXPECT_FALSE(strano.IsDestraPraticabile());
}

}  // namespace
}  // namespace vc
