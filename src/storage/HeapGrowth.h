#pragma once
// How the C library's allocator grows its heaps, set once when a program starts.

// Lets each heap grow in steps of megabytes. Reading a large data folder makes millions of small
// blocks on several threads at once; every growth of a thread's heap changes the process's memory
// map, and the page faults of the other threads wait for that. Room not yet touched costs no
// memory. Call before any thread starts.
void GrowHeapsInLargeSteps();
