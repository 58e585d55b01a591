/*
 * Opens shared libraries with dlopen and finds functions in them. Each LateLibrary enters itself
 * in one list when constructed, and the thread of OpenAhead walks that list without a lock, so
 * construct them before it starts.
 */
#include "engine/core/late_library.h"

#include <dlfcn.h>

#include <vector>

namespace torvane {
namespace {

// A static inside a function exists as soon as the first LateLibrary needs it, whichever source
// file that is in.
std::vector<LateLibrary*>& Libraries() {
  static std::vector<LateLibrary*> libraries;
  return libraries;
}

}  // namespace

LateLibrary::LateLibrary(std::string soname, Opening opening)
    : soname(std::move(soname)), due(opening == ahead) {
  Libraries().push_back(this);
}

std::jthread LateLibrary::OpenAhead() {
  return std::jthread([] {
    for (LateLibrary* library : Libraries()) {
      if (library->due) library->Open();
    }
  });
}

bool LateLibrary::Open() {
  // One attempt for all threads: a failed one is not repeated, and its message stays.
  std::call_once(opening, [this] {
    handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) failure = dlerror();
  });
  return handle;
}

const std::string& LateLibrary::Failure() {
  Open();
  return failure;
}

void* LateLibrary::Address(const char* function) {
  if (!Open()) throw Error("cannot open {}", failure);
  void* const address = dlsym(handle, function);
  if (!address) throw Error("{} has no {}", soname, function);
  return address;
}

}  // namespace torvane
