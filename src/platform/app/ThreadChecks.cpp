// What ThreadSanitizer is to take on trust, in every program built with the "threads" preset.
//
// It cannot see how a library that was not built with it hands memory between its own threads, so
// it takes that for a race. Two such libraries run threads of their own here: Mesa's software
// rasteriser, and cpp-httplib, which serves the tests their loopback pages. A race that any of our
// own code takes part in is still reported, unless one of these libraries is also on its stack.
extern "C" const char* __tsan_default_suppressions();

extern "C" const char* __tsan_default_suppressions()
{
    return "race:swrast_dri.so\n"
           "race:libcpp-httplib.so\n";
}
