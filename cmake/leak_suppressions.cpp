// Linked into every program of the sanitize build. These libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  // The graphics driver has been unloaded by then, and so has no name.
  return "leak:libfontconfig\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
