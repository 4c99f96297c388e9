#include "platform/render/gl_program.h"

#include <string>

#include "platform/log.h"

namespace {
GLuint Compile(GLenum type, const char* src, const char* what) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string(what) + " shader did not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GLuint GlProgram::Build(const char* vertexSource, const char* fragmentSource, const char* what) {
    GLuint v = Compile(GL_VERTEX_SHADER, vertexSource, what);
    GLuint f = Compile(GL_FRAGMENT_SHADER, fragmentSource, what);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    // Mesa keeps its compiler's built-in functions (about 5 MB on a software renderer) from the
    // first compile on; let go, the next program rebuilds them in about a millisecond. Kept
    // until the first frame instead, they would set the game's peak memory.
    glReleaseShaderCompiler();
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string(what) + " shader program did not link: " + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}
