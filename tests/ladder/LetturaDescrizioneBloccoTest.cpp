/*
 * Checks how a block description is read from JSON and how a generated block is written back. Each
 * text is parsed and handed to the verifying reader, which gives either a record or nothing plus
 * an error text. The tests compare the counts of the record, the full wording of the error or the
 * dumped JSON, so a changed message or member order has to be changed here too.
 */
#include "ladder/LetturaDescrizioneBlocco.h"

#include "ladder/GeneratoreLivelli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vc {
namespace {

// Text that isn't JSON fails the test but is replaced by an empty value, so the missing result is
// never dereferenced. The last parameter is the slot where the block would start.
std::optional<DescrizioneBlocco> Leggi(const std::string& testo, std::string& errore, int inizio = 0) {
  const std::optional<Json> json = ParseJson(testo, "test");
  EXPECT_TRUE(json.has_value()) << testo;
  return LeggiDescrizioneBloccoVerificata(json.value_or(Json()), inizio, errore);
}

TEST(LetturaDescrizioneBlocco, CountsMissingFromTheFileAreDerivedFromTheirShares) {
  std::string errore;
  const auto d = Leggi(R"({"lunghezzaDesiderata": 200, "densita": 0.5, "percentualePioliMezzo": 10,
                           "percentualePioliSpinati": 10, "numeroPioliSpinati": 3})", errore);
  ASSERT_TRUE(d) << errore;
  EXPECT_EQ(d->lunghezzaDesiderata, 200);
  // The file gives only a share for this kind, so the count has to match the one computed from
  // density, share and length.
  EXPECT_EQ(d->numeroPioliMezzo, DescrizioneBlocco::CalcolaNumero(0.5f, 10.0f, 200));
  EXPECT_EQ(d->numeroPioliSpinati, 3);  // written counts are kept
  EXPECT_EQ(d->numeroPioliRazzo, 0);
  // The record's own full form reads back unchanged.
  DescrizioneBlocco completa;
  completa.percentualePioliGhost = 7.5f;
  completa.CalcolaNumeroPioli();
  const auto riletta = Leggi(DumpJson(Json(completa)), errore);
  ASSERT_TRUE(riletta) << errore;
  // Comparing the JSON forms covers whatever the record writes out, the fractional share included.
  EXPECT_EQ(Json(*riletta), Json(completa));
  EXPECT_TRUE(Leggi("{}", errore).has_value());
}

TEST(LetturaDescrizioneBlocco, NamesTheFirstProblemOfABadDescription) {
  struct Caso {
    std::string testo;
    std::string errore;
  };
  // 1e39 is a valid double but exceeds the largest float, about 3.4e38, so it counts as out of
  // range. The length limit applies to the slots the rungs need, not only to the requested length.
  // The last total is 2147483647 × 12 + 100, which no longer fits 32 bits and must be reported
  // without wrapping.
  const std::vector<Caso> casi = {
      {"[1, 2]", "the block description must be a JSON object"},
      {R"({"lunghezzaDesiderata": -5})", "lunghezzaDesiderata must be between 0 and 2147483647, got one out of that range"},
      {R"({"lunghezzaDesiderata": 12.5})", "lunghezzaDesiderata must be a whole number, got a fractional or out-of-range number"},
      {R"({"lunghezzaDesiderata": "100"})", "lunghezzaDesiderata must be a whole number, got a string"},
      {R"({"lunghezzaDesiderata": 1e12})", "lunghezzaDesiderata must be between 0 and 2147483647, got one out of that range"},
      {R"({"densita": -1})", "densita must be a finite number of at least 0, got one out of that range"},
      {R"({"densita": 1e39})", "densita must be a finite number of at least 0, got one out of that range"},
      {R"({"percentualePioliGhost": null})", "percentualePioliGhost must be a number, got a null"},
      {R"({"numeroPioliRazzo": -1})", "numeroPioliRazzo must be between 0 and 2147483647, got one out of that range"},
      {R"({"numeroPioliMezzo": true})", "numeroPioliMezzo must be a whole number, got a boolean"},
      {R"({"percentualePioliLava": 3})", "unknown member \"percentualePioliLava\" in the block description"},
      {R"({"densita": [[1, 2], {"x": 3}]})", "densita must be a number, got an array"},
      {R"({"numeroPioliRazzo": {"n": 1}})", "numeroPioliRazzo must be a whole number, got an object"},
      {R"({"numeroPioliRazzo": 20000})", "the block would be 1060100 slots long; at most 1000000 are generated"},
      {R"({"densita": 1e30, "percentualePioliSalterini": 50})",
       "the block would be 25769803864 slots long; at most 1000000 are generated"},
  };
  for (const Caso& c : casi) {
    std::string errore;
    EXPECT_FALSE(Leggi(c.testo, errore).has_value()) << c.testo;
    EXPECT_EQ(errore, c.errore) << c.testo;
  }
  std::string errore;
  // 2147483600 + 100 passes 2147483647, so the end of the block couldn't be held in an int. The
  // same length read from slot 0 is accepted below, where 100.0 also counts as a whole number.
  EXPECT_FALSE(Leggi(R"({"lunghezzaDesiderata": 100})", errore, 2147483600).has_value());
  EXPECT_EQ(errore, "a block of 100 slots starting at 2147483600 would end past the last slot");
  EXPECT_TRUE(Leggi(R"({"lunghezzaDesiderata": 100.0})", errore).has_value()) << errore;
}

TEST(LetturaDescrizioneBlocco, OutputHoldsTheBlockAndTheMapInOrder) {
  DatiPiolo mezzo(TipoPiolo::Mezzo);
  mezzo.lato = DatiPiolo::Lato::Destra;
  mezzo.fase = 0.6f;
  // Three records fill the block from 10 to 13, since the final index is one past the last slot.
  const Json j = JsonBloccoGenerato(BloccoLivello(10, 13), {DatiPiolo(TipoPiolo::Normale), mezzo,
                                                            DatiPiolo(TipoPiolo::Normale)});
  // Kinds and sides are written as their numbers, and the float 0.6 must come out as 0.6, without
  // the digits a widening to double would add.
  EXPECT_EQ(DumpJson(j, false),
            R"({"blocco":{"indiceIniziale":10,"indiceFinale":13},"mappa":[)"
            R"({"tipo":1,"lato":0,"latoCentrale":0,"movimento":0,"fase":0.0},)"
            R"({"tipo":2,"lato":1,"latoCentrale":0,"movimento":0,"fase":0.6},)"
            R"({"tipo":1,"lato":0,"latoCentrale":0,"movimento":0,"fase":0.0}]})");
}

}  // namespace
}  // namespace vc
