/// Read by the leak sanitizer. Fontconfig reaches its memory through offsets, which the sanitizer cannot follow, and
/// D-Bus keeps a table that it leaves to the end of the process.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer fixes the name
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {  // NOLINT: the sanitizer fixes the name
    return "print_suppressions=0";
}
