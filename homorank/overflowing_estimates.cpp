// The refusal of estimates whose computation overflows single precision.
// Observations near the ends of the single range can give a difference, a
// residual or a location beyond it, and the estimates would print Inf or NaN
// from finite data; such data are refused before the report.
#include "common/rank_estimates.h"
#include "homorank/state.h"

namespace homorank {

void refuse_overflowing_estimates(con::Console& c, const State& state) {
  const LocationEstimates& estimates = state.estimates;
  common::refuse_overflowing_estimates(c, state.data, estimates.effects, estimates.locations,
                                       estimates.mean_locations);
}

}  // namespace homorank
