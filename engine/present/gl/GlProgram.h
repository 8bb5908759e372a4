#pragma once
#include <string>

namespace engine {

// A linked GLSL 3.30 program from a vertex and a fragment source; invalid (logged) when
// either fails to compile or they fail to link. Needs a current GL context for its life.
class GlProgram {
public:
    GlProgram(const char* vertex, const char* fragment, const std::string& name);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }
    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace engine
