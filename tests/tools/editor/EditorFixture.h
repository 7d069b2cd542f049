// Shared pieces of the editor mode's tests: the "Editor" scene built headless
// on a level of the test's own, files in a private temporary folder, and the
// content folder pointed there so a save without a destination cannot touch
// the shipped levels.
#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "ladder/EditorLivelli.h"
#include "ladder/Livello.h"
#include "ladder/Piolo.h"
#include "render/Screen.h"
#include "tools/editor/ScenaEditor.h"
#include "tools/editor/SessioneEditor.h"
#include "tools/editor/TastiIniziali.h"
#include "tools/levels/TestoLivello.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace vc::test {

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Screen::SetSize(1280, 720);
    Debug::SetConsoleEnabled(false);
    Random::Seed(11);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    cartella_ = std::filesystem::temp_directory_path() /
                ("vc_editor_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(cartella_);
    std::filesystem::create_directories(cartella_ / "Resources" / "Livelli");
  }
  void TearDown() override {
    Engine::ResetForTests();
    Application::ResetForTests();
    Resources::SetContentDir("");
    Screen::ResetForTests();
    Debug::SetConsoleEnabled(true);
    std::filesystem::remove_all(cartella_);
  }

  std::string File(const std::string& nome) const { return (cartella_ / nome).string(); }
  std::string Cartella() const { return cartella_.string(); }

  // A level file of the test's own, written as the game's level files are.
  std::string ScriviLivello(const std::string& nome, const Livello& livello) const {
    const std::string percorso = File(nome);
    EXPECT_TRUE(SalvaLivello(livello, percorso));
    return percorso;
  }

  SessioneEditor* Apri(const std::string& livello, const std::string& salvaIn = "") {
    OpzioniEditor o;
    o.livello = livello;
    o.salvaIn = salvaIn;
    return Apri(o);
  }
  SessioneEditor* Apri(const OpzioniEditor& o) {
    sessione = ScenaEditor::Costruisci(o);
    editor = sessione->editorLivelli.Get();
    return sessione;
  }

  // Presses a --keys list through the engine's input (one key per two frames,
  // as the command does) and lets the frames run until the last is released.
  void Premi(const std::string& elenco) {
    auto* t = sessione->GetGameObject()->AddComponent<TastiIniziali>();
    std::string errato;
    ASSERT_TRUE(TastiIniziali::Leggi(elenco, t->tasti, t->conShift, errato)) << errato;
    for (int i = 0; i < 4 * static_cast<int>(t->tasti.size()) + 4 && !t->IsFinito(); ++i) Frames(1);
    ASSERT_TRUE(t->IsFinito()) << elenco;
    Frames(1);  // the last release is seen
    Object::Destroy(t);
  }

  // The kind at a slot of the built ladder (Nessuno where there is no rung).
  TipoPiolo TipoAllo(int slot) const {
    Piolo* p = editor->PrendiPiolo(10.0f * static_cast<float>(slot));
    return p ? p->dati.tipo : TipoPiolo::Nessuno;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60.0);
  }

  SessioneEditor* sessione = nullptr;
  EditorLivelli* editor = nullptr;

 private:
  std::filesystem::path cartella_;
};

inline std::vector<DatiPiolo> Normali(int n) { return std::vector<DatiPiolo>(static_cast<size_t>(n), DatiPiolo(TipoPiolo::Normale)); }

}  // namespace vc::test
