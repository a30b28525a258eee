/*
 * Holds the GLSL of the programs as strings in which VERTEX picks the stage and other defines pick
 * a variant. In Surface, Illuminate returns the shaded colour and the sun's share apart, so that
 * the full tier can scale the latter by its shadow map and the software tier's floors by the baked
 * shade. Point lights come next, then the texture, and a full-tier floor's reflection last.
 * Attribute locations must agree with the layout of the stream being drawn, and the light arrays'
 * length with MaxLights, because the light count is not checked in the shader.
 */
#include "engine/render/gl/shaders.hpp"

namespace Roviraz::Gl::Shaders {

// The software tier lights each vertex and the full tier each pixel, both through Illuminate.
const std::string_view Surface = R"glsl(
uniform mat4 viewProjection;
uniform vec3 eye, toSun, sunColor, skyLight, groundLight;
uniform vec4 haze;
uniform vec4 floorMapping;
uniform float floorHeight;

#if defined(FULL) || defined(LIGHTS) || defined(FLOOR)
VARYING vec3 position;
#endif
#ifdef TEXTURED
VARYING vec2 uv;
#endif
#if defined(FULL) || defined(LIGHTS)
VARYING vec4 normal;
#endif
#ifdef FULL
VARYING vec4 color, emission;
#else
VARYING vec4 ambient;
#if defined(LIGHTS) || defined(FLOOR)
VARYING vec4 direct;
#endif
#endif

// Splits a surface's colour into what the sun's shadow takes away and what it leaves.
void Illuminate(vec3 p, vec4 n, vec4 paint, vec4 glow, out vec4 shaded, out vec4 sunlit) {
    vec3 toEye = eye - p;
    float range = length(toEye);
    toEye /= range;
    float lit = 1.0 - glow.a, facing = dot(n.xyz, toSun);
    vec3 around = mix(groundLight, skyLight, 0.5 + 0.5 * n.y) * (0.98 + 0.03 * facing + 0.05 * n.x * n.x);
#ifndef FLOOR
    // What turns away from the eye dims a little, so that things look round even in the shade.
    around *= 0.87 + 0.2 * sqrt(abs(dot(n.xyz, toEye))) + 0.04 * n.y;
#endif
    float shine = pow(max(dot(n.xyz, normalize(toEye + toSun)), 0.0), 36.0) * n.w * step(n.y, 0.99);
    float rim = pow(1.0 - min(abs(dot(n.xyz, toEye)), 1.0), 3.0) * n.w * step(n.y, 0.99);
    float clearness = exp(-max(range - 40.0, 0.0) * haze.a);
    shaded = vec4(mix(haze.rgb, paint.rgb * (around * lit + glow.a) + glow.rgb + 0.12 * rim, clearness), paint.a);
    sunlit = vec4((paint.rgb * smoothstep(-0.15, 0.9, facing) + 1.2 * shine) * sunColor * lit * clearness, lit);
}

// Darkens and cools a colour that some of the daylight cannot reach.
vec3 Shut(vec3 open, float amount) { return open * (1.0 - amount * vec3(0.42, 0.40, 0.33)); }
float Lowness(vec3 p) { return clamp(1.0 - 1.2 * abs(p.y - floorHeight), 0.0, 1.0); }

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inNormal;
layout(location = 4) in vec4 inEmission;

void main() {
#if defined(FULL) || defined(LIGHTS) || defined(FLOOR)
    position = inPosition;
#endif
    gl_Position = viewProjection * vec4(inPosition, 1.0);
#ifdef TEXTURED
    uv = inUv;
#endif
#if defined(FULL) || defined(LIGHTS)
    normal = inNormal;
#endif
#ifdef FULL
    color = inColor;
    emission = inEmission;
#else
    vec4 sunlit;
    Illuminate(inPosition, inNormal, inColor, inEmission, ambient, sunlit);
#ifndef FLOOR
    ambient.rgb = Shut(ambient.rgb + sunlit.rgb, 0.45 * Lowness(inPosition) * sunlit.a);
#endif
#if defined(LIGHTS) || defined(FLOOR)
    direct = sunlit;
#endif
#endif
}
#else
uniform sampler2D picture, floorShade;
out vec4 result;

#ifdef LIGHTS
uniform int lightCount;
uniform vec4 lightPlaces[8], lightColors[8];

vec3 PointLights() {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < lightCount; ++i) {
        vec3 toLight = lightPlaces[i].xyz - position;
        float range = length(toLight) + 0.001, reach = max(1.0 - range * lightPlaces[i].w, 0.0);
        sum += lightColors[i].rgb * (reach * reach * clamp(0.35 + dot(normal.xyz, toLight) / range, 0.0, 1.0));
    }
    return sum;
}
#endif

#ifdef FULL
uniform highp sampler2DShadow shadowMap;
uniform sampler2D reflection;
uniform mat4 toShadow;
uniform vec2 pixelSize;
uniform float shadowTexel, reflectivity;

// The map covers what is near; beyond it the floor's own shade stands in.
float Sunlight(vec3 n, float beyond) {
    vec3 place = (toShadow * vec4(position + n * 0.05, 1.0)).xyz;
    float inside = 1.0 - smoothstep(0.85, 0.98, max(abs(place.x), abs(place.y)));
    place = place * 0.5 + 0.5;
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            sum += texture(shadowMap, place + vec3(vec2(x, y) * 1.4 * shadowTexel, -0.0003));
    return mix(beyond, sum / 9.0, inside);
}

vec3 Reflected() {
    vec3 sum = vec3(0.0);
    for (int i = -2; i <= 2; ++i)
        sum += texture(reflection, gl_FragCoord.xy * pixelSize + vec2(0.0012 * float(i & 1) * float(i), 0.004 * float(i))).rgb;
    return sum / 5.0;
}
#endif

void main() {
#if defined(FULL) || defined(FLOOR)
    vec2 shade = texture(floorShade, position.xz * floorMapping.xy + floorMapping.zw).rg;
#ifdef FLOOR
    float sun = 1.0 - shade.g;
#else
    float sun = 1.0;
    shade.r *= Lowness(position);
#endif
#ifdef FULL
    vec3 n = normalize(normal.xyz);
    vec4 ambient, direct;
    Illuminate(position, vec4(n, normal.w), color, emission, ambient, direct);
    sun = Sunlight(n, sun);
#endif
    result = vec4(Shut(ambient.rgb + direct.rgb * sun, shade.r * direct.a), ambient.a);
#else
    result = ambient;
#endif
#ifdef LIGHTS
    // Daylight leaves little room above white, so a light also pulls the other channels down.
    vec3 added = PointLights() * direct.a;
    result.rgb = (result.rgb * (1.0 + 1.1 * added) + 0.1 * added) / (1.0 + 0.85 * max(added.r, max(added.g, added.b)));
#endif
#if defined(DISTANCE_FIELD)
    vec4 texel = texture(picture, uv, -1.0);
    result *= vec4(texel.rgb, clamp((texel.a - 0.5) / max(fwidth(texel.a), 0.0001) + 0.5, 0.0, 1.0));
#elif defined(TEXTURED)
    result *= texture(picture, uv, -0.6);
#endif
#if defined(FULL) && defined(FLOOR)
    if (reflectivity * normal.w > 0.0) {
        float grazing = pow(1.0 - abs(normalize(eye - position).y), 3.0);
        result.rgb = mix(result.rgb, Reflected(), normal.w * (0.07 + 0.3 * grazing));
    }
#endif
}
#endif
)glsl";

// Fills the shadow map. The fragment stage is empty because the framebuffer has no colour
// attachment and depth is written without its help. It reads attribute 0 alone, so the streams
// that feed Surface serve here unchanged. The matrix must be the one that Surface later receives
// as toShadow, or shadows would fall in the wrong place. Surface uses the product's xyz without
// dividing by w, so that matrix has to leave w at 1, as an orthographic one does. Its lookup then
// maps -1..1 to 0..1, which turns a clip depth of 0 into a stored 0.5.
const std::string_view Depth = R"glsl(
#ifdef VERTEX
uniform mat4 viewProjection;
layout(location = 0) in vec3 inPosition;
void main() { gl_Position = viewProjection * vec4(inPosition, 1.0); }
#else
void main() {}
#endif
)glsl";

// Needs no vertex buffer: vertices 0, 1 and 2 become the corners (-1, -1), (-1, 3) and (3, -1), a
// triangle that covers the whole target. The direction is the difference between two points
// unprojected on the same ray, so the eye's position cancels out. It is normalised for each pixel,
// since interpolation does not keep its length. With z equal to w the sky lies at depth 1, behind
// everything, and passes only under a less-or-equal test against the cleared depth. Straight ahead
// is pure horizon; at a height of 0.5 the horizon's share is 0.5 to the fourth, or 0.0625; below
// the horizon it stays at 1.
const std::string_view Sky = R"glsl(
VARYING vec3 direction;
#ifdef VERTEX
uniform mat4 toWorld;
void main() {
    vec2 corner = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2) * 2.0 - 1.0;
    vec4 near = toWorld * vec4(corner, -1.0, 1.0), further = toWorld * vec4(corner, 0.9, 1.0);
    direction = further.xyz / further.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
#else
uniform vec3 zenith, horizon;
out vec4 result;
void main() {
    float low = 1.0 - max(normalize(direction).y, 0.0);
    result = vec4(mix(zenith, horizon, low * low * low * low), 1.0);
}
#endif
)glsl";

// Each copy of the silhouette is pushed a different way; the stencil keeps only what sticks out.
const std::string_view Outline = R"glsl(
VARYING vec4 color;
#ifdef VERTEX
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec2 spread;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
void main() {
    color = inColor;
    vec3 toEye = eye - inPosition;
    gl_Position = viewProjection * vec4(inPosition + toEye * min(0.3, 0.12 / length(toEye) + 0.02), 1.0);
    float angle = (float(gl_InstanceID) + 0.5 - 0.5 * float(gl_InstanceID / 4)) * 1.5708;
    gl_Position.xy += vec2(cos(angle), sin(angle)) * spread * inUv.x * gl_Position.w;
}
#else
out vec4 result;
void main() { result = color; }
#endif
)glsl";

const std::string_view Finish = R"glsl(
VARYING vec2 uv;
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D picture;
uniform highp sampler2D depth;
uniform vec4 wash, vignette, edgeColor;
uniform vec3 distortion;
uniform vec2 pixelSize;
uniform float time;
out vec4 result;

// Stored depth changes evenly across any flat surface, so where it does not there is an edge.
float Edge(vec2 place) {
    vec2 across = vec2(pixelSize.x, 0.0), up = vec2(0.0, pixelSize.y);
    float here = texture(depth, place).r;
    float bend = texture(depth, place + across).r + texture(depth, place - across).r +
                 texture(depth, place + up).r + texture(depth, place - up).r - 4.0 * here;
    return smoothstep(0.015, 0.08, bend / max(1.0 - here, 0.0005));
}

// Stands in for multisampling: it blurs along an edge, by as much as the edge stands out.
vec3 Smoothed(vec2 place) {
    ivec2 pixel = ivec2(place / pixelSize), last = textureSize(picture, 0) - 1;
    vec2 left = texelFetch(picture, max(pixel - ivec2(1, 0), 0), 0).ga;
    vec2 right = texelFetch(picture, min(pixel + ivec2(1, 0), last), 0).ga;
    vec2 below = texelFetch(picture, max(pixel - ivec2(0, 1), 0), 0).ga;
    vec2 above = texelFetch(picture, min(pixel + ivec2(0, 1), last), 0).ga;
    vec2 along = vec2(below.x - above.x, right.x - left.x);
    // Lettering is blended, and smooth already.
    float solid = min(min(left.y, right.y), min(below.y, above.y));
    along *= pixelSize * 0.75 * solid / (length(along) + 0.06);
    return 0.5 * (textureLod(picture, place + along, 0.0).rgb + textureLod(picture, place - along, 0.0).rgb);
}

void main() {
    vec2 place = uv;
#ifdef DISTORTED
    place += distortion.z * 0.014 * sin(uv.yx * vec2(9.0, 7.0) + time * vec2(2.1, 1.7));
    vec2 apart = distortion.y * 0.018 * vec2(cos(time * 1.3), 0.6 * sin(time * 0.9));
    vec3 color = 0.5 * (texture(picture, place + apart).rgb + texture(picture, place - apart).rgb);
    color = mix(color, vec3(dot(color, vec3(0.3, 0.55, 0.15))), distortion.x);
#elif !defined(FULL)
    vec3 color = Smoothed(place);
#else
    vec3 color = texture(picture, place).rgb;
#endif
#ifdef FULL
    color = mix(color, color * edgeColor.rgb, edgeColor.a * Edge(place) * texture(picture, place).a);
#endif
    color = mix(color, vignette.rgb, vignette.a * smoothstep(0.03, 0.42, dot(uv - 0.5, uv - 0.5)));
    result = vec4(mix(color, wash.rgb, wash.a), 1.0);
}
#endif
)glsl";

const std::string_view Flat = R"glsl(
VARYING vec2 uv;
VARYING vec4 color;
#ifdef VERTEX
uniform vec2 screenSize;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
void main() {
    uv = inUv;
    color = inColor;
    gl_Position = vec4((inPosition / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
}
#else
uniform sampler2D picture;
out vec4 result;
void main() {
    result = color;
#if defined(DISTANCE_FIELD)
    vec4 texel = texture(picture, uv);
    float slope = length(vec2(dFdx(texel.a), dFdy(texel.a)));
    result *= vec4(texel.rgb, clamp((texel.a - 0.5) / max(slope, 0.0001) + 0.5, 0.0, 1.0));
#elif defined(TEXTURED)
    result *= texture(picture, uv);
#endif
}
#endif
)glsl";

} // namespace Roviraz::Gl::Shaders
