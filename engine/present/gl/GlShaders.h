/*
 * Holds the sources as string constants, in vertex and fragment pairs for lit meshes, flat drawing
 * and the depth-of-field pass. Within a pair, each fragment input must match a vertex output in
 * name, type and `flat` qualifier, or the program does not link. The lit vertex stage reads mesh
 * data at locations 0 to 3 and instance data from 4 on, where the mat4 fills four locations. It
 * pushes stems out before the model matrix, so the push scales with the object, and turns normals
 * by the inverse transpose to keep them perpendicular under uneven scale. The quad stage needs no
 * vertex buffer: vertex ids 0 to 2 give (-1,-1), (3,-1) and (-1,3), one triangle covering the
 * screen.
 */
#pragma once
// The renderer's GLSL 3.30 sources.

namespace engine::GlShaders {

// Meshes: a model matrix, a colour and an emission per instance, lit by up to four lights
// and the ambient colour.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform vec4 uTextureST;
uniform int uStem;    // a stem: pushed out along the normal by uSiz, arc length in uv.y
uniform float uSiz;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
out float vArc;
flat out vec4 vTint;
flat out vec3 vEmission;
void main() {
    vec3 local = uStem != 0 ? aPosition + aNormal * uSiz : aPosition;
    vec4 world = aModel * vec4(local, 1.0);
    vArc = aUv.y;
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vColor = aColor;
    vTint = aTint;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

// The order of steps sets the result: the alpha test sees texture, tint and vertex alpha, emission
// is added after the lights so it shows in the dark, and premultiplying comes last so the fog
// colour is scaled by alpha too. uLightCount must not exceed 4, the array size. A point light of
// range 10 at distance 5 fades to (1 - 0.5) squared, 0.25. FogAmount averages eight heights
// between eye and fragment: with uFogHeight 10, both at height 5, density 0.1 and distance 20, it
// gives 1 - exp(-1), about 0.63.
inline constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
in float vArc;
flat in vec4 vTint;
flat in vec3 vEmission;
uniform sampler2D uTexture;
uniform sampler2D uOverlay;      // a second texture laid over the first by its alpha ("_MainTex2")
uniform int uHasOverlay;
uniform int uGrayscale;          // the material's "_Grayscale": drawn as its luminance
uniform vec3 uAmbient;
uniform int uLit;
uniform int uLightCount;
uniform vec4 uLightPosition[4];  // w = 0: a direction the light travels; w = 1: a point
uniform vec4 uLightColor[4];     // rgb x intensity; a = range of a point light
uniform float uCutoff;           // alpha test: fragments under it are dropped (negative: off)
uniform int uPremultiply;        // colour multiplied by alpha, for a (One, OneMinusSrcAlpha) blend
uniform int uStem;               // a stem: nothing past the arc length uPos
uniform float uPos;
uniform int uFog;                // the camera's height fog (GlobalFog::Amount)
uniform float uFogHeight;
uniform float uFogDensity;       // heightDensity x its density scale
uniform vec3 uFogColor;
uniform vec3 uEye;
out vec4 fragColor;
float FogAmount() {
    float sum = 0.0;
    for (int i = 0; i < 8; ++i) {
        float y = mix(uEye.y, vWorld.y, (float(i) + 0.5) / 8.0);
        sum += clamp((uFogHeight - y) / uFogHeight, 0.0, 1.0);
    }
    return 1.0 - exp(-uFogDensity * distance(vWorld, uEye) * sum / 8.0);
}
void main() {
    if (uStem != 0 && vArc > uPos) discard;
    vec4 base = texture(uTexture, vUv) * vTint * vColor;
    if (uHasOverlay != 0) {
        vec4 over = texture(uOverlay, vUv);
        base.rgb = mix(base.rgb, over.rgb, over.a);
    }
    if (uGrayscale != 0) base.rgb = vec3(dot(base.rgb, vec3(0.299, 0.587, 0.114)));
    if (base.a < uCutoff) discard;
    vec3 light = vec3(1.0);
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 toLight;
            float fade = 1.0;
            if (uLightPosition[i].w == 0.0) {
                toLight = -normalize(uLightPosition[i].xyz);
            } else {
                vec3 d = uLightPosition[i].xyz - vWorld;
                float dist = length(d);
                toLight = d / max(dist, 1e-4);
                fade = clamp(1.0 - dist / max(uLightColor[i].a, 1e-4), 0.0, 1.0);
                fade *= fade;
            }
            light += uLightColor[i].rgb * max(dot(n, toLight), 0.0) * fade;
        }
    }
    fragColor = vec4(base.rgb * light + vEmission, base.a);
    if (uFog != 0) fragColor.rgb = mix(fragColor.rgb, uFogColor, FogAmount());
    if (uPremultiply != 0) fragColor.rgb *= base.a;
}
)";

// Everything flat: sprites, lines, particles, text and canvases. Coloured vertices over a
// texture, or over a glyph atlas whose red channel is the coverage.
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With uCoverage set, the texel becomes white with the red channel as alpha, so the vertex colour
// alone tints the glyph: red 0.5 under opaque blue gives blue at alpha 0.5. Luminance is taken
// after tinting and leaves alpha alone.
inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
uniform int uGrey;     // drawn as its luminance
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uCoverage != 0) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * vColor;
    if (uGrey != 0) fragColor.rgb = vec3(dot(fragColor.rgb, vec3(0.299, 0.587, 0.114)));
}
)";

// The depth-of-field pass: the camera's drawn picture blurred by each pixel's circle of
// confusion (DepthOfField::BlurRadius), gathered over a spiral of taps.
inline constexpr const char* kQuadVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID & 1) != 0 ? 3.0 : -1.0, (gl_VertexID & 2) != 0 ? 3.0 : -1.0);
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Linear turns stored depth back into distance: 0 gives uNear and 1 gives uFar. Radius is in
// pixels: at aperture 1, focus 5 and uMaxBlur 8, a pixel at distance 10 gets 5 / 10 * 8 = 4. Below
// half a pixel the picture is kept as it is. Otherwise 23 taps turn by 2.39996 radians each, and
// the square root spreads them evenly over the disc instead of crowding the centre. A tap whose
// own radius is 1 counts 0.25 against r = 4. The centre pixel starts n at 1, so the division is
// never by zero.
inline constexpr const char* kDepthOfFieldFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uTexel;       // one pixel in texture units
uniform float uNear;
uniform float uFar;
uniform int uOrtho;
uniform float uAperture;
uniform float uFocus;
uniform float uMaxBlur;    // pixels
out vec4 fragColor;
float Linear(float d) {
    if (uOrtho != 0) return uNear + d * (uFar - uNear);
    float z = d * 2.0 - 1.0;
    return 2.0 * uNear * uFar / (uFar + uNear - z * (uFar - uNear));
}
float Radius(vec2 uv) {
    float z = Linear(texture(uDepth, uv).r);
    return min(uAperture * abs(z - uFocus) / max(z, 1e-4), 1.0) * uMaxBlur;
}
void main() {
    float r = Radius(vUv);
    vec4 sum = texture(uColor, vUv);
    float n = 1.0;
    if (r >= 0.5) {
        for (int i = 1; i < 24; ++i) {
            float k = float(i) / 23.0;
            float a = float(i) * 2.39996;
            vec2 uv = vUv + vec2(cos(a), sin(a)) * sqrt(k) * r * uTexel;
            // A sharp thing in front does not bleed into the blur behind it.
            float w = clamp(Radius(uv) / r, 0.0, 1.0);
            sum += texture(uColor, uv) * w;
            n += w;
        }
    }
    fragColor = vec4((sum / n).rgb, 1.0);
}
)";

}  // namespace engine::GlShaders
