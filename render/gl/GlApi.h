// The GL entry points the renderer uses, as a table of function pointers
// filled at start-up from the platform's GetProcAddress (glfwGetProcAddress on
// the desktop, emscripten's on the web). Nothing links a GL library: the
// Khronos ES 3.0 header supplies the types, enums and pointer typedefs, and
// the same names exist in desktop GL 3.3 core, so one table serves ES 3.0,
// WebGL2 and GL 3.3. Only files in render/gl/ include this header.
#pragma once

#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

#include <cstdint>

namespace vc::gl {

// Returns the address of a GL function, or null when the context lacks it.
using ProcLoader = void* (*)(const char* name);

#define VC_GL_FUNCTIONS(X)                                              \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                              \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                    \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                    \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                          \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                        \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                  \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                          \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                      \
  X(PFNGLBUFFERDATAPROC, BufferData)                                    \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                              \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)            \
  X(PFNGLCLEARPROC, Clear)                                              \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                    \
  X(PFNGLCOLORMASKPROC, ColorMask)                                      \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                              \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                              \
  X(PFNGLCREATESHADERPROC, CreateShader)                                \
  X(PFNGLCULLFACEPROC, CullFace)                                        \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                              \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                    \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                              \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                  \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                            \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                    \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                      \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                      \
  X(PFNGLDISABLEPROC, Disable)                                          \
  X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray)        \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                    \
  X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                  \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                \
  X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)              \
  X(PFNGLENABLEPROC, Enable)                                            \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)          \
  X(PFNGLFINISHPROC, Finish)                                            \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)          \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                \
  X(PFNGLFRONTFACEPROC, FrontFace)                                      \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                    \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                          \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                        \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                  \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                          \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                            \
  X(PFNGLGETERRORPROC, GetError)                                        \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                  \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                      \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                        \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                  \
  X(PFNGLGETSTRINGPROC, GetString)                                      \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                    \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                  \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                  \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                    \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                  \
  X(PFNGLSCISSORPROC, Scissor)                                          \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                    \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                              \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                              \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                                      \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                      \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                      \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                                      \
  X(PFNGLUNIFORM4FPROC, Uniform4f)                                      \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                    \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                        \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                    \
  X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                            \
  X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                  \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                  \
  X(PFNGLVIEWPORTPROC, Viewport)

struct Functions {
#define VC_GL_MEMBER(type, name) type name = nullptr;
  VC_GL_FUNCTIONS(VC_GL_MEMBER)
#undef VC_GL_MEMBER
};

// Entry points only the frame read-back (recorded clips) needs: a context
// without them still draws, and the read-back switches itself off.
#define VC_GL_OPTIONAL_FUNCTIONS(X)                                     \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                          \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                            \
  X(PFNGLDELETESYNCPROC, DeleteSync)                                    \
  X(PFNGLFENCESYNCPROC, FenceSync)                                      \
  X(PFNGLGETSYNCIVPROC, GetSynciv)                                      \
  X(PFNGLMAPBUFFERRANGEPROC, MapBufferRange)                            \
  X(PFNGLUNMAPBUFFERPROC, UnmapBuffer)

struct OptionalFunctions {
#define VC_GL_MEMBER(type, name) type name = nullptr;
  VC_GL_OPTIONAL_FUNCTIONS(VC_GL_MEMBER)
#undef VC_GL_MEMBER
};

// The table. Every entry is null until Load succeeds.
extern Functions fn;
// Filled by Load too; an entry the context lacks stays null.
extern OptionalFunctions opt;

// Fills the table from `loader`. Returns false, logs the missing names and
// leaves the table empty when any entry point is missing.
bool Load(ProcLoader loader);
void Unload();
bool IsLoaded();
// Bumps on every successful Load. GL objects remember the generation they
// were made in; a name from an earlier (destroyed) context is forgotten, never
// deleted or used in the new one.
uint32_t ContextGeneration();

}  // namespace vc::gl
