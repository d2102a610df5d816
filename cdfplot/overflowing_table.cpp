// The refusal of a value beyond single precision among those the table is
// built from: the scale of the fit, the tie keys of the sorted residuals, then
// the grid points in order.
#include <cmath>

#include "cdfplot/state.h"
#include "common/overflow.h"

namespace cdfplot {

void refuse_overflowing_table(con::Console& c, const State& state) {
  if (std::isinf(state.fit.scale)) {
    common::refuse_overflow(c,
                            "the scale of the fitted normal law (mean absolute deviation over "
                            "sqrt(2/pi))");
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
