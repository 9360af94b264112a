#ifndef TAZU_PATHWALK_PATHWALKAPI_H
#define TAZU_PATHWALK_PATHWALKAPI_H

// What the shared library of the path walk exports. The walk keeps state
// that must be one in the process, whichever side asks: the descriptors the
// program was started with and the step seam of the tests. So it is one
// shared object, which libtazuapi and the plug-ins (through the utility
// library) both link, rather than a static library copied into each.
#define TAZU_PATHWALK_API __attribute__((visibility("default")))

#endif
