#pragma once
// Freeing a large part of the document on a thread of its own: the sites of a data folder of a
// million ports take half a second to free, which the window need not wait for when it switches
// folders. The nodes handed over must no longer be reachable from anything else.

#include "uModel.h"

#include <vector>

// Frees the nodes on the freeing thread, after those handed over before.
void FreeInBackground(std::vector<TNodePtr> nodes);
// Waits until everything handed over so far is freed. The program's end waits too (the freeing
// thread is joined when static objects go), so a sanitizer run sees everything freed.
void WaitForBackgroundFrees();
