// The distribution-function filter as a whole: refusals before any row and
// the exit status, end of input, and empty groups skipped.
#include <gtest/gtest.h>

#include <string>

#include "cdfplot/cdfplot.h"
#include "support/capture.h"

namespace {

using Result = testsupport::Captured;

Result run(const std::string& input) { return testsupport::capture_run(cdfplot::run, input); }

TEST(Run, RefusalsComeBeforeAnyRow) {
  const struct {
    const char* name;
    const char* input;
  } cases[] = {
      {"M of 10", "10\n1\n2\n1 2\n"},
      {"largest M", "2147483647\n"},
      {"group of one", "1\n2\n3 1\n1 2 3\n4\n"},
      {"negative size", "1\n2\n2 -3\n1 2\n"},
      {"most negative size", "1\n1\n-2147483648\n"},
      {"no groups", "1\n0\n"},
      {"negative number of groups", "1\n-4\n"},
      {"every group empty", "1\n3\n0 0 0\n"},
      {"size above 1000", "1\n1\n1001\n"},
      {"eleven groups", "1\n11\n"},
  };
  for (const auto& c : cases) {
    const Result r = run(c.input);
    EXPECT_EQ(r.status, 8) << c.name;
    EXPECT_TRUE(r.out.empty()) << c.name;
    EXPECT_NE(r.err.find("error"), std::string::npos) << c.name;
  }
}

TEST(Run, OutsideTheSingleRangeIsRefusedBeforeAnyRowNamingWhat) {
  // Finite observations whose residual, fitted scale, tie key or grid point is
  // beyond single precision, or whose varying residuals have a mean absolute
  // deviation below its normal range: status 8, message 1006 naming it, no row.
  const struct {
    const char* input;
    const char* what;
  } cases[] = {
      // Mean 0; the residual 3e38 / sqrt(2/3) = 3.7e38.
      {"1\n2\n3 3\n-3e38 0 3e38\n1 2 3\n",
       "a scaled residual (observation less group mean, over sqrt(1 - 1/n)) is beyond"},
      // Residuals -/+3.11e38: the scale 3.11e38 / sqrt(2/pi) = 3.9e38 (M < 0: no keys).
      {"-1\n1\n2\n-2.2e38 2.2e38\n",
       "the scale of the fitted normal law (mean absolute deviation over sqrt(2/pi)) is beyond"},
      // Residuals -/+1.41e30 times 10^9.
      {"9\n1\n2\n-1e30 1e30\n",
       "the tie key of a residual (the residual times 10 to the power M) is beyond"},
      // Residuals -/+3.11e38 and -/+0.707 (M = 0: keys fit): the grid reaches
      // -3.11e38 - 6.22e38/5 below the smallest.
      {"0\n2\n2 2\n-2.2e38 2.2e38\n1 2\n", "a grid point of the fitted curve is beyond"},
      // Residuals -2.04e29, -2.04e29, 4.08e29: only the largest key overflows.
      {"9\n1\n3\n0 0 5e29\n", "the tie key of a residual (the residual times 10 to the power M)"},
      // Residuals -1.4e-45 and 0; then -/+1.174e-38, whose deviation is just
      // below the normal range (1.18e-38) though the scale is not.
      {"3\n1\n2\n1e-45 3e-45\n", "the mean absolute deviation of the residuals about their mean"},
      {"3\n1\n3\n1e-43 2e-43 4e-43\n", "the mean absolute deviation of the residuals about"},
      {"-1\n1\n2\n-8.3e-39 8.3e-39\n", "the mean absolute deviation of the residuals about"},
  };
  for (const auto& t : cases) {
    const Result r = run(t.input);
    EXPECT_EQ(r.status, 8) << t.input;
    EXPECT_TRUE(r.out.empty()) << t.input;
    EXPECT_NE(r.err.find(std::string("error 1006 (severity 8): ") + t.what), std::string::npos)
        << r.err;
  }
  // The deviation just above the normal range: the table.
  EXPECT_EQ(run("-1\n1\n2\n-8.32e-39 8.32e-39\n").status, 0);
}

TEST(Run, EndOfInputStopsBeforeAnyRow) {
  const Result r = run("1\n2\n3 3\n1 2 3\n");
  EXPECT_EQ(r.status, 12);
  EXPECT_TRUE(r.out.empty());
}

TEST(Run, LargestNegativeMTiesEverything) {
  const Result r = run("-2147483648\n1\n3\n1 2 4\n");
  EXPECT_EQ(r.status, 0);
  int rows = 0;
  for (char ch : r.out) rows += ch == '\n' ? 1 : 0;
  EXPECT_EQ(rows, 6);
}

}  // namespace
