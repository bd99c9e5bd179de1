#pragma once

// The device context of a paint, shared by the framework's canvas and the
// drawing library: the system's HDC on Windows, the painter bound to the
// surface being painted on Linux.

#ifdef _WIN32
struct HDC__;
using HDC = HDC__ *;
#else
class QPainter;
using HDC = QPainter *;
#endif
