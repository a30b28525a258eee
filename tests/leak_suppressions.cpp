// What the leak checker should not blame on the game, in the tests' own program.

#ifdef __SANITIZE_ADDRESS__
/// The speech library's grammar parser keeps a little of every grammar for good, even from a decoder that is freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libsphinxbase.so\n";
}
#endif
