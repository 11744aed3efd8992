/*
 * Counts each thread's allocations by replacing the global operator new, reads resident memory
 * from Linux's /proc, and reduces collected readings to a percentile or a mean.
 */
#include "meters.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>
#include <numeric>

namespace {

thread_local long allocations = 0;

}  // namespace

// The array and non-throwing forms call these.
void* operator new(size_t size) {
  ++allocations;
  // malloc may answer a request for zero bytes with null, which would pass for failure here, so at
  // least one byte is requested.
  if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace qv {

long AllocationCount() { return allocations; }

double ResidentMegabytes() {
  double mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Samples::Percentile(double share) const {
  std::vector<double> sorted = values;
  std::ranges::sort(sorted);
  // The position is cut down to a whole index: with 10 readings, 0.5 gives 4.5 and so index 4.
  return sorted.at(size_t(share * double(sorted.size() - 1)));
}

double Samples::Mean() const { return std::reduce(values.begin(), values.end()) / double(values.size()); }

}  // namespace qv
