// Reading a site file; what reads without error is written and read again and must be equal.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  CheckSiteFileRoundTrip(WriteScratch("Eingabe.kbsite", data, size));
  return 0;
}
