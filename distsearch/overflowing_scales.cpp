// The refusal of a law's fitted scale beyond single precision. The laws are
// checked in report order; one infinite scale refuses the data set.
#include <cmath>

#include "common/overflow.h"
#include "distsearch/state.h"

namespace distsearch {

void refuse_overflowing_scales(con::Console& c, const float scale[kLawCount]) {
  for (int law = 0; law < kLawCount; ++law) {
    if (std::isinf(scale[law])) {
      common::refuse_overflow(c,
                              "the scale fitted to a reference law (mean absolute residual "
                              "over the law's)");
    }
  }
}

}  // namespace distsearch
