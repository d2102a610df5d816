// Effects from pairwise Hodges-Lehmann shifts, and the centre from Walsh
// averages. Differences, residuals and averages are formed in double and
// rounded to single where stored; the shift table is antisymmetric by negation
// (d[j][i] = -d[i][j]) with zeros on the diagonal. Work arrays are sized to the
// data, so any group sizes the data set holds are safe. The refusal of data
// whose estimates overflow forms each difference and residual the same way as
// the estimates do.
#include "common/rank_estimates.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/median.h"
#include "common/overflow.h"

namespace common {

namespace {

// Forms each residual exactly as rank_centre does, so it reports an infinity just when a residual
// rank_centre would store is infinite.
bool some_residual_overflows(const GroupData& data, const float* theta) {
  for (int g = 0; g < data.held_group_count(); ++g) {
    for (int b = 0; b < data.held_size(g); ++b) {
      if (std::isinf(stored_difference(data.observations[g][b], theta[g]))) return true;
    }
  }
  return false;
}

bool some_value_infinite(const float* values, int k) {
  for (int i = 0; i < k; ++i) {
    if (std::isinf(values[i])) return true;
  }
  return false;
}

}  // namespace

void rank_effects(const GroupData& data, float* theta) {
  const int k = data.held_group_count();
  // d has room for kMaxGroups groups; only its first k rows and columns are written and read.
  float d[kMaxGroups][kMaxGroups] = {};
  std::vector<float> diff;
  for (int i = 0; i + 1 < k; ++i) {
    for (int j = i + 1; j < k; ++j) {
      const int ni = data.held_size(i);
      const int nj = data.held_size(j);
      // One vector serves every pair: clear keeps its capacity, and reserve makes room for ni*nj
      // differences, counted in size_t so the product cannot overflow int.
      diff.clear();
      diff.reserve(static_cast<size_t>(ni) * static_cast<size_t>(nj));
      for (int a = 0; a < ni; ++a) {
        for (int b = 0; b < nj; ++b) {
          diff.push_back(stored_difference(data.observations[i][a], data.observations[j][b]));
        }
      }
      const float med = median_of_scratch(diff.data(), static_cast<int32_t>(diff.size()));
      d[i][j] = med;
      d[j][i] = -med;
    }
  }
  for (int p = 0; p < k; ++p) d[p][p] = 0.0f;

  // The weights use data.sizes and total_size as stored. Example: sizes 3 and 5 (total 8) with
  // shift d[0][1] = 2 give theta[0] = 0*3/8 + 2*5/8 = 1.25 and theta[1] = -2*3/8 + 0*5/8 = -0.75.
  const double ntot = static_cast<double>(data.total_size);
  for (int p = 0; p < k; ++p) {
    double sum = 0.0;
    for (int q = 0; q < k; ++q) {
      sum += static_cast<double>(d[p][q]) * static_cast<double>(data.sizes[q]) / ntot;
    }
    theta[p] = static_cast<float>(sum);
  }
}

float rank_centre(const GroupData& data, const float* theta) {
  const int k = data.held_group_count();
  std::vector<float> e;
  for (int g = 0; g < k; ++g) {
    const int n = data.held_size(g);
    for (int b = 0; b < n; ++b) {
      e.push_back(stored_difference(data.observations[g][b], theta[g]));
    }
  }
  const size_t ne = e.size();
  std::vector<float> walsh;
  // Every residual is paired with itself and with each later one: 4 residuals give 4*5/2 = 10
  // averages, each halved in double before one rounding to single.
  walsh.reserve(ne * (ne + 1) / 2);
  for (size_t a = 0; a < ne; ++a) {
    const double ea = static_cast<double>(e[a]);
    for (size_t b = a; b < ne; ++b) {
      walsh.push_back(static_cast<float>((ea + static_cast<double>(e[b])) / 2.0));
    }
  }
  return median_of_scratch(walsh.data(), static_cast<int32_t>(walsh.size()));
}

float grand_mean(const GroupData& d) {
  float mean = 0.0f;
  const double total = static_cast<double>(d.total_size);
  for (int i = 0; i < d.held_group_count(); ++i) {
    const int n = d.held_size(i);
    if (n == 0) continue;
    // Example: n = 3 gives even = 2; the first two terms are summed in double onto the stored mean
    // and stored, then the third is added to that single value and stored again. For n = 1 the
    // even part is empty and only the last-term step runs.
    const int even = n - n % 2;
    double sum = static_cast<double>(mean);
    for (int j = 0; j < even; ++j) sum += static_cast<double>(d.observations[i][j]) / total;
    if (even > 0) mean = static_cast<float>(sum);
    if (n % 2 == 1) {
      mean = static_cast<float>(static_cast<double>(mean) +
                                static_cast<double>(d.observations[i][n - 1]) / total);
    }
  }
  return mean;
}

void locations_about(float base, const float* effects, int k, float* locations) {
  for (int i = 0; i < k; ++i) {
    locations[i] = static_cast<float>(static_cast<double>(base) + static_cast<double>(effects[i]));
  }
}

void refuse_overflowing_estimates(con::Console& c, const GroupData& data, const float* theta,
                                  const float* centre_locations, const float* mean_locations) {
  const int k = data.held_group_count();
  // Each check throws when it fails, so only the first overflow in this order is reported; k
  // counts the held groups, the length of both location arrays.
  refuse_overflowing_differences(c, data);
  if (some_residual_overflows(data, theta)) {
    refuse_overflow(c, "the residual of an observation about its group's effect");
  }
  if (some_value_infinite(centre_locations, k)) {
    refuse_overflow(c, "the location of a group about the centre");
  }
  if (some_value_infinite(mean_locations, k)) {
    refuse_overflow(c, "the location of a group about the grand mean");
  }
}

}  // namespace common
