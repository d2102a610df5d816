// The refusal of data whose rank estimates overflow single precision: one row
// for each quantity checked, in the order they are computed, each refused
// after the echo and before the first report line.
#include <gtest/gtest.h>

#include <string>

#include "homorank/test_helpers.h"

namespace {

using homorank_test::contains;
using homorank_test::run;

TEST(RefuseOverflowingEstimates, EachQuantityRefusedAfterTheEcho) {
  struct Case {
    const char* input;
    const char* what;  // the quantity named in message 1006
  };
  const Case cases[] = {
      // 3.3e38 - (-3.3e38) = 6.6e38.
      {"2\n1 1\n-3.3e38\n3.3e38\n0.05\n",
       "the difference of an observation of group 1 and one of group 2"},
      // Differences 1.3e38 and -3e38 (finite), shift -0.85e38; effects
      // -0.567e38 and 0.283e38, so -3.3e38 - 0.283e38 = -3.58e38.
      {"2\n1 2\n-2e38\n-3.3e38 1e38\n0.05\n",
       "the residual of an observation about its group's effect"},
      // Shift 3.3e38 (the median of 3.3e38 three times, 0.8e38 twice);
      // effects 2.75e38 and -0.55e38; residuals 0.55e38 four times and
      // 3.05e38 twice, whose Walsh averages have the median 1.8e38; group 1
      // lies at 1.8e38 + 2.75e38 = 4.55e38.
      {"2\n1 5\n3.3e38\n0 0 0 2.5e38 2.5e38\n0.05\n", "the location of a group about the centre"},
      // Effects 0.454e38, -1.758e38 and 1.304e38, centre 2.098e38: only the
      // last group's location, 3.4028235e38, lies beyond the largest single.
      {"3\n1 1 1\n2.552117600e+38\n3.402823466e+37\n3.402823466e+38\n0.05\n",
       "the location of a group about the centre"},
      // Shift 1.8e38, effects 1.35e38 and -0.45e38, centre 1.95e38 (locations
      // 3.3e38 and 1.5e38); the grand mean 2.075e38 puts group 1 at 3.425e38.
      {"2\n1 3\n3.3e38\n1.5e38 1.5e38 2e38\n0.05\n",
       "the location of a group about the grand mean"},
  };
  for (const Case& tc : cases) {
    const homorank_test::Result r = run(tc.input);
    EXPECT_EQ(r.status, 8) << tc.what;
    EXPECT_NE(r.err.find(std::string("error 1006 (severity 8): ") + tc.what +
                         " is beyond single precision"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(contains(r.out, " 第2  群の観測値は ")) << tc.what;  // the echo is written
    EXPECT_FALSE(contains(r.out, "順位")) << tc.what;                // no report line
  }
}

}  // namespace
