// The refusal of sums of squares and of an F statistic beyond single
// precision. Squared deviations that large make a sum infinite, and the F
// statistic and the verdict meaningless, so the data are refused before the
// report: the within-group sum is checked first, then the total, then F. An
// infinite F is a result only where the within sum is 0 (every group constant,
// the groups differing); from a within sum above 0 it is an overflow of the
// division.
#include <cmath>

#include "anovaf/state.h"
#include "common/overflow.h"

namespace anovaf {

void refuse_infinite_sums(con::Console& c, const State& state) {
  if (std::isinf(state.within_sum_of_squares)) {
    common::refuse_overflow(c, "the within-group sum of squares");
  }
  if (std::isinf(state.total_sum_of_squares)) {
    common::refuse_overflow(c, "the total sum of squares");
  }
  if (std::isinf(state.f_statistic) && state.within_sum_of_squares != 0.0f) {
    common::refuse_overflow(c, "the F statistic (the between over the within mean square)");
  }
}

}  // namespace anovaf
