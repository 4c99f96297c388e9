#pragma once
// Compiling and linking a GLSL ES program, shared by the scene renderer and the UI renderer.
#include <GLES3/gl3.h>

namespace GlProgram {
// The linked program, or 0 after one log line naming what failed ("what" says whose program).
GLuint Build(const char* vertexSource, const char* fragmentSource, const char* what);
}
