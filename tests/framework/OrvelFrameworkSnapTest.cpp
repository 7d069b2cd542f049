/*
 * Checks rounding a value to a multiple of a grid size, to the nearest line, the one below or the
 * one above. A table covers negative values, a tie and values a hair off a line; a second test
 * covers a zero grid, which returns the value unchanged.
 */
#include "engine/Log.h"
#include "framework/OrvelFramework.h"

#include <gtest/gtest.h>

namespace vc {
namespace {

TEST(OrvelFrameworkSnapTest, SnapsToTheNearerLowerOrUpperGridLine) {
  struct Caso {
    float valore, griglia;
    TipoSnap tipo;
    float atteso;
  };
  for (const Caso& c : {Caso{8, 5.3f, TipoSnap::Snap, 10.6f}, Caso{7.9f, 5.3f, TipoSnap::Snap, 5.3f},
                        Caso{8, 5.3f, TipoSnap::Floor, 5.3f}, Caso{-7, 5.3f, TipoSnap::Snap, -5.3f},
                        Caso{-7, 5.3f, TipoSnap::Floor, -10.6f}, Caso{-7, 5.3f, TipoSnap::Ceil, -5.3f},
                        Caso{15, 10, TipoSnap::Snap, 20}, Caso{14.99f, 10, TipoSnap::Snap, 10},
                        Caso{12, -10, TipoSnap::Ceil, 20},  // the grid's sign is ignored
                        Caso{30, 10, TipoSnap::Floor, 30}, Caso{30, 10, TipoSnap::Ceil, 30},
                        Caso{29.9999f, 10, TipoSnap::Floor, 30},  // a float remainder just under a line
                        Caso{-29.9999f, 10, TipoSnap::Ceil, -30}}) {
    EXPECT_NEAR(OrvelFramework::Snap(c.valore, c.griglia, c.tipo), c.atteso, 1e-4f)
        << c.valore << " on " << c.griglia << " mode " << static_cast<int>(c.tipo);
  }
}

TEST(OrvelFrameworkSnapTest, AZeroGridIsRefusedWithALogLine) {
  LogCapture log;
  EXPECT_FLOAT_EQ(OrvelFramework::Snap(7.5f, 0.0f), 7.5f);
  EXPECT_TRUE(log.Contains("SNAP: hai assegnato ZERO come dimensione griglia!"));
}

}  // namespace
}  // namespace vc
