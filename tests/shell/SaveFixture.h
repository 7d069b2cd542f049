// A fresh, private data folder for each test that saves, so no test ever
// reaches the player's own save; the save store starts uninitialised.
#pragma once

#include "engine/DurableWriter.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "shell/SaveManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace vc {

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleEnabled(false);
    Engine::ResetForTests();
    char pattern[] = "/tmp/vc-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    FileSystem::SetDataPath(dir_);
    SaveManager::ReimpostaPerTest();
  }
  void TearDown() override {
    Engine::ResetForTests();
    DurableWriter::SetBackground(false);
    SaveManager::ReimpostaPerTest();
    FileSystem::SetDataPath("");
    std::filesystem::remove_all(dir_);
    Debug::SetConsoleEnabled(true);
  }
  std::string Cartella() const { return dir_ + "/saveData"; }
  std::string File(const std::string& nome) const { return Cartella() + "/" + nome; }
  static std::string Leggi(const std::string& path) { return FileSystem::ReadText(path).value_or(""); }
  static void Scrivi(const std::string& path, const std::string& testo) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(FileSystem::WriteText(path, testo));
  }
  // The files of the store's folder whose name starts with `prefisso`.
  std::vector<std::string> FileCheIniziano(const std::string& prefisso) const {
    std::vector<std::string> out;
    for (const std::string& n : FileSystem::ListFiles(Cartella()))
      if (n.rfind(prefisso, 0) == 0) out.push_back(n);
    return out;
  }

  std::string dir_;
};

}  // namespace vc
