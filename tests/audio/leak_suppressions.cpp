// The libraries under Qt Multimedia keep some allocations for the whole life of the process
// (GLib's, PulseAudio's, FFmpeg's, and a string from the C library that one of them formats).
// A build with the leak checker would count them against the tests, which cannot free them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libavutil.so\n"
           "leak:__vasprintf_internal\n";
}
