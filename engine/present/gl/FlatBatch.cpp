/*
 * Collects vertices on the CPU and sends them to GL as one triangle draw. Vertex and Quad append
 * to data_; Flush uploads and draws it with the texture and modes now set, then empties it. Begin
 * and SetTexture flush before they change anything, so gathered triangles keep the state they were
 * added under. GL state that callers change themselves, such as blending or scissor, needs a Flush
 * first, and so does the end of a run.
 */
#include "engine/present/gl/FlatBatch.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/present/gl/GlProgram.h"

namespace engine {

namespace {
// Position 3, uv 2, colour 4; the attribute offsets in the constructor and the order in Vertex
// have to agree.
constexpr int kFloats = 9;
}

FlatBatch::FlatBatch(const GlProgram& program) : program_(program) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
}

FlatBatch::~FlatBatch() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void FlatBatch::Begin(const glm::mat4& viewProjection) {
    Flush();
    program_.Use();
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program_.Uniform("uTexture"), 0);
}

void FlatBatch::SetTexture(unsigned texture, bool coverage, bool grey) {
    if (texture == texture_ && coverage == coverage_ && grey == grey_) return;
    Flush();
    texture_ = texture;
    coverage_ = coverage;
    grey_ = grey;
}

void FlatBatch::SetDepthPlane(const Vector3* plane) {
    planed_ = plane != nullptr;
    // Copied, so the caller's plane need not outlive the call.
    if (plane) plane_ = *plane;
}

void FlatBatch::Vertex(const Vector3& p, const Vector2& uv, const Color& c) {
    // The plane (0.001, 0, 0.2) puts a vertex at x = 100 at z = 0.3.
    const float z = planed_ ? plane_.x * p.x + plane_.y * p.y + plane_.z : p.z;
    data_.insert(data_.end(), {p.x, p.y, z, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

void FlatBatch::Quad(const Vector3 (&p)[4], const Vector2 (&uv)[4], const Color& c) {
    for (int i : {0, 1, 2, 0, 2, 3}) Vertex(p[i], uv[i], c);
}

void FlatBatch::Flush() {
    if (data_.empty()) return;
    program_.Use();
    glUniform1i(program_.Uniform("uCoverage"), coverage_ ? 1 : 0);
    glUniform1i(program_.Uniform("uGrey"), grey_ ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Replaces the whole store, so a draw still using the last contents isn't disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data_.size() * sizeof(float)), data_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(data_.size() / kFloats));
    glBindVertexArray(0);
    ++drawCalls_;
    data_.clear();
}

}  // namespace engine
