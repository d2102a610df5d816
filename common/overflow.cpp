// The one refusal of data whose computation overflows single precision.
#include "common/overflow.h"

#include <cmath>
#include <string>

namespace common {

void refuse_overflow(con::Console& c, std::string_view what) {
  c.refuse(std::string(what) +
           " is beyond single precision (the data are too large in magnitude); rescale the "
           "data, dividing every observation by the same power of ten, and run again");
}

bool overflows_single(double v) { return std::isinf(static_cast<float>(v)); }

}  // namespace common
