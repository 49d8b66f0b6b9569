// Makes one call of the tool's file functions fail, for the tests of its
// failure paths; loaded into the built tool with LD_PRELOAD, never part of
// the product. Set in the environment:
//   BERICHTE_FAULT_FUNCTION  fopen, fread, fwrite, fclose, setvbuf, fstat, fsync
//                            or rename
//   BERICHTE_FAULT_CALL      which call of it fails, counting from 1
//   BERICHTE_FAULT_ERRNO     the error number it fails with
//   BERICHTE_FAULT_COUNTS    a file that gets, at exit, one line "NAME COUNT"
//                            for each function: how often it was called
// A failed fopen answers null; fread and fwrite move half of what they were
// asked for and answer that short count, with the stream's error flag set
// (as ferror tells); fclose closes the stream and answers EOF; setvbuf
// answers non-zero; fstat answers -1 and fills in nothing, and counts its
// 64-bit name with it, as the C library may give either; fsync and rename
// answer -1 and do nothing.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Function { kFopen, kFread, kFwrite, kFclose, kSetvbuf, kFstat, kFsync, kRename, kFunctions };
const char* const kNames[kFunctions] = {"fopen",   "fread", "fwrite", "fclose",
                                        "setvbuf", "fstat", "fsync",  "rename"};

std::atomic<long> calls[kFunctions];
std::FILE* failed_stream = nullptr;  // the stream whose read or write failed

template <typename Pointer>
Pointer next_function(const char* name) {
  return reinterpret_cast<Pointer>(dlsym(RTLD_NEXT, name));
}

// Counts the call; answers the error number it must fail with, or 0.
int fault_for(Function function) {
  const long call = ++calls[function];
  const char* name = std::getenv("BERICHTE_FAULT_FUNCTION");
  const char* which = std::getenv("BERICHTE_FAULT_CALL");
  const char* error = std::getenv("BERICHTE_FAULT_ERRNO");
  if (name == nullptr || which == nullptr || error == nullptr) return 0;
  if (std::strcmp(name, kNames[function]) != 0 || std::atol(which) != call) return 0;
  return std::atoi(error);
}

// A call that fails with -1 and does nothing, or else the real one.
template <typename Real, typename... Args>
auto call_or_fail(Real real, Function function, Args... args) -> decltype(real(args...)) {
  if (const int error = fault_for(function)) {
    errno = error;
    return -1;
  }
  return real(args...);
}

// A read or write that, when it is the one to fail, moves half of what it
// was asked for and answers that short count, with the stream's error flag
// set and errno saying why.
template <typename Real, typename Buffer>
size_t move_or_fail(Real real, Function function, Buffer buffer, size_t size, size_t count,
                    std::FILE* stream) {
  const int error = fault_for(function);
  if (error == 0) return real(buffer, size, count, stream);
  const size_t moved = real(buffer, size, count / 2, stream);
  failed_stream = stream;
  errno = error;
  return moved;
}

struct CountsAtExit {
  ~CountsAtExit() {
    const char* path = std::getenv("BERICHTE_FAULT_COUNTS");
    if (path == nullptr) return;
    static auto real_fopen = next_function<std::FILE* (*)(const char*, const char*)>("fopen");
    std::FILE* out = real_fopen(path, "w");
    if (out == nullptr) return;
    for (int f = 0; f < kFunctions; ++f) std::fprintf(out, "%s %ld\n", kNames[f], calls[f].load());
    std::fclose(out);
  }
} counts_at_exit;

}  // namespace

extern "C" {

std::FILE* fopen(const char* path, const char* mode) {
  static auto real = next_function<std::FILE* (*)(const char*, const char*)>("fopen");
  if (const int error = fault_for(kFopen)) {
    errno = error;
    return nullptr;
  }
  return real(path, mode);
}

size_t fread(void* buffer, size_t size, size_t count, std::FILE* stream) {
  static auto real = next_function<size_t (*)(void*, size_t, size_t, std::FILE*)>("fread");
  return move_or_fail(real, kFread, buffer, size, count, stream);
}

size_t fwrite(const void* buffer, size_t size, size_t count, std::FILE* stream) {
  static auto real = next_function<size_t (*)(const void*, size_t, size_t, std::FILE*)>("fwrite");
  return move_or_fail(real, kFwrite, buffer, size, count, stream);
}

int ferror(std::FILE* stream) {
  static auto real = next_function<int (*)(std::FILE*)>("ferror");
  return stream == failed_stream ? 1 : real(stream);
}

int fclose(std::FILE* stream) {
  static auto real = next_function<int (*)(std::FILE*)>("fclose");
  if (stream == failed_stream) failed_stream = nullptr;
  const int error = fault_for(kFclose);
  const int result = real(stream);
  if (error == 0) return result;
  errno = error;
  return EOF;
}

int setvbuf(std::FILE* stream, char* buffer, int mode, size_t size) {
  static auto real = next_function<int (*)(std::FILE*, char*, int, size_t)>("setvbuf");
  if (const int error = fault_for(kSetvbuf)) {
    errno = error;
    return -1;
  }
  return real(stream, buffer, mode, size);
}

int fstat(int descriptor, struct stat* info) {
  static auto real = next_function<int (*)(int, struct stat*)>("fstat");
  return call_or_fail(real, kFstat, descriptor, info);
}

int fstat64(int descriptor, struct stat64* info) {
  static auto real = next_function<int (*)(int, struct stat64*)>("fstat64");
  return call_or_fail(real, kFstat, descriptor, info);
}

int fsync(int descriptor) {
  static auto real = next_function<int (*)(int)>("fsync");
  return call_or_fail(real, kFsync, descriptor);
}

int rename(const char* from, const char* to) {
  static auto real = next_function<int (*)(const char*, const char*)>("rename");
  return call_or_fail(real, kRename, from, to);
}

}  // extern "C"
