// The refusal of fitted scales outside the single range: residuals that vary
// but whose mean absolute residual, the value every scale is fitted to, lies
// below the normal single range; then a law's scale beyond single precision,
// the laws checked in report order. One such value refuses the data set.
#include <cmath>

#include "common/overflow.h"
#include "common/residuals.h"
#include "distsearch/state.h"

namespace distsearch {

void refuse_scales_outside_single_range(con::Console& c, const State& state) {
  if (common::residuals_vary(state.residuals) &&
      state.mean_absolute_residual < common::kSmallestNormalSingle) {
    common::refuse_underflow(c, "the mean absolute residual");
  }
  for (int law = 0; law < kLawCount; ++law) {
    if (std::isinf(state.scale[law])) {
      common::refuse_overflow(c,
                              "the scale fitted to a reference law (mean absolute residual "
                              "over the law's)");
    }
  }
}

}  // namespace distsearch
