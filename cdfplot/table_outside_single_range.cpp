// The refusal of a value outside the single range among those the table is
// built from: the scale of the fit beyond single precision, or the mean
// absolute deviation of residuals that vary below the normal single range;
// then the tie keys of the sorted residuals, then the grid points in order.
#include <cmath>

#include "cdfplot/state.h"
#include "common/overflow.h"
#include "common/residuals.h"

namespace cdfplot {

void refuse_table_outside_single_range(con::Console& c, const State& state) {
  if (std::isinf(state.fit.scale)) {
    common::refuse_overflow(c,
                            "the scale of the fitted normal law (mean absolute deviation over "
                            "sqrt(2/pi))");
  }
  if (common::residuals_vary(state.residuals) &&
      state.fit.mean_absolute_deviation < static_cast<double>(common::kSmallestNormalSingle)) {
    common::refuse_underflow(c, "the mean absolute deviation of the residuals about their mean");
  }
  const int32_t factor = tie_factor(state.tie_decimals);
  for (int32_t k = 0; k < state.residuals.count; ++k) {
    if (std::isinf(tie_key(state.residuals.ascending[k], factor))) {
      common::refuse_overflow(c,
                              "the tie key of a residual (the residual times 10 to the power M)");
    }
  }
  for (const float point : state.grid) {
    if (std::isinf(point)) common::refuse_overflow(c, "a grid point of the fitted curve");
  }
}

}  // namespace cdfplot
