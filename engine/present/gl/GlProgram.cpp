/*
 * Builds a GL program in the constructor and reports failure through a zero id_ rather than an
 * exception. Callers check valid() before Use or Uniform.
 */
#include "engine/present/gl/GlProgram.h"

#include <epoxy/gl.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Debug::LogError("[present] shader " + name + " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertex, const char* fragment, const std::string& name) {
    // Both stages are compiled before either is checked, so one build logs the errors of both.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name), fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
    if (vs && fs) {
        id_ = glCreateProgram();
        glAttachShader(id_, vs);
        glAttachShader(id_, fs);
        glLinkProgram(id_);
        GLint ok = 0;
        glGetProgramiv(id_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            glGetProgramInfoLog(id_, sizeof log, nullptr, log);
            Debug::LogError("[present] shader " + name + " does not link: " + log);
            glDeleteProgram(id_);
            id_ = 0;
        }
    }
    // A deleted shader lives on while attached to a program, so a linked program keeps working.
    // This also frees the one stage that compiled when the other did not.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

void GlProgram::Use() const { glUseProgram(id_); }

// GL gives -1 for a name the linked program does not use, and setting a uniform at -1 is silently
// ignored.
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine
