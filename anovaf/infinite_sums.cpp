// The refusal of sums of squares beyond single precision. Squared deviations
// that large make a sum infinite, and the F statistic and the verdict
// meaningless, so the data are refused before the report: the within-group
// sum is checked first, then the total.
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
}

}  // namespace anovaf
