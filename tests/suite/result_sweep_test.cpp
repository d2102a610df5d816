// A seeded sweep of data inside the model through all seven programs: data
// sets of five kinds (identical observations; near-identical observations of
// large magnitude; observations with a true spread; observations up to the
// edge of single precision; observations in very small units), each run
// in-process. Every run must either refuse the data (status 8, message 1006,
// and standard output ending where a refusal stops it) or end with status 0
// and a report free of impossible results: no variation or F below 0, no P
// value outside [0, 1], no Inf or NaN outside the cases where a method has
// nothing to measure, no rejection of identical data by anovaf or by a
// large-sample test, and, in small units, no F, P or distance other than
// that of the same data at ordinary scale. Every violation is named
// (program, kind, set number, line) and counted; the test fails when there
// is any.
//
// The data come from a small generator of our own with a fixed seed, so the
// sets are the same with every compiler and library. GR_SWEEP_SCALE=n runs n
// times as many sets (default 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "anovaf/anovaf.h"
#include "boxplot/boxplot.h"
#include "cdfplot/cdfplot.h"
#include "console/cp932.h"
#include "distsearch/distsearch.h"
#include "homorank/homorank.h"
#include "multicomp/multicomp.h"
#include "support/capture.h"
#include "trendrank/trendrank.h"

namespace {

using Run = int (*)(const con::Io&);
using Groups = std::vector<std::vector<float>>;

// ---------------------------------------------------------------------------
// The generator: splitmix64, integer arithmetic only, and doubles formed by
// exact operations, so every platform makes the same data.

class Generator {
 public:
  explicit Generator(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi.
  int between(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<uint64_t>(hi - lo + 1));
  }
  // A double in [0, 1) with 53 random bits.
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  template <typename T, size_t N>
  const T& pick(const T (&list)[N]) {
    return list[next() % N];
  }
  template <typename T>
  void shuffle(std::vector<T>& v) {
    for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[next() % i]);
  }

 private:
  uint64_t state_;
};

// ---------------------------------------------------------------------------
// The programs, their group limits and input layouts.

enum class Layout { kDialogue, kDialogueNoLevel, kTable, kBoxes };

struct Program {
  const char* name;
  Run run;
  int limit;  // observations a group
  Layout layout;
};

const Program kPrograms[] = {
    {"trendrank", trendrank::run, 100, Layout::kDialogue},
    {"homorank", homorank::run, 100, Layout::kDialogue},
    {"multicomp", multicomp::run, 50, Layout::kDialogue},
    {"anovaf", anovaf::run, 100, Layout::kDialogue},
    {"distsearch", distsearch::run, 1000, Layout::kDialogueNoLevel},
    {"cdfplot", cdfplot::run, 1000, Layout::kTable},
    {"boxplot", boxplot::run, 100, Layout::kBoxes},
};

bool is(const Program& p, const char* name) { return std::string(p.name) == name; }

// ---------------------------------------------------------------------------
// The data sets.

const char* const kKinds[] = {"identical", "near-identical", "spread", "edge", "small"};
constexpr int kKindCount = 5;

struct DataSet {
  Groups groups;
  float level = 0.05f;   // the four tests
  int tie_decimals = 3;  // cdfplot
  int units = 0;         // small units: the data at ordinary scale times 2 to this power
};

// Group sizes: every group at least 30 (both rank tests take their
// large-sample branch) or from 2 to a bound that is mostly small.
std::vector<int> sizes(Generator& g, int limit, int k) {
  const bool large = g.between(0, 2) == 0;
  const int bounds[] = {4, 8, 15, 30, limit};
  const int bound = g.pick(bounds);
  std::vector<int> n(static_cast<size_t>(k));
  for (int& s : n) s = large ? g.between(30, limit) : g.between(2, bound);
  return n;
}

Groups filled(const std::vector<int>& n) {
  Groups groups;
  for (int s : n) groups.emplace_back(static_cast<size_t>(s), 0.0f);
  return groups;
}

// Every observation the same value, up to the ends of the single range (where
// the group sums overflow and the data are refused).
Groups identical(Generator& g, int limit) {
  const float values[] = {0.1f, 3.3f,      77.7f, 12345.7f, 5.0f,
                          -2.5f, 99999.02f, 0.0f, 3e38f,    -3.4e38f};
  const float v = g.pick(values);
  Groups groups = filled(sizes(g, limit, g.between(2, 10)));
  for (auto& group : groups)
    for (float& x : group) x = v;
  return groups;
}

// Values with two decimals and large magnitude: a third of the sets draw each
// value from three neighbours a hundredth apart (as 99999, 99999.01 and
// 99999.02); the others shuffle one pool of values into every group, so that
// the groups truly do not differ (the pool spans a few hundredths near a large
// base, or everything from 0 to 100000).
Groups near_identical(Generator& g, int limit) {
  const double bases[] = {99999.0, 99990.0, 54321.0, 12345.0};
  const double base = g.pick(bases);
  const int k = g.between(2, 10);
  if (g.between(0, 2) == 0) {
    Groups groups = filled(sizes(g, limit, k));
    for (auto& group : groups)
      for (float& x : group) x = static_cast<float>(base + 0.01 * g.between(0, 2));
    return groups;
  }
  const int spans[] = {2, 10, 100, 1000, 10000000};
  const int span = g.pick(spans);
  const double from = span == 10000000 ? 0.0 : base;
  const int n = sizes(g, limit, 1)[0];
  std::vector<float> pool;
  for (int i = 0; i < n; ++i) pool.push_back(static_cast<float>(from + 0.01 * g.between(0, span)));
  Groups groups;
  for (int j = 0; j < k; ++j) {
    g.shuffle(pool);
    groups.push_back(pool);
  }
  return groups;
}

// A centre, a scale, group shifts (a trend or random) and noise (a sum of
// three uniforms), sometimes rounded to two decimals so that ties occur; one
// set in eight has no noise, so every group is constant (anovaf's F is then
// legitimately infinite where the groups differ).
Groups spread(Generator& g, int limit) {
  const double centres[] = {0.0, 10.0, -500.0, 1000.0, 12345.0};
  const double scales[] = {0.01, 1.0, 37.5, 1000.0};
  const double centre = g.pick(centres);
  const double scale = g.pick(scales);
  const bool trend = g.between(0, 1) == 0;
  const bool rounded = g.between(0, 1) == 0;
  const double noise = g.between(0, 7) == 0 ? 0.0 : scale;
  Groups groups = filled(sizes(g, limit, g.between(2, 10)));
  for (size_t j = 0; j < groups.size(); ++j) {
    const double shift = scale * (trend ? 0.3 * static_cast<double>(j) : 0.5 * g.between(-3, 3));
    for (float& x : groups[j]) {
      double v = centre + shift + noise * (g.unit() + g.unit() + g.unit() - 1.5);
      if (rounded) v = std::floor(v * 100.0 + 0.5) / 100.0;
      x = static_cast<float>(v);
    }
  }
  return groups;
}

// Magnitudes up to the largest single value: uniform over [-M, M], groups of
// alternating sign, ordinary data with outliers at +-M, constant groups of
// +-M, or values just below M.
Groups edge(Generator& g, int limit) {
  const double magnitudes[] = {1e19, 1e30, 1e37, 1e38, 3.4e38, static_cast<double>(FLT_MAX)};
  const double m = g.pick(magnitudes);
  Groups groups = filled(sizes(g, limit, g.between(2, 10)));
  const int pattern = g.between(0, 4);
  for (size_t j = 0; j < groups.size(); ++j) {
    const double sign = j % 2 == 0 ? 1.0 : -1.0;
    for (float& x : groups[j]) {
      double v = 0.0;
      switch (pattern) {
        case 0:
          v = m * (2.0 * g.unit() - 1.0);
          break;
        case 1:
          v = sign * m * (0.5 + 0.5 * g.unit());
          break;
        case 2:
          v = g.between(0, 9) == 0 ? (g.between(0, 1) == 0 ? m : -m) : 100.0 * g.unit();
          break;
        case 3:
          v = sign * m;
          break;
        default:
          v = m * (1.0 - 0.01 * g.unit());
          break;
      }
      x = static_cast<float>(v);
    }
  }
  return groups;
}

// The same stored values times 2 to the given power (exact while no value
// leaves the normal range).
Groups scaled(Groups groups, int power) {
  for (auto& group : groups)
    for (float& x : group) x = static_cast<float>(std::ldexp(static_cast<double>(x), power));
  return groups;
}

DataSet make_data_set(const Program& p, int kind, Generator& g) {
  DataSet d;
  switch (kind) {
    case 0:
      d.groups = identical(g, p.limit);
      break;
    case 1:
      d.groups = near_identical(g, p.limit);
      break;
    case 2:
      d.groups = spread(g, p.limit);
      break;
    case 3:
      d.groups = edge(g, p.limit);
      break;
    default:
      // Spread data in units from about 1e-45 to 1e-12, where sums of squares
      // and residuals fall below the normal single range. A power of two
      // keeps the stored values exactly proportional to the same values at
      // ordinary scale, whose F, P and distances the scale does not change.
      d.units = g.between(-150, -40);
      d.groups = scaled(spread(g, p.limit), d.units);
      break;
  }
  // Levels 0 and 1 are accepted by the three tests that decide by a P value;
  // multicomp has no percent point for level 0.
  const float levels[] = {0.05f, 0.05f, 0.01f, 0.1f, 0.5f, 0.0f, 1.0f};
  do d.level = g.pick(levels);
  while (is(p, "multicomp") && d.level == 0.0f);
  const int decimals[] = {-1, 0, 1, 3, 9};
  d.tie_decimals = g.pick(decimals);
  return d;
}

// The input text of a data set in the program's layout; every value is
// written with 9 significant digits, which read back as the same single value.
std::string input_text(const Program& p, const DataSet& d) {
  std::string in;
  if (p.layout == Layout::kTable) in += std::to_string(d.tie_decimals) + "\n";
  in += std::to_string(d.groups.size()) + "\n";
  for (const auto& group : d.groups) in += std::to_string(group.size()) + " ";
  in += "\n";
  char buf[32];
  for (const auto& group : d.groups) {
    for (float x : group) {
      std::snprintf(buf, sizeof buf, "%.9g ", static_cast<double>(x));
      in += buf;
    }
    in += "\n";
  }
  if (p.layout == Layout::kDialogue) {
    std::snprintf(buf, sizeof buf, "%.9g\n", static_cast<double>(d.level));
    in += buf;
  }
  return in;
}

// What the allowed cases depend on, as read from the stored observations.
struct Facts {
  bool one_group = false;
  bool all_equal = true;             // every observation the same value
  bool every_group_constant = true;  // each group holds one value
  bool every_group_of_one = true;
  bool every_group_30 = true;  // the rank tests' large-sample branch
};

Facts facts_of(const Groups& groups) {
  Facts f;
  f.one_group = groups.size() == 1;
  const float first = groups[0][0];
  for (const auto& group : groups) {
    f.every_group_of_one = f.every_group_of_one && group.size() == 1;
    f.every_group_30 = f.every_group_30 && group.size() >= 30;
    for (float x : group) {
      f.all_equal = f.all_equal && x == first;
      f.every_group_constant = f.every_group_constant && x == group[0];
    }
  }
  return f;
}

// ---------------------------------------------------------------------------
// Reading the output.

// The line with each double-byte character of code page 932 (and each
// half-width katakana) replaced by '#', so that what is left is ASCII and a
// trail byte cannot pass for a letter of "NaN" or "Inf".
std::string ascii_view(const std::string& line) {
  std::string a;
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      a += '#';
      ++i;
    } else {
      a += b >= 0x80 ? '#' : static_cast<char>(b);
    }
  }
  return a;
}

// The line in UTF-8 for a failure message: the characters of the report
// texts below read back, any other double-byte character shown as '#'.
std::string readable(const std::string& line) {
  static const std::map<std::string, std::string> back = [] {
    const std::string texts =
        "級内変動総級間F検定統計量の値はです有意水準一様性帰無仮説棄却されなかった第標本主効果"
        "全平均共通分散正規化Pからパ－セントで『傾向がない』受容ｐ群順位推定点同時信頼区間係数"
        "漸近布上側ーント比較との距離調整観測は　";
    std::map<std::string, std::string> m;
    for (size_t i = 0; i < texts.size();) {
      const unsigned char b = static_cast<unsigned char>(texts[i]);
      const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      const std::string ch = texts.substr(i, n);
      m[con::to_cp932(ch)] = ch;
      i += n;
    }
    return m;
  }();
  std::string u;
  for (size_t i = 0; i < line.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      const auto it = back.find(line.substr(i, 2));
      u += it == back.end() ? "#" : it->second;
      ++i;
    } else {
      u += b >= 0x80 ? '#' : static_cast<char>(b);
    }
  }
  return u;
}

bool has_inf_or_nan(const std::string& ascii) {
  return ascii.find("NaN") != std::string::npos || ascii.find("Inf") != std::string::npos;
}

// The value fields of a line after its label: the words between blanks and
// double-byte characters that hold a digit, NaN, Inf or asterisks.
std::vector<std::string> fields_after(const std::string& line, size_t from) {
  std::vector<std::string> fields;
  std::string word;
  const std::string ascii = ascii_view(line.substr(from)) + " ";
  for (char ch : ascii) {
    if (ch != ' ' && ch != '#') {
      word += ch;
      continue;
    }
    if (word.find_first_of("0123456789*") != std::string::npos || has_inf_or_nan(word))
      fields.push_back(word);
    word.clear();
  }
  return fields;
}

// A printed number (asterisks or text that is none give NaN with an error).
bool parse(const std::string& field, double& value) {
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  return end != field.c_str() && *end == '\0';
}

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> lines;
  size_t b = 0;
  while (b < s.size()) {
    size_t e = s.find("\r\n", b);
    if (e == std::string::npos) e = s.size();
    lines.push_back(s.substr(b, e - b));
    b = e + 2;
  }
  return lines;
}

// Labels, found in the raw code page 932 line.
struct Label {
  std::string utf8;
  std::string cp932;
  explicit Label(const char* text) : utf8(text), cp932(con::to_cp932(text)) {}
  size_t end_in(const std::string& line) const {
    const size_t at = line.find(cp932);
    return at == std::string::npos ? std::string::npos : at + cp932.size();
  }
};

const Label& within_label() {
  static const Label l("級内変動");
  return l;
}
const Label& between_label() {
  static const Label l("級間変動");
  return l;
}
const Label& f_label() {
  static const Label l("F検定統計量の値は");
  return l;
}
const Label& anova_p_label() {
  static const Label l("F検定の  P 値は");
  return l;
}
const Label& variance_label() {
  static const Label l("共通分散は,");
  return l;
}
const Label& normalised_label() {
  static const Label l("正規化検定統計量は");
  return l;
}
const Label& trend_p_label() {
  static const Label l(" P 値は");
  return l;
}
const Label& homo_p_label() {
  static const Label l("ｐ値は");
  return l;
}
const Label& rejected_label() {
  static const Label l("棄却された.");
  return l;
}
const Label& departure_label() {
  static const Label l("棄却され『傾向性がない』");
  return l;
}

const Label& distance_label() {
  static const Label l("との距離は");
  return l;
}

// The label of the P-value line, or null for a program without one.
const Label* p_label(const Program& p) {
  if (is(p, "anovaf")) return &anova_p_label();
  if (is(p, "trendrank")) return &trend_p_label();
  if (is(p, "homorank")) return &homo_p_label();
  return nullptr;
}

bool on(const std::string& line, const Label& l) { return l.end_in(line) != std::string::npos; }

// The cases of data with nothing to measure, where the README lets a report
// hold NaN (or, in anovaf, an infinite F).
bool inf_or_nan_allowed(const Program& p, const Facts& f, const std::string& line) {
  if (is(p, "anovaf")) {
    // One group, all observations equal, or every group of one observation:
    // F and P are NaN, and the common variance too when no degree of freedom
    // is left within the groups.
    if ((f.one_group || f.all_equal || f.every_group_of_one) &&
        (on(line, f_label()) || on(line, anova_p_label()) || on(line, variance_label())))
      return true;
    // Every group constant and the groups differing: F is legitimately infinite.
    if (!f.every_group_constant || !on(line, f_label())) return false;
    const std::vector<std::string> fv = fields_after(line, f_label().end_in(line));
    return fv.size() == 1 && fv[0] == "Inf";
  }
  if (is(p, "trendrank") || is(p, "homorank")) {
    // All observations equal: the normalised statistics are NaN, and so are
    // the P values of the large-sample branch.
    return f.all_equal &&
           (on(line, normalised_label()) || (f.every_group_30 && on(line, *p_label(p))));
  }
  if (is(p, "cdfplot")) {
    // Every group constant leaves every residual 0: the fitted column is NaN.
    const std::vector<std::string> cols = fields_after(line, 0);
    return f.every_group_constant && cols.size() == 3 && !has_inf_or_nan(cols[0]) &&
           !has_inf_or_nan(cols[1]);
  }
  return false;
}

// The first line after the echo of the observations (each group's heading,
// then lines of its values and nothing else), or npos where the lines from the
// first heading on are not that echo.
size_t after_echo(const std::vector<std::string>& lines, const Groups& groups) {
  static const std::string heading = con::to_cp932("観測値は");
  size_t i = 0;
  while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
  for (const auto& group : groups) {
    if (i == lines.size() || lines[i++].find(heading) == std::string::npos)
      return std::string::npos;
    size_t values = 0;
    while (values < group.size() && i < lines.size() &&
           ascii_view(lines[i]).find_first_not_of(" 0123456789.-*") == std::string::npos)
      values += fields_after(lines[i++], 0).size();
    if (values != group.size()) return std::string::npos;
  }
  return i;
}

// Where a refusal after the input stops standard output: the filters write
// nothing; the others end with the echo of the observations, and multicomp
// with its title lines after it, as a clean run at the same level prints them
// before its first result (one group here, whose report is one line).
bool ends_where_a_refusal_stops(const Program& p, const DataSet& d, const std::string& out) {
  if (p.layout == Layout::kTable || p.layout == Layout::kBoxes) return out.empty();
  const std::vector<std::string> lines = split_lines(out);
  const size_t end = after_echo(lines, d.groups);
  if (end == std::string::npos) return false;
  std::vector<std::string> title;
  if (is(p, "multicomp")) {
    DataSet one;
    one.groups = {{1.0f, 2.0f}};
    one.level = d.level;
    const std::vector<std::string> clean =
        split_lines(testsupport::capture_run(p.run, input_text(p, one)).out);
    const size_t from = after_echo(clean, one.groups);
    if (from == std::string::npos || from == clean.size()) return false;
    title.assign(clean.begin() + static_cast<std::ptrdiff_t>(from), clean.end() - 1);
  }
  return std::equal(lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end(), title.begin(),
                    title.end());
}

// The numbers of the lines that the scale of the data does not change
// (anovaf's F and P, distsearch's seven distances), in order.
std::vector<std::string> scale_free_numbers(const Program& p, const std::string& out) {
  std::vector<const Label*> labels;
  if (is(p, "anovaf")) labels = {&f_label(), &anova_p_label()};
  if (is(p, "distsearch")) labels = {&distance_label()};
  std::vector<std::string> numbers;
  for (const std::string& line : split_lines(out)) {
    for (const Label* l : labels) {
      if (!on(line, *l)) continue;
      for (const std::string& field : fields_after(line, l->end_in(line))) numbers.push_back(field);
    }
  }
  return numbers;
}

// The same printed result: both NaN, or within one unit of the fifth decimal
// or 1e-4 of the size (the rounding of a residual or a partial sum in the
// subnormal range).
bool same_result(const std::string& a, const std::string& b) {
  double x, y;
  if (a == b) return true;
  if (!parse(a, x) || !parse(b, y)) return false;
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return x == y || std::fabs(x - y) <= 1.5e-5 + 1e-4 * std::fabs(y);
}

// ---------------------------------------------------------------------------
// The checks of one run.

enum Violation {
  kStatus,
  kRefusalOutput,
  kNegativeVariation,
  kNegativeF,
  kPOutside,
  kInfNaN,
  kRejected,
  kScaleChanged,
  kViolationKinds
};
const char* const kViolationNames[] = {
    "status",           "refused elsewhere", "variation < 0",           "F < 0",
    "P outside [0, 1]", "Inf or NaN",        "identical data rejected", "changed by the scale"};

struct Finding {
  Violation what;
  std::string detail;
};

// The violations of one run; `allowed` tells whether the report held an Inf or
// NaN of a case with nothing to measure.
std::vector<Finding> check_run(const Program& p, const DataSet& d, const testsupport::Captured& r,
                               bool& allowed) {
  allowed = false;
  std::vector<Finding> found;
  if (r.status == 8 && r.err.find("1006") != std::string::npos) {
    if (!ends_where_a_refusal_stops(p, d, r.out)) {
      const std::vector<std::string> lines = split_lines(r.out);
      found.push_back({kRefusalOutput, "standard output ends with line " +
                                           std::to_string(lines.size()) + " \"" +
                                           (lines.empty() ? "" : readable(lines.back())) + "\""});
    }
    return found;
  }
  const Facts f = facts_of(d.groups);
  if (r.status != 0) {
    found.push_back({kStatus, "status " + std::to_string(r.status) +
                                  ", standard error: " + r.err.substr(0, r.err.find('\r'))});
    return found;
  }
  const std::vector<std::string> lines = split_lines(r.out);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::string where = "line " + std::to_string(i + 1) + " \"" + readable(line) + "\"";
    if (has_inf_or_nan(ascii_view(line))) {
      if (inf_or_nan_allowed(p, f, line))
        allowed = true;
      else
        found.push_back({kInfNaN, where});
    }
    if (is(p, "anovaf")) {
      // 級内変動 and 総変動 share a line; 級間変動 has its own.
      for (const Label* l : {&within_label(), &between_label()}) {
        if (!on(line, *l)) continue;
        for (const std::string& field : fields_after(line, l->end_in(line))) {
          double v;
          if (parse(field, v) && !std::isnan(v) && std::signbit(v))
            found.push_back({kNegativeVariation, l->utf8 + " line: " + field + ", " + where});
        }
      }
      if (on(line, f_label())) {
        for (const std::string& field : fields_after(line, f_label().end_in(line))) {
          double v;
          if (parse(field, v) && !std::isnan(v) && std::signbit(v))
            found.push_back({kNegativeF, field + ", " + where});
        }
      }
    }
    const Label* pl = p_label(p);
    if (pl != nullptr && on(line, *pl)) {
      for (const std::string& field : fields_after(line, pl->end_in(line))) {
        double v;
        if (!parse(field, v) || (!std::isnan(v) && !(v >= 0.0 && v <= 1.0)))
          found.push_back({kPOutside, field + ", " + where});
      }
    }
    // A rejection of identical data: anovaf always, the rank tests in their
    // large-sample branch.
    const bool large_rank_test = (is(p, "trendrank") || is(p, "homorank")) && f.every_group_30;
    if (f.all_equal && (is(p, "anovaf") || large_rank_test) &&
        (on(line, rejected_label()) || on(line, departure_label())))
      found.push_back({kRejected, where});
  }
  // Data in small units against the same values at ordinary scale (except
  // where every group is constant: the rounding of the means is all there is).
  const std::vector<std::string> small = d.units == 0 || f.every_group_constant
                                             ? std::vector<std::string>{}
                                             : scale_free_numbers(p, r.out);
  if (!small.empty()) {
    DataSet ordinary = d;
    ordinary.groups = scaled(d.groups, -d.units);
    const testsupport::Captured o = testsupport::capture_run(p.run, input_text(p, ordinary));
    const std::vector<std::string> expected = scale_free_numbers(p, o.out);
    bool same = o.status != 0 || small.size() == expected.size();
    for (size_t i = 0; same && o.status == 0 && i < small.size(); ++i)
      same = same_result(small[i], expected[i]);
    if (!same) {
      std::string detail;
      for (size_t i = 0; i < small.size(); ++i)
        detail += small[i] + (i < expected.size() ? " (" + expected[i] + ") " : " ");
      found.push_back({kScaleChanged, detail + "(at ordinary scale in parentheses)"});
    }
  }
  return found;
}

// ---------------------------------------------------------------------------

int sweep_scale() {
  const char* text = std::getenv("GR_SWEEP_SCALE");
  if (text == nullptr || *text == '\0') return 1;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (*end != '\0' || n < 1 || n > 100000) {
    ADD_FAILURE() << "GR_SWEEP_SCALE=" << text << " is not a whole number from 1 to 100000";
    return 1;
  }
  return static_cast<int>(n);
}

// The group sizes and the level, as the set's name in a failure message.
std::string describe(const Program& p, const DataSet& d) {
  std::string s = std::to_string(d.groups.size()) + " groups of";
  for (const auto& group : d.groups) s += " " + std::to_string(group.size());
  char level[32];
  std::snprintf(level, sizeof level, ", level %g", static_cast<double>(d.level));
  if (p.layout == Layout::kDialogue) s += level;
  if (p.layout == Layout::kTable) s += ", " + std::to_string(d.tie_decimals) + " decimals for ties";
  if (d.units != 0) s += ", in units of 2^" + std::to_string(d.units);
  return s;
}

struct Tally {
  int sets = 0;
  int refused = 0;
  int clean = 0;
  int nothing_to_measure = 0;  // clean runs with an allowed Inf or NaN
  int violations[kViolationKinds] = {};
};

// The sets a program and kind get at scale 1: enough to meet each fault that
// has been seen, small enough for the sanitizer build.
constexpr int kSetsPerKind = 32;
constexpr uint64_t kSeed = 0x5EED2025C0FFEEULL;
constexpr int kShownViolations = 3;  // for each program, kind and violation

TEST(ResultSweep, NoImpossibleResultFromDataInsideTheModel) {
  const int scale = sweep_scale();
  std::map<std::string, Tally> tally;  // by "program kind"
  int total_violations = 0;
  for (size_t pi = 0; pi < std::size(kPrograms); ++pi) {
    const Program& p = kPrograms[pi];
    for (int kind = 0; kind < kKindCount; ++kind) {
      Tally& t = tally[std::string(p.name) + " " + kKinds[kind]];
      for (int index = 0; index < kSetsPerKind * scale; ++index) {
        // Each set has a seed of its own, so it can be made again from its name.
        Generator g(kSeed ^ (static_cast<uint64_t>(pi) << 56) ^
                    (static_cast<uint64_t>(kind) << 48) ^ static_cast<uint64_t>(index));
        const DataSet d = make_data_set(p, kind, g);
        const testsupport::Captured r = testsupport::capture_run(p.run, input_text(p, d));
        ++t.sets;
        if (r.status == 8 && r.err.find("1006") != std::string::npos) ++t.refused;
        if (r.status == 0) ++t.clean;
        // One violation per run and kind of violation, shown with its first line.
        bool allowed = false;
        const std::vector<Finding> found = check_run(p, d, r, allowed);
        if (allowed) ++t.nothing_to_measure;
        for (int v = 0; v < kViolationKinds; ++v) {
          int lines = 0;
          const Finding* first = nullptr;
          for (const Finding& f : found) {
            if (f.what != v) continue;
            if (first == nullptr) first = &f;
            ++lines;
          }
          if (first == nullptr) continue;
          ++total_violations;
          if (++t.violations[v] <= kShownViolations) {
            ADD_FAILURE() << p.name << ", " << kKinds[kind] << " set " << index << " ("
                          << describe(p, d) << "): " << kViolationNames[v] << " (" << lines
                          << (lines == 1 ? " line" : " lines") << "), first: " << first->detail;
          }
        }
      }
    }
  }
  std::cout << "program kind: sets, refused (status 8, 1006), clean (status 0), of which with an "
               "allowed Inf or NaN; violations by kind\n";
  for (const auto& [name, t] : tally) {
    std::cout << "  " << name << ": " << t.sets << ", " << t.refused << ", " << t.clean << ", "
              << t.nothing_to_measure;
    for (int v = 0; v < kViolationKinds; ++v)
      if (t.violations[v] > 0) std::cout << ", " << kViolationNames[v] << " " << t.violations[v];
    std::cout << "\n";
  }
  EXPECT_EQ(total_violations, 0) << "runs with a violation, counted once for each kind of "
                                    "violation (at most "
                                 << kShownViolations
                                 << " of each program, data kind and violation are shown above)";
}

}  // namespace
