// The print engine draws text through fontconfig, whose process-wide cache
// lives until exit; LeakSanitizer would report it for every printing run
// of a sanitizer build. Nothing else is suppressed.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
