// Symbol visibility of the graph library's exported entry points and classes.
#pragma once

#if defined(PLOTWELL_BUILD)
#define PLOTWELL_EXPORT __attribute__((visibility("default")))
#else
#define PLOTWELL_EXPORT
#endif
