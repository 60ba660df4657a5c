/*
 * Puts a shim in front of SQLite's default file system that counts writes and fails a chosen range
 * of them. Start copies the real VFS and swaps in Open, which gives each opened file the table
 * kMethods. Its functions pass their calls on to the real file, and Write alone first asks
 * NextWriteFails. Other callers of NextWriteFails draw on the same counter, so all writes share
 * one numbering. Start has to come before a database is opened, as a connection keeps the VFS it
 * was opened with.
 */
#include "engine/io/disk_faults.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace morvane::disk_faults {
namespace {

// Atomic because writes may come from several threads. The plain values below are set in Start,
// which must be over before such threads write.
std::atomic<int> writes = 0;
int firstFailing = 0;
int failingCount = 0;
bool started = false;

sqlite3_vfs* real = nullptr;

// SQLite's own file, with ours in front that fails its writes.
struct File {
  // Must stay first: SQLite sees only this part, and Real casts its pointer back to the whole
  // File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), bytes, count, offset);
}
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  // A full disk takes what fits, which may be part of a page.
  if (NextWriteFails()) {
    // Of 4096 bytes 2048 are written. A single byte would halve to 0, so nothing is.
    if (count > 1) Real(file)->pMethods->xWrite(Real(file), bytes, count / 2, offset);
    return SQLITE_FULL;
  }
  return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* held) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleting) { return Real(file)->pMethods->xShmUnmap(Real(file), deleting); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
  return Real(file)->pMethods->xFetch(Real(file), offset, count, memory);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

// Version 3 tells SQLite that the shared memory and the Fetch calls are there, so the wrapped file
// must offer them too.
const sqlite3_io_methods kMethods{3,
                                  Close,
                                  Read,
                                  Write,
                                  Truncate,
                                  Sync,
                                  FileSize,
                                  Lock,
                                  Unlock,
                                  CheckReservedLock,
                                  FileControl,
                                  SectorSize,
                                  DeviceCharacteristics,
                                  ShmMap,
                                  ShmLock,
                                  ShmBarrier,
                                  ShmUnmap,
                                  Fetch,
                                  Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(opened);
  // The real file lives in the same allocation, right behind ours; SQLite makes room for both from
  // szOsFile.
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->base.pMethods = nullptr;
  const int result = real->xOpen(real, name, file->real, flags, outFlags);
  // SQLite closes a file whose methods are set even when opening failed. Following the real file's
  // choice closes it exactly when it needs closing.
  if (file->real->pMethods) file->base.pMethods = &kMethods;
  return result;
}

// SQLite keeps the pointer it is given at registration, so this has to live as long as the
// process.
sqlite3_vfs vfs;

}  // namespace

void Start(int first, int count) {
  // A second start would find the shim as the default and wrap it in itself, and Open would call
  // itself without end.
  if (std::exchange(started, true)) throw std::logic_error("The disk's faults are started twice.");
  firstFailing = first;
  failingCount = count;
  real = sqlite3_vfs_find(nullptr);
  if (!real || real->iVersion < 1) throw std::runtime_error("SQLite has no file system to wrap.");
  // Deleting, access checks, time and the rest stay the real ones.
  vfs = *real;
  vfs.zName = "morvane-full-disk";
  vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  vfs.xOpen = Open;
  // As the default it serves every database opened without naming a VFS.
  if (sqlite3_vfs_register(&vfs, /*makeDflt=*/1) != SQLITE_OK) throw std::runtime_error("SQLite refused the shim.");
}

int Writes() { return writes; }

bool NextWriteFails() {
  if (!started) return false;
  // One atomic step gives each write its own number, even when threads write at once.
  const int write = ++writes;
  // With first 3 and count 2, writes 3 and 4 fail and 5 succeeds again; a count of -1 fails all
  // from 3 on.
  return firstFailing > 0 && write >= firstFailing && (failingCount < 0 || write < firstFailing + failingCount);
}

}  // namespace morvane::disk_faults
