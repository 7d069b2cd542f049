// The shipped story and race levels as a whole: the story is numbered from 1
// with no gap and at least thirty levels, every weekday has its race, each
// level names a real environment, track and operations, and the story
// teaches one thing at a time — the three gesture cards where their gesture
// is first needed, one new rung kind per level at most, every kind by the end.
#include "core/GiornoDellaSettimana.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ladder/Livello.h"
#include "play/ControllerLivello.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vc {
namespace {

class LevelContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
    for (int n = 1; Resources::Exists("Livelli/Livello_" + std::to_string(n)); ++n) {
      storia.push_back(CaricaLivelloDaRisorse("Livelli/Livello_" + std::to_string(n)));
      ASSERT_NE(storia.back(), nullptr) << "Livello_" << n;
    }
    for (int g = 0; g < 7; ++g) {
      const std::string giorno = NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g));
      gare.push_back(CaricaLivelloDaRisorse("Livelli/Livello_" + giorno));
      ASSERT_NE(gare.back(), nullptr) << "no race for " << giorno;
    }
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }

  static bool HaEvento(const Livello& l, const std::string& nome) {
    auto uguale = [&](const EventoLivello& e) { return e.nomeEvento == nome; };
    return std::any_of(l.eventiPiolo.begin(), l.eventiPiolo.end(), uguale) ||
           std::any_of(l.eventiUpdate.begin(), l.eventiUpdate.end(), uguale);
  }
  // The 1-based number of the first story level with a rung passing `test`; 0 when none has one.
  template <typename Test>
  int PrimoConPiolo(Test test) const {
    for (size_t i = 0; i < storia.size(); ++i)
      if (std::any_of(storia[i]->mappa.begin(), storia[i]->mappa.end(), test)) return static_cast<int>(i) + 1;
    return 0;
  }

  std::vector<std::shared_ptr<Livello>> storia, gare;
};

TEST_F(LevelContentTest, TheStoryIsNumberedWithoutGapsAndNoFileIsLeftOut) {
  EXPECT_GE(storia.size(), 30u);
  // Every level file is a story level 1 … N or a weekday's race: one named otherwise, or numbered past a
  // gap, would never be played.
  std::set<std::string> attesi;
  for (size_t n = 1; n <= storia.size(); ++n) attesi.insert("Livelli/Livello_" + std::to_string(n));
  for (int g = 0; g < 7; ++g) attesi.insert("Livelli/Livello_" + NomeGiornoDellaSettimana(static_cast<GiornoDellaSettimana>(g)));
  for (const std::string& percorso : Resources::List("Livelli")) EXPECT_TRUE(attesi.count(percorso)) << percorso;
}

TEST_F(LevelContentTest, EveryLevelNamesRealEnvironmentsTracksAndOperations) {
  const std::vector<std::string> operazioni = ControllerLivello::NomiOperazioni();
  std::vector<std::shared_ptr<Livello>> tutti = storia;
  tutti.insert(tutti.end(), gare.begin(), gare.end());
  for (const auto& l : tutti) {
    SCOPED_TRACE(l->nome);
    EXPECT_TRUE(IsAmbientazioneValida(l->ambientazione));
    if (l->sovrascriviMusica) {
      EXPECT_TRUE(Resources::Exists("Musiche/" + l->tracciaMusicale.GetNome()));
    }
    for (const auto* eventi : {&l->eventiPiolo, &l->eventiUpdate})
      for (const EventoLivello& e : *eventi)
        EXPECT_NE(std::find(operazioni.begin(), operazioni.end(), e.nomeEvento), operazioni.end()) << e.nomeEvento;
    ASSERT_FALSE(l->mappa.empty());
    EXPECT_NE(l->mappa.back().tipo, TipoPiolo::Nessuno) << "nobody can grip an empty top slot";
  }
}

TEST_F(LevelContentTest, EmptyStretchesOnlyAboveRungsThatCarryTheClimberOverThem) {
  // A hand climbs two slots at a time: an empty slot stops it unless a bouncy, teleport or rocket rung
  // carries the climber over, and what follows the gap must be a rung a landing hand can take.
  std::vector<std::shared_ptr<Livello>> tutti = storia;
  tutti.insert(tutti.end(), gare.begin(), gare.end());
  for (const auto& l : tutti) {
    const std::vector<DatiPiolo>& m = l->mappa;
    for (size_t i = 0; i < m.size(); ++i) {
      if (m[i].tipo != TipoPiolo::Nessuno || (i > 0 && m[i - 1].tipo == TipoPiolo::Nessuno)) continue;
      size_t fine = i;
      while (fine < m.size() && m[fine].tipo == TipoPiolo::Nessuno) ++fine;
      EXPECT_TRUE(i > 0 && m[i - 1].IsUnsafe()) << l->nome << ": empty slots from entry " << i << " follow no carrier";
      if (fine < m.size()) {
        EXPECT_TRUE(m[fine].IsSpawnabileDopoIlVuoto()) << l->nome << ": entry " << fine << " cannot end a gap";
      }
    }
  }
}

TEST_F(LevelContentTest, GestureCardsComeWhereTheirGestureIsFirstNeeded) {
  ASSERT_GE(storia.size(), 3u);
  EXPECT_TRUE(HaEvento(*storia[0], "TutorialTapToClimb"));
  // The swap is taught in the first level with a rung only one hand may take, the hang in the first
  // level with a bouncy rung (the first jump).
  const int unLato = PrimoConPiolo([](const DatiPiolo& d) { return d.IsDestro() || d.IsSinistro(); });
  const int salto = PrimoConPiolo([](const DatiPiolo& d) { return d.IsSalterino(); });
  ASSERT_GT(unLato, 0);
  ASSERT_GT(salto, 0);
  EXPECT_TRUE(HaEvento(*storia[static_cast<size_t>(unLato - 1)], "TutorialSwipeToSwap")) << "level " << unLato;
  EXPECT_TRUE(HaEvento(*storia[static_cast<size_t>(salto - 1)], "TutorialTapToHang")) << "level " << salto;
  // Each card once, and no card in a race (a timed run is no place for a lesson).
  for (const char* carta : {"TutorialTapToClimb", "TutorialSwipeToSwap", "TutorialTapToHang"})
    EXPECT_EQ(std::count_if(storia.begin(), storia.end(), [&](const auto& l) { return HaEvento(*l, carta); }), 1) << carta;
  for (const auto& g : gare) EXPECT_TRUE(g->eventiPiolo.empty() && g->eventiUpdate.empty()) << g->nome;
}

TEST_F(LevelContentTest, TheStoryBringsInOneRungKindAtATime) {
  std::map<TipoPiolo, int> introdotto;  // kind → the level that brings it in
  for (size_t i = 0; i < storia.size(); ++i) {
    std::set<TipoPiolo> nuovi;
    for (const DatiPiolo& d : storia[i]->mappa)
      if (d.tipo != TipoPiolo::Nessuno && !introdotto.count(d.tipo)) nuovi.insert(d.tipo);
    EXPECT_LE(nuovi.size(), 1u) << storia[i]->nome << " brings in " << nuovi.size() << " new kinds";
    for (TipoPiolo t : nuovi) introdotto[t] = static_cast<int>(i) + 1;
  }
  // All fourteen kinds of rung are met before the story ends.
  EXPECT_EQ(introdotto.size(), 14u);
  EXPECT_EQ(introdotto[TipoPiolo::Normale], 1);
}

}  // namespace
}  // namespace vc
