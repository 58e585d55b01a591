/*
 * Reads a worker from the input and checks its level's range and that its file text reads back
 * equal.
 */
#include "farm/workers/collectible_model.h"
#include "fuzz.h"

void torvane::Fuzz(std::string_view input) {
  const auto worker = Worker::FromFileText(input);
  if (!worker) return;
  Require(worker->level >= 0 && worker->level <= CollectibleModel::kLastLevel, "the level is in the tables");
  Require(Worker::FromFileText(worker->FileText()) == worker, "a worker reads back from its file");
}
