// The global operator new and delete, counting every allocation. A translation unit of its
// own, so that no caller is compiled together with the replacement.

#include "bench/allokationen.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> anzahl{0};
}  // namespace

long allokationenBisher() { return anzahl.load(std::memory_order_relaxed); }

void* operator new(std::size_t groesse) {
  anzahl.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(groesse == 0 ? 1 : groesse)) {  // NOLINT(cppcoreguidelines-no-malloc)
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }  // NOLINT(cppcoreguidelines-no-malloc)

void operator delete(void* p, std::size_t /*groesse*/) noexcept {
  std::free(p);  // NOLINT(cppcoreguidelines-no-malloc)
}
