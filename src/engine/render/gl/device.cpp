/*
 * Wraps OpenGL objects in handles that delete them, and builds programs, vertex streams and render
 * targets from them. A program compiles one source twice, once for each stage. A stream keeps its
 * vertices between draws but uploads the indices anew for each. A target is begun, drawn into and
 * then resolved, after which its textures hold the picture. Everything here changes the current
 * context's bindings and leaves them changed.
 */
#include "engine/render/gl/device.hpp"

#include "engine/render/draw_list.hpp"

#include <epoxy/gl.h>

#include <stdexcept>

namespace Roviraz::Gl {
namespace {

Handle Generate(void (*generate)(GLsizei, GLuint*), Handle::Deleter deleter) {
    GLuint name = 0;
    generate(1, &name);
    return {name, deleter};
}

Handle MakeBuffer() {
    return Generate(glGenBuffers, [](GLuint name) { glDeleteBuffers(1, &name); });
}

Handle Compile(GLenum stage, const std::string& source) {
    // The handle owns the shader from the start, so it is deleted even when the compile error
    // throws.
    Handle shader(glCreateShader(stage), [](GLuint name) { glDeleteShader(name); });
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[2048] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader did not compile: ") + log);
    }
    return shader;
}

void Attribute(GLuint index, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    // Every type but float is normalised: an unsigned byte of 255 reaches the shader as 1, and
    // signed bytes become -1 to 1.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

} // namespace

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

Handle MakeTexture(unsigned format, glm::ivec2 size, int levels) {
    Handle texture = Generate(glGenTextures, [](GLuint name) { glDeleteTextures(1, &name); });
    // Leaves the new texture bound to unit 0, in place of whatever was there.
    BindTexture(0, texture);
    // This storage cannot be resized later, so another size needs another texture.
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // OpenGL ES 3.0 does not filter plain depth reads linearly; such a texture would count as
    // incomplete.
    const GLint filter = format == GL_DEPTH24_STENCIL8 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Handle MakeFramebuffer() {
    Handle framebuffer = Generate(glGenFramebuffers, [](GLuint name) { glDeleteFramebuffers(1, &name); });
    // Stays bound, and `Target::Begin` relies on that when it attaches to it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

void BindTexture(int unit, unsigned texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Program::Program(std::string_view source, const std::string& defines)
    : program(glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }) {
    // The version must be the very first line of a shader, so the defines can only follow it.
    const std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n" + defines;
    // Both shader handles are dropped at the end of the constructor. OpenGL keeps an attached
    // shader until the program itself goes.
    const Handle vertex =
        Compile(GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n" + std::string(source));
    const Handle fragment =
        Compile(GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n#define VARYING in\n" + std::string(source));
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("A shader did not link: ") + log);
    }
}

void Program::Use() const {
    glUseProgram(program);
}

int Program::Location(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    // An unknown name gives -1, which is remembered as well. Setting a uniform at -1 is silently
    // ignored, so a variant may lack some of them.
    if (isNew) entry->second = glGetUniformLocation(program, name);
    return entry->second;
}

// Like all the setters, this writes to the program in use, so `Use` has to come first.
void Program::Set(const char* name, int value) {
    glUniform1i(Location(name), value);
}
void Program::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}
void Program::Set(const char* name, Vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
}
void Program::Set(const char* name, Vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}
void Program::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}
void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, false, &value[0].x);
}

void Program::Set(const char* name, std::span<const Vec4> values) {
    // An empty span has no first element to point at, and leaves the earlier values in the shader.
    if (!values.empty()) glUniform4fv(Location(name), GLsizei(values.size()), &values[0].x);
}

Stream::Stream(Layout layout, RenderStatistics& statistics)
    : array(Generate(glGenVertexArrays, [](GLuint name) { glDeleteVertexArrays(1, &name); })),
      vertexBuffer(MakeBuffer()), indexBuffer(MakeBuffer()), statistics(statistics) {
    // The array must be bound first, as it records the index buffer and, with each attribute, the
    // vertex buffer bound at that time.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    if (layout == Layout::Flat) {
        Attribute(0, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
        Attribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
        Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
        return;
    }
    Attribute(0, 3, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, position));
    Attribute(1, 2, GL_FLOAT, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, color));
    Attribute(3, 4, GL_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, normal));
    Attribute(4, 4, GL_UNSIGNED_BYTE, sizeof(BatchVertex), offsetof(BatchVertex, emission));
}

void Stream::Replace(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Fresh storage each time lets the driver finish draws that still read the old data without
    // making this call wait.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes.size()), bytes.data(), GL_STREAM_DRAW);
}

// The contents are undefined until `Write` fills them.
void Stream::Reserve(size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
}

void Stream::Write(size_t offset, std::span<const std::byte> bytes) {
    if (bytes.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The range must lie within what was last reserved or replaced; this call cannot enlarge the
    // buffer.
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), GLsizeiptr(bytes.size()), bytes.data());
}

void Stream::Draw(std::span<const uint32_t> indices, int copies) {
    if (indices.empty()) return;
    // The index buffer's binding belongs to the array, so without this the upload would go to
    // another stream's indices.
    glBindVertexArray(array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, copies);
    ++statistics.drawCalls;
    // Counts what is drawn, copies included: 36 indices in 4 copies are 48 triangles.
    statistics.triangles += int(indices.size()) / 3 * copies;
}

void DrawFullScreen(RenderStatistics& statistics) {
    // No vertex data is bound, so the shader has to place the three corners by their vertex
    // number.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++statistics.drawCalls;
    ++statistics.triangles;
}

void Target::Begin(glm::ivec2 newSize, int newSamples) {
    // Storage is made anew only when the size or the sample count changes; otherwise the old
    // picture is still there until it is cleared or drawn over.
    if (newSize != size || newSamples != samples) {
        size = newSize;
        samples = newSamples;
        color = MakeTexture(GL_RGBA8, size);
        depth = MakeTexture(GL_DEPTH24_STENCIL8, size);
        framebuffer = MakeFramebuffer();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
        // Made after the plain framebuffer is complete, because it takes over the binding and the
        // attachments below then go to it.
        multisampled = samples > 0 ? MakeFramebuffer() : Handle();
        // The first buffer is colour, the second depth and stencil. Their formats match the
        // textures', as resolving requires.
        for (int i = 0; i < 2 && samples > 0; ++i) {
            sampleBuffers[i] = Generate(glGenRenderbuffers, [](GLuint name) { glDeleteRenderbuffers(1, &name); });
            glBindRenderbuffer(GL_RENDERBUFFER, sampleBuffers[i]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, i ? GL_DEPTH24_STENCIL8 : GL_RGBA8, size.x,
                                             size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, i ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                                      GL_RENDERBUFFER, sampleBuffers[i]);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampled : framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() {
    // Without samples the drawing went straight into the textures.
    if (samples == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Depth can only be copied with the nearest filter. Reading and drawing stay bound to
    // different framebuffers afterwards.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace Roviraz::Gl
