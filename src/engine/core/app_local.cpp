#include "engine/core/app_local.h"

#include <vector>

namespace torvane {
namespace {

std::vector<AppLocalBase*>& InUse() {
  static auto* inUse = new std::vector<AppLocalBase*>;
  return *inUse;
}

}  // namespace

void AppLocalBase::Enlist() {
  InUse().push_back(this);
}

void AppLocalBase::ResetAll() {
  // A destructor may bring another value back to life, so the list is read afresh each time.
  while (!InUse().empty()) {
    AppLocalBase* last = InUse().back();
    InUse().pop_back();
    last->Reset();
  }
}

}  // namespace torvane
