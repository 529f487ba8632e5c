// The page list of a selection: which pages, in which order.
#include "uPrint.h"

#include <gtest/gtest.h>
