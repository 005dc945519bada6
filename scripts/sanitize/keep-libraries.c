/* Linked into every program of the sanitizer build: libraries opened at run time (the Mesa GL driver
   that SDL's video loads) stay loaded until exit. LeakSanitizer checks at exit, and memory that an
   unloaded driver still held shows up as a leak of an "unknown module", with no name to tell it by or
   to suppress. Kept loaded, the driver's memory stays reachable through its own globals, as it is in
   a normal run until the process ends. */
int dlclose(void* handle) {
    (void)handle;
    return 0;
}
