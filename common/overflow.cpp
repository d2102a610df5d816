// The one refusal of data whose computation overflows single precision, and
// the one refusal of a quantity that underflows it.
#include "common/overflow.h"

#include <cmath>
#include <string>

namespace common {

// Joins `what` and the fixed rescaling advice into one string; Console::refuse adds the closing
// words and stops the run by throwing, so no caller code after this call runs.
void refuse_overflow(con::Console& c, std::string_view what) {
  c.refuse(std::string(what) +
           " is beyond single precision (the data are too large in magnitude); rescale the "
           "data, dividing every observation by the same power of ten, and run again");
}

void refuse_underflow(con::Console& c, std::string_view what) {
  c.refuse(std::string(what) +
           " is below the smallest normal single-precision value (about 1.2e-38) and has lost "
           "its precision (the data are too small in magnitude); rescale the data, multiplying "
           "every observation by the same power of ten, and run again");
}

// Only pairs with i < j are formed: stored_difference(y, x) is the exact negation of
// stored_difference(x, y) before the same rounding, so a reversed pair overflows exactly when this
// one does. The first infinite pair in loop order is named, because refuse_overflow does not
// return.
void refuse_overflowing_differences(con::Console& c, const GroupData& data) {
  const int k = data.held_group_count();
  for (int i = 0; i + 1 < k; ++i) {
    for (int j = i + 1; j < k; ++j) {
      for (int a = 0; a < data.held_size(i); ++a) {
        for (int b = 0; b < data.held_size(j); ++b) {
          if (std::isinf(stored_difference(data.observations[i][a], data.observations[j][b]))) {
            refuse_overflow(c, "the difference of an observation of group " +
                                   std::to_string(i + 1) + " and one of group " +
                                   std::to_string(j + 1));
          }
        }
      }
    }
  }
}

}  // namespace common
