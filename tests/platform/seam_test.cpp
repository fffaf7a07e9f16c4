// The seam in force: the real one while no scope is alive, else the innermost scope's, and the
// one before it back as each scope ends.
#include <gtest/gtest.h>

#include "core/seam.h"

namespace {

struct Answer {
  int value;
};

TEST(ScopedSeam, PutsItsSeamInForceAndRestoresThePrevious) {
  Answer real{0}, outer{1}, inner{2};
  using Scoped = pw::ScopedSeam<Answer>;
  EXPECT_EQ(Scoped::InForce(real).value, 0);
  {
    const Scoped outerScope(outer);
    EXPECT_EQ(Scoped::InForce(real).value, 1);
    {
      const Scoped innerScope(inner);
      EXPECT_EQ(Scoped::InForce(real).value, 2);
    }
    EXPECT_EQ(Scoped::InForce(real).value, 1);
  }
  EXPECT_EQ(Scoped::InForce(real).value, 0);
}

}  // namespace
