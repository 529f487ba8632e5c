#pragma once
// How the C library's allocator grows its heaps, set once when a program starts.

// Lets each heap grow in steps of megabytes. Reading a large data folder makes millions of small
// blocks on several threads at once; every growth of a thread's heap changes the process's memory
// map, and the page faults of the other threads wait for that. Room not yet touched costs no
// memory. Call before any thread starts.
void GrowHeapsInLargeSteps();

// Opens the room of the calling thread's heap at once. The C library grows a thread's heap a page
// at a time, each step a change of the memory map that the other threads' page faults wait for; a
// load worker that makes tens of megabytes of small blocks would take thousands of such steps.
// Taking and giving back blocks of the heap's size once leaves its room open, without keeping
// the pages. For threads that are about to allocate much.
void OpenThreadHeap();
