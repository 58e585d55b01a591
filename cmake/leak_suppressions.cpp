// Linked into every program of the sanitize build. These libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
