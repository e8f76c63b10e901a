#pragma once
// Room for the files a busy server holds open, made once before its threads need it.

namespace cloud {

// Raises the soft limit of open files to `wanted` (never past the hard limit) and grows the
// process's table of descriptors to that size at once. The kernel grows that table by doubling
// as descriptors are opened, and in a process with more than one thread each growth makes the
// opening thread wait for every CPU to pass a quiescent point: 20-50 ms in which every other
// thread that opens a file (an accepted connection, a client's socket) waits as well.
// Returns the number of descriptors the process may now hold.
int ReserveDescriptors(int wanted);

}  // namespace cloud
