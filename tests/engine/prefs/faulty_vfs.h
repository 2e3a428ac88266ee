// A SQLite file layer for tests that passes every call to the real one until
// told to fail one kind of call with a chosen error: how a full disk, an I/O
// error or a file that cannot be made looks to the preferences store, without
// a real full disk (the tests run as root, so permissions cannot stand in).
// While a ScopedFaultyVfs lives it is SQLite's default, so every store opened
// in the meantime goes through it.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <string_view>

namespace eng::test {

enum class FaultAt {
  None,
  OpenLog,  ///< creating or opening the write-ahead log ("-wal")
  Read,     ///< reading the database file
  Write,    ///< writing, truncating or syncing any file
  ShmMap,   ///< growing the shared-memory index ("-shm")
};

class ScopedFaultyVfs {
 public:
  ScopedFaultyVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty";
    vfs_.pNext = nullptr;
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &Open;
    self() = this;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~ScopedFaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
    self() = nullptr;
  }
  ScopedFaultyVfs(const ScopedFaultyVfs&) = delete;
  ScopedFaultyVfs& operator=(const ScopedFaultyVfs&) = delete;

  /// From now on calls of kind `at` fail with `code` (None: nothing fails).
  void Fail(FaultAt at, int code) {
    at_ = at;
    code_ = code;
  }
  void Heal() { Fail(FaultAt::None, SQLITE_OK); }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };

  static ScopedFaultyVfs*& self() {
    static ScopedFaultyVfs* current = nullptr;
    return current;
  }
  static bool Failing(FaultAt at) { return self() && self()->at_ == at; }
  static int Code() { return self()->code_; }
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    ScopedFaultyVfs* me = self();
    File* wrapper = reinterpret_cast<File*>(file);
    wrapper->base.pMethods = nullptr;
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    if ((flags & SQLITE_OPEN_WAL) && Failing(FaultAt::OpenLog)) return Code();
    const int rc = me->real_->xOpen(me->real_, name, wrapper->real, flags, outFlags);
    if (wrapper->real->pMethods) {
      me->methods_ = *wrapper->real->pMethods;
      me->methods_.xClose = &Close;
      me->methods_.xRead = &Read;
      me->methods_.xWrite = &Write;
      me->methods_.xTruncate = &Truncate;
      me->methods_.xSync = &Sync;
      me->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); };
      me->methods_.xLock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); };
      me->methods_.xUnlock = [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); };
      me->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
      };
      me->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
      };
      me->methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
      me->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
        return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
      };
      me->methods_.xShmMap = &ShmMap;
      me->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
      };
      me->methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
      me->methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
        return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
      };
      // Memory-mapped reads would go around Read; SQLite falls back to Read without them.
      me->methods_.iVersion = 2;
      me->methods_.xFetch = nullptr;
      me->methods_.xUnfetch = nullptr;
      wrapper->base.pMethods = &me->methods_;
    }
    return rc;
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    if (Failing(FaultAt::Read)) return Code();
    return Real(f)->pMethods->xRead(Real(f), out, amount, offset);
  }
  static int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    if (Failing(FaultAt::Write)) return Code();
    return Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (Failing(FaultAt::Write)) return Code();
    return Real(f)->pMethods->xTruncate(Real(f), size);
  }
  static int Sync(sqlite3_file* f, int flags) {
    if (Failing(FaultAt::Write)) return Code();
    return Real(f)->pMethods->xSync(Real(f), flags);
  }
  static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    if (Failing(FaultAt::ShmMap)) return Code();
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
  }

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  sqlite3_io_methods methods_{};
  FaultAt at_ = FaultAt::None;
  int code_ = SQLITE_OK;
};

}  // namespace eng::test
