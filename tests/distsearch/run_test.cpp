// Whole runs on out-of-model and extreme input: every one ends with the
// expected exit status and never touches memory outside the run's storage
// (run under the sanitizers too). Refusals stop right after the read that
// brought the value; degenerate data kept by design run to the end.
#include <gtest/gtest.h>

#include <string>

#include "console/cp932.h"
#include "distsearch/distsearch.h"
#include "support/capture.h"

namespace {

using Result = testsupport::Captured;

Result run(const std::string& input) { return testsupport::capture_run(distsearch::run, input); }

// The last line of standard output, without its CR LF.
std::string last_line(const std::string& out) {
  if (out.size() < 2) return "";
  size_t end = out.size() - 2;
  size_t start = out.rfind("\r\n", end - 1);
  return out.substr(start == std::string::npos ? 0 : start + 2, end - (start + 2));
}

TEST(Run, ExtremeInputEndsWithItsStatus) {
  struct Case {
    const char* name;
    std::string input;
    int status;
  };
  const Case cases[] = {
      {"eleven-groups", "11\n", 8},
      {"size-1001", "2\n5 1001\n", 8},
      {"total-outside-32-bits", "2\n-2000000000 -2000000000\n", 8},
      {"huge-count", "99999999999\n", 8},
      {"real-beyond-single", "1\n3\n1e39 1 2\n", 8},
      {"smallest-count", "-2147483648\n", 8},
      {"smallest-size", "1\n-2147483648\n", 8},
      {"size-zero-only", "1\n0\n", 8},
      {"long-repeat", "1\n3\n2147483647*1.5\n", 0},
      {"subnormal-residuals", "2\n2 2\n1e-45 -1e-45\n1 2\n", 0},
      // The mean absolute residual just above the normal single range (1.18e-38).
      {"mean-absolute-residual-normal", "1\n2\n-8.32e-39 8.32e-39\n", 0},
      {"constant-groups-with-minus-zero", "2\n2 2\n-0 -0\n1 1\n", 0},
      {"end-of-input", "3\n2 2 2\n1 2\n", 12},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(run(t.input).status, t.status) << t.name;
  }
}

TEST(Run, DegenerateDataNameTheNormalLawOrAreRefused) {
  // Residuals all 0: all distances 0, the normal law named.
  // " " + nine ideographic spaces + the 30-byte name of the normal law.
  const std::string normal =
      " \x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40\x81\x40"
      "\x90\xB3\x8B\x4B\x95\xAA\x95\x7A                      ";
  Result flat = run("2\n2 2\n1 1\n4 4\n");
  EXPECT_EQ(flat.status, 0);
  EXPECT_EQ(last_line(flat.out), normal);
  // No groups, a negative total, a group of one: nothing to measure, refused
  // before the search (no law is named).
  for (const char* in : {"0\n", "1\n-2147483648\n", "1\n1\n3.5\n"}) {
    Result r = run(in);
    EXPECT_EQ(r.status, 8) << in;
    EXPECT_EQ(r.out.find(" \x81\x40\x81\x40"), std::string::npos) << in;
  }
}

TEST(Run, OutsideTheSingleRangeIsRefusedAfterTheEchoNamingWhat) {
  // Finite observations whose residual or fitted scale is beyond single
  // precision, or whose varying residuals have a mean absolute value below
  // its normal range: status 8, message 1006 naming it, nothing after the echo
  // (the residual heading is the first result).
  const struct {
    const char* input;
    const char* what;
  } cases[] = {
      // Mean 0; the residual 3e38 / sqrt(2/3) = 3.7e38.
      {"2\n3 3\n-3e38 0 3e38\n1 2 3\n",
       "a scaled residual (observation less group mean, over sqrt(1 - 1/n)) is beyond"},
      // Residuals -/+2.45e38, the mean absolute residual 2.45e38: only the
      // double exponential scale, 2.45e38 * sqrt(2) = 3.46e38, overflows.
      {"1\n2\n-1.7324117e38 1.7324117e38\n",
       "the scale fitted to a reference law (mean absolute residual over the law's) is beyond"},
      // Residuals -1.4e-45 and 0, whose mean absolute value rounds to 0.
      {"1\n2\n1e-45 3e-45\n", "the mean absolute residual is below"},
      {"1\n3\n1e-43 2e-43 4e-43\n", "the mean absolute residual is below"},
      // Residuals -/+1.174e-38, just below the normal range.
      {"1\n2\n-8.3e-39 8.3e-39\n", "the mean absolute residual is below"},
  };
  const std::string echo_heading = con::to_cp932(" 標本(群)目の観測値は ");
  const std::string residual_heading = con::to_cp932(" 調整観測値は ");
  for (const auto& t : cases) {
    const Result r = run(t.input);
    EXPECT_EQ(r.status, 8) << t.input;
    EXPECT_NE(r.err.find(std::string("error 1006 (severity 8): ") + t.what), std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find(echo_heading), std::string::npos) << t.input;
    EXPECT_EQ(r.out.find(residual_heading), std::string::npos) << t.input;
  }
}

TEST(Run, LargestDataSet) {
  // Ten groups of 1000 (10000 residuals): the quadratic sort and seven passes.
  std::string in = "10\n1000 1000 1000 1000 1000 1000 1000 1000 1000 1000\n";
  unsigned x = 12345u;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 1000; ++j) {
      x = x * 1103515245u + 12345u;  // wraps: unsigned on purpose
      in += std::to_string((x >> 8) % 100000u) + (j % 10 == 9 ? "\n" : " ");
    }
  }
  Result r = run(in);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "\r\n");
}

}  // namespace
