// Once a scene is steady, drawing a frame allocates nothing: the renderer's
// lists, instance streams, particle pools, trail rings and streamed meshes
// all reuse their storage. Counted by replacing the global operator new for
// this test binary (counting only while a test asks). AddressSanitizer owns
// the allocator in its builds, so there the count is not taken.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "render/Renderer.h"
#include "demo/RenderDemo.h"
#include "tests/support/ScreenshotFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement pairs malloc with free; GCC, seeing both inlined into one
// function, would call that a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_counting{false};
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define VC_COUNTS_ALLOCATIONS 0
#else
#define VC_COUNTS_ALLOCATIONS 1
void* operator new(std::size_t n) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace vc {
namespace {

TEST(RenderAllocation, ASteadyFrameOfTheDemoSceneAllocatesNothing) {
  if (!VC_COUNTS_ALLOCATIONS) GTEST_SKIP() << "the sanitizer's allocator is not counted";
  Debug::SetConsoleEnabled(false);
  Engine::ResetForTests();
  test::TestWindow ctx;
  VC_OPEN_TEST_WINDOW(ctx)
  RenderDemo::Build();
  // The UI overlay is another engineer's pass with its own budget; this
  // checks the 3D renderer and its drawables.
  for (GameObject* root : Engine::Roots())
    if (root->Name() == "UiDemo") root->SetActive(false);
  for (int i = 0; i < 60; ++i) Engine::Frame(1.0 / 60.0);  // particles, trail and buffers reach their size
  g_allocations = 0;
  g_counting = true;
  for (int i = 0; i < 10; ++i) Engine::Frame(1.0 / 60.0);
  g_counting = false;
  EXPECT_EQ(g_allocations.load(), 0);
  EXPECT_GT(Renderer::DrawCalls(), 5);  // and it did draw
  Engine::ResetForTests();
}

}  // namespace
}  // namespace vc
