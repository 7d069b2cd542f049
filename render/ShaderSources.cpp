/*
 * Supplies the GLSL text for both stages of the built-in shaders. The mesh vertex bodies start
 * with the shared input block, joined to them as adjacent string literals, then place the vertex
 * and pass uv and colour on to a fragment body. The two halves meet only by name, so an out
 * variable and its matching in variable must be renamed together, and a property's uniform must be
 * "u" plus the property name. The sky and upscale fragments take no varyings and work from the
 * pixel position and uViewport instead.
 */
#include "render/ShaderSources.h"

namespace vc::shaders {

// Shared by the mesh shaders: the per-vertex streams and per-instance data
// (see InstanceData.h), skinning with up to 32 bones.
#define VC_GLSL_INPUTS                                                    \
  "in vec3 aPosition;\n"                                                  \
  "in vec3 aNormal;\n"                                                    \
  "in vec2 aUv;\n"                                                        \
  "in vec4 aColor;\n"                                                     \
  "in vec4 aBoneIndices;\n"                                               \
  "in vec4 aBoneWeights;\n"                                               \
  "in mat4 iModel;\n"                                                     \
  "in vec4 iColor;\n"                                                     \
  "in vec4 iExtra;\n"                                                     \
  "uniform mat4 uViewProj;\n"                                             \
  "uniform vec3 uCameraPos;\n"                                            \
  "#ifdef SKINNED\n"                                                      \
  "uniform mat4 uBones[32];\n"                                            \
  "mat4 SkinMatrix() {\n"                                                 \
  "  vec4 w = aBoneWeights / max(dot(aBoneWeights, vec4(1.0)), 1e-4);\n"  \
  "  return uBones[int(aBoneIndices.x)] * w.x + uBones[int(aBoneIndices.y)] * w.y +\n" \
  "         uBones[int(aBoneIndices.z)] * w.z + uBones[int(aBoneIndices.w)] * w.w;\n" \
  "}\n"                                                                   \
  "#endif\n"

// The skinned branch leaves iModel out of the position because each bone matrix already leads to
// world space; applying both would place the mesh twice. SkinMatrix divides the weights by their
// sum, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). vSide still reads iModel in both variants, so
// a skinned draw must fill it in too. vObjectPos is the position before skinning, which keeps the
// dissolve and arc patterns fixed to the surface while the mesh moves. With uVertexColors at 0 the
// mesh colour becomes white and only iColor remains.
const char* const kToonVertex = VC_GLSL_INPUTS R"(
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vObjectPos;
out float vSide;
uniform float uVertexColors;  // 1 uses the mesh's vertex colours, 0 the material colour alone
void main() {
#ifdef SKINNED
  mat4 model = SkinMatrix();
#else
  mat4 model = iModel;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  // Inverse transpose keeps normals right under non-uniform scale and mirroring.
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vWorldPos = world.xyz;
  vUv = aUv;
  vColor = mix(vec4(1.0), aColor, uVertexColors) * iColor;
  vObjectPos = aPosition;
  // A mirrored instance (a left hand is a right hand with scale x < 0).
  vSide = determinant(mat3(iModel)) < 0.0 ? -1.0 : 1.0;
  gl_Position = uViewProj * world;
}
)";

// Order matters: lighting first, then the electric, highlight and burn effects, and fog last so
// that distance fades them all. With uDissolve 0.5, noise of 0.6 is discarded and 0.46 gets half
// the burn colour. The bands weigh light 0 in shadow, 0.7 at ndl 0.3 and 1 at ndl 0.6; the glossy
// spot is scaled by b1 to keep it out of the shadow. uManoEvidenziata is signed: 1 lights up
// unmirrored instances and -1 mirrored ones, so one material can serve both hands. Normals flip on
// back faces so two-sided meshes light correctly.
const char* const kToonFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vObjectPos;
in float vSide;
out vec4 fragColor;

uniform sampler2D uTex;
uniform vec3 uCameraPos;
uniform vec4 uViewport;      // pixels: x, y, width, height
uniform float uTime;         // seconds
uniform vec3 uLightDir;      // towards the light
uniform vec3 uLightColor;
uniform vec3 uShadowColor;   // multiplier of the shadow band
uniform vec4 uRim;           // rgb, strength
uniform vec3 uFog;           // start, end (world units), maximum amount
uniform vec4 uColoreInAlto;  // fog colour at the top of the screen
uniform vec4 uColoreInBasso; // and at the bottom
uniform float uElettrizzato;
uniform float uManoEvidenziata;
uniform float uDissolve;     // 1 whole, 0 gone
uniform float uGloss;        // highlight strength
uniform float uEmission;     // 0 lit, 1 unlit glow

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}

void main() {
  vec4 base = vColor * texture(uTex, vUv);
  float burnEdge = 0.0;
  if (uDissolve < 0.999) {
    float n = Noise(vObjectPos * 0.45) * 0.7 + Noise(vObjectPos * 1.7) * 0.3;
    if (n > uDissolve) discard;
    burnEdge = smoothstep(uDissolve - 0.08, uDissolve, n);
  }
  vec3 N = normalize(vNormal);
  if (!gl_FrontFacing) N = -N;
  vec3 V = normalize(uCameraPos - vWorldPos);
  float ndl = dot(N, uLightDir);
  // Three soft-edged bands: shadow, mid, lit.
  float b1 = smoothstep(-0.05, 0.05, ndl);
  float b2 = smoothstep(0.5, 0.58, ndl);
  vec3 light = mix(uShadowColor, vec3(1.0), 0.7 * b1 + 0.3 * b2) * uLightColor;
  vec3 color = base.rgb * mix(light, vec3(1.0), uEmission);
  vec3 H = normalize(uLightDir + V);
  color += uLightColor * smoothstep(0.98, 0.992, dot(N, H)) * uGloss * b1;
  float fresnel = 1.0 - max(dot(N, V), 0.0);
  color += uRim.rgb * smoothstep(0.6, 0.8, fresnel) * uRim.a * (0.4 + 0.6 * b1);

  if (uElettrizzato > 0.0) {
    float flicker = 0.55 + 0.45 * sin(uTime * 47.0 + vWorldPos.y * 1.3) * sin(uTime * 23.0);
    float arcs = smoothstep(0.82, 0.9, Noise(vObjectPos * 0.9 + vec3(0.0, uTime * 9.0, 0.0)));
    vec3 electric = vec3(0.55, 0.9, 1.0);
    color = mix(color, color * 0.5 + electric * 0.9, uElettrizzato * (0.35 + 0.3 * flicker));
    color += electric * (arcs + smoothstep(0.5, 0.85, fresnel)) * uElettrizzato * 1.2;
  }
  float highlight = uManoEvidenziata * vSide;
  if (highlight > 0.0) {
    float pulse = 0.5 + 0.5 * sin(uTime * 7.0);
    // A warm rim that breathes, plus a faint overall lift: reads on light
    // and dark skins alike.
    vec3 glow = vec3(1.0, 0.78, 0.2);
    color = mix(color, color * 0.85 + glow * 0.25, highlight * (0.3 + 0.2 * pulse));
    color += glow * smoothstep(0.35, 0.8, fresnel) * highlight * (0.7 + 0.3 * pulse);
  }
  color = mix(color, vec3(1.0, 0.55, 0.1) * 1.6, burnEdge);

  float dist = length(vWorldPos - uCameraPos);
  float fog = smoothstep(uFog.x, uFog.y, dist) * uFog.z;
  float sy = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);
  vec3 sky = mix(uColoreInBasso.rgb, uColoreInAlto.rgb, sy);
  fragColor = vec4(mix(color, sky, fog), base.a);
}
)";

// iExtra picks a window of the texture, offset in xy and size in zw: with (0.5, 0, 0.25, 0.25) the
// mesh uv (1, 1) samples (0.75, 0.25), and (0, 0, 1, 1) shows the whole texture. This lets
// instances show different atlas cells in one draw. The particle body reads iExtra.x as an angle
// instead, so the two layouts cannot be mixed.
const char* const kUnlitVertex = VC_GLSL_INPUTS R"(
out vec2 vUv;
out vec4 vColor;
void main() {
#ifdef SKINNED
  mat4 model = SkinMatrix();
#else
  mat4 model = iModel;
#endif
  vUv = iExtra.xy + aUv * iExtra.zw;
  vColor = aColor * iColor;
  gl_Position = uViewProj * (model * vec4(aPosition, 1.0));
}
)";

// The soft edge measures 0 at either side of uv.y and 1 on the centre line. With uSoftEdge 0.5, a
// pixel at uv.y 0.125 measures 0.25 and keeps half its alpha. Almost invisible pixels are
// discarded rather than blended, so that under a shader that writes depth, such as Unlit, they do
// not block what lies behind them.
const char* const kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform float uSoftEdge;  // lines: fade across the width, 0 = hard
void main() {
  vec4 c = vColor * texture(uTex, vUv);
  if (uSoftEdge > 0.0) c.a *= smoothstep(0.0, uSoftEdge, 1.0 - abs(vUv.y * 2.0 - 1.0));
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

// Lines and trails: each vertex sits on the centre line; the normal stream
// carries the tangent and uv.y the signed half width, and the strip is turned
// to face the camera here, so the mesh does not depend on the view.
const char* const kLineVertex = VC_GLSL_INPUTS R"(
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 world = (iModel * vec4(aPosition, 1.0)).xyz;
  vec3 tangent = mat3(iModel) * aNormal;
  vec3 toCamera = normalize(uCameraPos - world);
  vec3 side = cross(tangent, toCamera);
  float len = length(side);
  side = len > 1e-5 ? side / len : vec3(1.0, 0.0, 0.0);
  world += side * aUv.y;
  vUv = vec2(aUv.x, aUv.y >= 0.0 ? 1.0 : 0.0);
  vColor = aColor * iColor;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Billboards: the instance's model matrix carries the centre (column 3) and
// the size (column 0 x); iExtra.x is the rotation in radians.
const char* const kParticleVertex = VC_GLSL_INPUTS R"(
out vec2 vUv;
out vec4 vColor;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
void main() {
  float size = iModel[0].x;
  float c = cos(iExtra.x), s = sin(iExtra.x);
  vec2 corner = vec2(c * aPosition.x - s * aPosition.y, s * aPosition.x + c * aPosition.y) * size;
  vec3 world = iModel[3].xyz + uCameraRight * corner.x + uCameraUp * corner.y;
  vUv = aUv;
  vColor = aColor * iColor;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Needs no vertex buffer, only a draw of three vertices: ids 0, 1 and 2 give (-1, -1), (3, -1) and
// (-1, 3), and clipping trims the excess. With z equal to w the triangle lies on the far plane.
const char* const kSkyVertex = R"(
void main() {
  // One triangle that covers the viewport.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// The gradient formula is the same as the fog's in the toon fragment, so fully fogged meshes melt
// into the background; change both together. Subtracting the viewport origin makes the gradient
// span each camera's own area: with y 640 and height 640, pixel row 960 gets the even mix.
const char* const kSkyFragment = R"(
out vec4 fragColor;
uniform vec4 uViewport;
uniform vec4 uColoreInAlto;
uniform vec4 uColoreInBasso;
void main() {
  float sy = clamp((gl_FragCoord.y - uViewport.y) / uViewport.w, 0.0, 1.0);
  fragColor = vec4(mix(uColoreInBasso.rgb, uColoreInAlto.rgb, sy), 1.0);
}
)";

// Signed-distance text: the atlas's alpha is 0.5 on the glyph edge.
const char* const kTextFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;  // in distance units, 0 = none
void main() {
  float d = texture(uTex, vUv).a;
  float w = max(fwidth(d) * 0.75, 1e-4);
  float fill = smoothstep(0.5 - w, 0.5 + w, d);
  vec4 c = vColor;
  if (uOutlineWidth > 0.0) {
    float edge = smoothstep(0.5 - uOutlineWidth - w, 0.5 - uOutlineWidth + w, d);
    c = vec4(mix(uOutlineColor.rgb, vColor.rgb, fill), vColor.a * edge);
  } else {
    c.a *= fill;
  }
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

// The render scale's upscale: the off-screen 3D view stretched over the
// screen with bilinear filtering. A draw rather than a framebuffer blit,
// because a blit may not target a multisampled screen (WebGL2's default).
const char* const kUpscaleFragment = R"(
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uViewport;
void main() {
  fragColor = vec4(texture(uTex, (gl_FragCoord.xy - uViewport.xy) / uViewport.zw).rgb, 1.0);
}
)";

#undef VC_GLSL_INPUTS

}  // namespace vc::shaders
