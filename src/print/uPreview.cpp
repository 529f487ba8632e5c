// A static library needs a source file; the printing windows will live here.
#include "uPreview.h"
