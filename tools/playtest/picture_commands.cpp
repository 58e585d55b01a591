/*
 * Saves the running app's current frame as a PNG at the path given first.
 */
#include "engine/render/window.h"
#include "playtest/command.h"
#include "playtest/session.h"

namespace torvane {
namespace {

void Shot(Session& session, const Arguments& arguments) {
  session.Capture().SavePng(arguments.At(0));
}

const Command kShot("shot", Shot);

}  // namespace
}  // namespace torvane
