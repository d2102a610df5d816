// The one refusal of data whose computation overflows single precision.
// Observations inside the single-precision range can still give a sum, a
// difference, a square or a scaled value beyond it; a result printed from
// such a value would be Inf or NaN computed from finite data. Each program
// checks the quantities that can overflow before it prints anything from
// them and refuses the data here: status 8, message 1006 naming what
// overflowed and telling the user to rescale.
#ifndef COMMON_OVERFLOW_H
#define COMMON_OVERFLOW_H

#include <string_view>

#include "common/group_data.h"
#include "console/console.h"

namespace common {

// Refuses the data because `what` (for example "the within-group sum of
// squares") came out beyond single precision. Does not return.
[[noreturn]] void refuse_overflow(con::Console& c, std::string_view what);

// Refuses the data when an observation of one group less one of a later
// group, formed in double and stored in single (as the pairwise shifts and
// the pairwise intervals store it), is beyond single precision; the message
// names the first such pair of groups. Returns when every difference is
// finite.
void refuse_overflowing_differences(con::Console& c, const GroupData& data);

}  // namespace common

#endif  // COMMON_OVERFLOW_H
