// Apart from the arithmetic, which the table baker compiles without the engine.

#include "engine/app.h"
#include "engine/core/error.h"
#include "engine/storage/settings_store.h"
#include "farm/big_num.h"

namespace torvane {

BigNum BigNum::Saved(std::string_view key) {
  try {
    return BigNum(Settings().GetString(key, "0"));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace torvane
