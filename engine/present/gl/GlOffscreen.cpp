/*
 * Runs the GL renderer with no window by giving it a surfaceless EGL context and a framebuffer
 * made of two renderbuffers. Open makes the context current before its first GL call, since the
 * framebuffer and the renderer's shaders are created in it. DrawScene and the destructor go
 * through MakeCurrent, which binds both the context and the framebuffer. Read and Finish do not,
 * so they act on whichever context is current when they are called.
 */
#include "engine/present/gl/GlOffscreen.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/present/FrameCapture.h"
#include "engine/present/gl/GlRenderer.h"

namespace engine {

struct GlOffscreen::Egl {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    // The context is unbound first, because EGL puts off destroying a context for as long as it is
    // current.
    ~Egl() {
        if (display != EGL_NO_DISPLAY) {
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
            // The display stays initialised: it is one per process, and terminating it would
            // unload the driver each time (and hide its allocations from the leak checker).
        }
    }
};

namespace {

// Returns false so that a failing step can give its reason and leave Start in one statement; a
// null `error` drops the reason.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// `display` and `context` are references into the caller's Egl, which owns them from the moment
// they are set.
bool Start(GlOffscreen* self, EGLDisplay& display, EGLContext& context, std::string* error) {
    (void)self;
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return Fail(error, "EGL has no surfaceless platform");
    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return Fail(error, "no EGL display");
    // EGL's default API is OpenGL ES, so this must come before eglCreateContext for the context to
    // be a desktop one.
    if (!eglBindAPI(EGL_OPENGL_API)) return Fail(error, "EGL has no desktop OpenGL");
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // `count` stays 0 when no config matches, and the context is then asked for without one. That
    // suffices because no EGL surface is ever made.
    eglChooseConfig(display, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    context = eglCreateContext(display, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return Fail(error, "no OpenGL 3.3 core context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        return Fail(error, "the context cannot be made current");
    return true;
}

}  // namespace

std::unique_ptr<GlOffscreen> GlOffscreen::Open(int width, int height, const PresenterSettings& s, std::string* error) {
    std::string why;
    // Checked before any EGL work: 0x720 is refused, 16384x16384 is still accepted.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        why = "no offscreen frame of " + std::to_string(width) + "x" + std::to_string(height);
        if (error) *error = why;
        return nullptr;
    }
    std::unique_ptr<GlOffscreen> o(new GlOffscreen());
    o->egl_ = std::make_unique<Egl>();
    if (!Start(o.get(), o->egl_->display, o->egl_->context, &why)) {
        if (error) *error = why;
        return nullptr;
    }
    glGenFramebuffers(1, &o->fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, o->fbo_);
    glGenRenderbuffers(1, &o->color_);
    glBindRenderbuffer(GL_RENDERBUFFER, o->color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, o->color_);
    glGenRenderbuffers(1, &o->depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, o->depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, o->depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (error) *error = "the offscreen framebuffer is incomplete";
        return nullptr;
    }
    // Comes after Start because Create compiles shaders and makes textures, which need the current
    // context.
    o->renderer_ = GlRenderer::Create(s.fontPath);
    if (!o->renderer_) {
        if (error) *error = "the shaders do not build";
        return nullptr;
    }
    o->width_ = width;
    o->height_ = height;
    o->clear_ = s.clearColor;
    return o;
}

GlOffscreen::~GlOffscreen() {
    if (!egl_) return;
    // The GL names must go while their context is current. The body runs before the members are
    // destroyed, so egl_, and the context with it, outlives these deletes.
    MakeCurrent();
    renderer_.reset();
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

void GlOffscreen::MakeCurrent() {
    eglMakeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlOffscreen::DrawScene() {
    MakeCurrent();
    // Draws into the bound framebuffer, hence MakeCurrent first.
    renderer_->Draw(width_, height_, clear_);
    renderer_->EndFrame();
}

Texture2D GlOffscreen::Read() const {
    // Four bytes a pixel with no row padding, so 640x480 takes 1,228,800 bytes.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    GlRenderer::ReadPixels(width_, height_, rgba.data());
    return FrameCapture::FromRgba(rgba, width_, height_);
}

void GlOffscreen::Finish() { glFinish(); }

}  // namespace engine
