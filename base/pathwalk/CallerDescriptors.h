#ifndef TAZU_PATHWALK_CALLERDESCRIPTORS_H
#define TAZU_PATHWALK_CALLERDESCRIPTORS_H

#include "pathwalk/Descriptor.h"
#include "pathwalk/PathWalkApi.h"

namespace tazu::pathwalk {

// The descriptors the program was started with: its standard streams and
// whatever its caller opened for it (`3>file`). An output path such as
// /dev/fd/N names one of these; a descriptor the program opened itself
// (a log file, a document being read) is nobody's output. They are taken
// when the library is loaded, which is before the program's main; a
// program that loads the library later, or a test that opens a descriptor
// to stand for the caller's, records them again with adoptOpenDescriptors.
// Safe to ask from any thread.

// Records every descriptor open now as the caller's.
TAZU_PATHWALK_API void adoptOpenDescriptors();

// Whether fd was open when the descriptors were recorded, and still names
// the file it named then (its device and inode).
TAZU_PATHWALK_API bool isCallerDescriptor(int fd);

// Whether fd is open for what access asks (R_OK, W_OK or both); false with
// errno EBADF where it is not, as a read or a write through it answers.
TAZU_PATHWALK_API bool descriptorAllows(int fd, int access);

// A copy of fd to write through, which keeps its offset and its appending;
// invalid with errno where fd is not open for writing.
TAZU_PATHWALK_API Descriptor writableCopy(int fd);

}  // namespace tazu::pathwalk

#endif
