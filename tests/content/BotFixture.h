// The bot tests' shared set-up: a fresh engine before and after each run, and
// the console quiet while the bot plays (its log still reaches a LogCapture).
// `Base` is the GoogleTest base: ::testing::Test, or TestWithParam<…> for a
// test per level.
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace vc::test {

template <typename Base = ::testing::Test>
class BotFixture : public Base {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Debug::SetConsoleEnabled(false);
  }
  void TearDown() override {
    Debug::SetConsoleEnabled(true);
    Engine::ResetForTests();
  }
};

}  // namespace vc::test
