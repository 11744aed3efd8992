#pragma once

#include <vector>

namespace qv {

// How often this thread has asked for memory so far.
long AllocationCount();

double ResidentMegabytes();

// Readings of one quantity.
class Samples {
 public:
  void Add(double value) { values.push_back(value); }

  // The reading that this share of them stays within: 0.5 is the median, 1 the greatest.
  double Percentile(double share) const;
  double Mean() const;

 private:
  std::vector<double> values;
};

}  // namespace qv
