#include <gtest/gtest.h>

#include "Hilfen.h"

namespace {

TEST(ProgrammTest, Platzhalter) {
  const auto lauf = spiele("Wanderer\n0\n");
  EXPECT_EQ(lauf.status, 0);
}

}  // namespace
