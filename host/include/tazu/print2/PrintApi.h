#ifndef TAZU_PRINT2_PRINTAPI_H
#define TAZU_PRINT2_PRINTAPI_H

// The plug-ins are loaded with dlopen and built with hidden visibility.
// Classes whose vtables, typeinfo or functions cross into a plug-in must
// be visible, or dynamic_cast and catch stop working across the boundary.
#define TAZU_PRINT_API __attribute__((visibility("default")))

#endif
