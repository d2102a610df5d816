// The refusal of estimates whose computation overflows single precision.
// Observations near the ends of the single range can give a difference, a
// residual or a location beyond it, and the effect lines and estimates would
// print Inf or NaN from finite data; such data are refused before the report.
#include "common/rank_estimates.h"
#include "trendrank/state.h"

namespace trendrank {

void refuse_overflowing_estimates(con::Console& c, const State& state) {
  common::refuse_overflowing_estimates(c, state.data, state.raw_effects, state.symmetric_locations,
                                       state.general_locations);
}

}  // namespace trendrank
