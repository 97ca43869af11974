// On a real X server Qt talks to D-Bus, whose library keeps an allocation for the whole life of
// the process. A build with the leak checker would count it against the tests, which cannot
// free it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
