#include "HeapGrowth.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void GrowHeapsInLargeSteps() {
#if defined(__GLIBC__)
  constexpr int step = 8 * 1024 * 1024;
  mallopt(M_TOP_PAD, step);
#endif
}
