// Linked into every program of the sanitize build. These libraries keep their caches, or the desktop bus its
// connection, until the process ends.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libdbus-1\n";
}

// The graphics driver stays loaded, or its caches would lose both their name and their owner.
extern "C" int dlclose(void*) {
  return 0;
}

extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
