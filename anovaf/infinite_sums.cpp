// The refusal of sums of squares and of an F statistic beyond single
// precision. Squared deviations that large make a sum infinite, and the F
// statistic and the verdict meaningless, so the data are refused before the
// report: the within-group sum is checked first, then the total, then F. An
// infinite F is a result only where every group is constant and the groups
// differ; where a group varies, its within variation is only too small beside
// the between variation for single precision (the quotient overflows, or the
// within sum underflows to 0), and F has no value to print.
#include <cmath>

#include "anovaf/state.h"
#include "common/overflow.h"

namespace anovaf {

namespace {

// True when the observations of every group are one stored value each.
bool every_group_constant(const common::GroupData& data) {
  for (int j = 0; j < data.held_group_count(); ++j) {
    const float* x = data.observations[j];
    for (int i = 1; i < data.held_size(j); ++i) {
      if (x[i] != x[0]) return false;
    }
  }
  return true;
}

}  // namespace

void refuse_infinite_sums(con::Console& c, const State& state) {
  if (std::isinf(state.within_sum_of_squares)) {
    common::refuse_overflow(c, "the within-group sum of squares");
  }
  if (std::isinf(state.total_sum_of_squares)) {
    common::refuse_overflow(c, "the total sum of squares");
  }
  if (std::isinf(state.f_statistic) && !every_group_constant(state.data)) {
    c.refuse("the F statistic is beyond single precision: the variation within the groups is "
             "too small beside the variation between them to be held");
  }
}

}  // namespace anovaf
