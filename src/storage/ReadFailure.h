#pragma once
// Readers of files turn every failure into ERackoraError, so a file that exhausts memory or trips
// a library ends as that file's German error line instead of ending the program.

#include "uModel.h"

#include <new>
#include <utility>

// The German text for a failure that is not an ERackoraError.
QString ReadFailureText(const std::exception& e);

template <typename Read>
auto WithGermanFailures(Read&& read) -> decltype(read()) {
  try {
    return std::forward<Read>(read)();
  } catch (const ERackoraError&) {
    throw;
  } catch (const std::exception& e) {
    throw ERackoraError(ReadFailureText(e));
  }
}
