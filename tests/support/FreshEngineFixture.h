// The bot tests' set-up, shared with the content checks and the headless
// loop's test: a fresh engine before and after each test, and the console
// quiet meanwhile (the log still reaches a LogCapture). `Base` is the
// GoogleTest base: ::testing::Test, or TestWithParam<…> for a test per level.
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace vc::test {

template <typename Base = ::testing::Test>
class FreshEngineFixture : public Base {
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
