// The refusal of pairwise differences beyond single precision. Two
// observations of opposite signs near the ends of the single-precision range
// have a difference beyond it; the interval of their pair would be printed
// from an infinity. All pairs are checked before the report begins, since it
// computes and prints the pairs one by one.
#include <cstdint>
#include <string>

#include "common/overflow.h"
#include "multicomp/state.h"

namespace multicomp {

void refuse_overflowing_differences(con::Console& c, const common::GroupData& data) {
  const int32_t k = data.group_count;
  for (int32_t i = 1; i < k; ++i) {
    for (int32_t j = i + 1; j <= k; ++j) {
      const float* first = data.observations[i - 1];
      const float* second = data.observations[j - 1];
      for (int32_t a = 0; a < data.sizes[i - 1]; ++a) {
        for (int32_t b = 0; b < data.sizes[j - 1]; ++b) {
          // The difference as sorted_pair_differences forms it.
          const double difference = static_cast<double>(first[a]) - static_cast<double>(second[b]);
          if (common::overflows_single(difference)) {
            common::refuse_overflow(c, "the difference of an observation of group " +
                                           std::to_string(i) + " and one of group " +
                                           std::to_string(j));
          }
        }
      }
    }
  }
}

}  // namespace multicomp
