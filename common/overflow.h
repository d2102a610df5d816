// The one refusal of data whose computation overflows single precision, and
// the one refusal of a quantity that underflows it. Observations inside the
// single-precision range can still give a sum, a difference, a square or a
// scaled value beyond it; a result printed from such a value would be Inf or
// NaN computed from finite data. Each program checks the quantities that can
// overflow before it prints anything from them and refuses the data here:
// status 8, message 1006 naming what overflowed and telling the user to
// rescale. Observations in very small units can likewise give a sum of
// squares or a mean absolute residual below the normal single range, where it
// keeps only a few bits; that is refused the same way, with the advice to
// multiply instead of divide.
#ifndef COMMON_OVERFLOW_H
#define COMMON_OVERFLOW_H

#include <limits>
#include <string_view>

#include "common/group_data.h"
#include "console/console.h"

namespace common {

// Refuses the data because `what` (for example "the within-group sum of
// squares") came out beyond single precision. Does not return.
[[noreturn]] void refuse_overflow(con::Console& c, std::string_view what);

// The smallest normal single-precision value, 2 to the power -126 (about
// 1.18e-38). Below it a single value is subnormal and keeps fewer bits the
// smaller it is (none at all once it rounds to 0).
constexpr float kSmallestNormalSingle = std::numeric_limits<float>::min();

// Refuses the data because `what` (for example "the within-group sum of
// squares"), a quantity the data say is not 0, came out below the smallest
// normal single value and so kept only a few bits or none: a statistic
// computed from it would be wrong. The message tells the user to multiply
// every observation by the same power of ten. Does not return.
[[noreturn]] void refuse_underflow(con::Console& c, std::string_view what);

// x - y formed in double and stored in single: the difference of two
// observations as the pairwise shifts, the pairwise intervals and the
// residuals about a rank effect store it, and as the refusal below checks it,
// so that the check sees exactly the values the estimates are built from.
inline float stored_difference(float x, float y) {
  return static_cast<float>(static_cast<double>(x) - static_cast<double>(y));
}

// Refuses the data when an observation of one group less one of a later
// group, as stored_difference stores it, is beyond single precision; the
// message names the first such pair of groups. Returns when every difference
// is finite.
void refuse_overflowing_differences(con::Console& c, const GroupData& data);

}  // namespace common

#endif  // COMMON_OVERFLOW_H
