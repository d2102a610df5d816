// The refusal of totals, sums of squares and an F statistic that single
// precision cannot hold. The checks run in this order, and the first that
// fails refuses the data, before the report:
// - A group total or the grand total of the observations beyond single
//   precision makes a mean infinite; every sum of squares and effect after it
//   would be Inf or NaN, also for identical observations, so the message names
//   the total (each group's in turn, then the grand total).
// - A within-group or total sum of squares beyond single precision.
// - A sum of squares below the smallest normal single where the data say it
//   is not 0: the within-group sum where some group holds two different
//   values, the total sum where the observations are not all one value. Such
//   a sum keeps only a few bits or none, and F computed from it is wrong (a
//   within sum stored as 0 even makes F infinite). Multiplying every
//   observation by a power of ten cures it, and the message says so. Constant
//   groups are left to the F statistic: their within sum is 0, or a rounding
//   remainder of their means, not a variation. One group, or one observation
//   in every group, is not refused either: F is NaN there whatever the sums,
//   and a sum that small prints as 0.00000 as its true value would.
// - An infinite F where some group varies. An infinite F is a result only
//   where every group is constant and the groups differ; otherwise, with the
//   within sum normal (the check above), the within variation is too small
//   beside the between variation for the quotient to be held, and rescaling
//   does not change F.
#include <cmath>
#include <string>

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

void refuse_sums_outside_single_range(con::Console& c, const State& state) {
  // A mean is its total over a size of at least 1, so it is infinite exactly
  // when the total is.
  for (int j = 0; j < state.data.held_group_count(); ++j) {
    if (std::isinf(state.group_means[j])) {
      common::refuse_overflow(c, "the total of the observations of group " + std::to_string(j + 1));
    }
  }
  if (std::isinf(state.grand_mean)) {
    common::refuse_overflow(c, "the grand total of the observations");
  }
  if (std::isinf(state.within_sum_of_squares)) {
    common::refuse_overflow(c, "the within-group sum of squares");
  }
  if (std::isinf(state.total_sum_of_squares)) {
    common::refuse_overflow(c, "the total sum of squares");
  }
  const bool constant_groups = every_group_constant(state.data);
  const bool f_has_a_value = between_groups_degrees_of_freedom(state.data) > 0 &&
                             within_groups_degrees_of_freedom(state.data) > 0;
  if (f_has_a_value && !constant_groups &&
      state.within_sum_of_squares < common::kSmallestNormalSingle) {
    common::refuse_underflow(c, "the within-group sum of squares");
  }
  if (f_has_a_value && !every_observation_equal(state.data) &&
      state.total_sum_of_squares < common::kSmallestNormalSingle) {
    common::refuse_underflow(c, "the total sum of squares");
  }
  if (std::isinf(state.f_statistic) && !constant_groups) {
    c.refuse(
        "the F statistic is beyond single precision: the variation within the groups is "
        "too small beside the variation between them to be held");
  }
}

}  // namespace anovaf
