// Models in the world: skinned and instanced, toon-shaded in two bands with a rim of light, hazed with depth.
// OUTLINE draws the ink hull instead. TEXTURED multiplies by the picture; UNLIT and GLOW skip the light; FLOOR adds
// the moving light of the water; KELP sways with the current.

varying vec3 worldPosition;
varying vec3 normal;
varying vec2 uv;
varying vec4 color;
varying float depth;
#ifdef GLOW
// How much of what lies behind a glowing part it covers; the rest shows through and adds to the glow.
const float glowCover = 0.7;
#endif

uniform mat4 viewProjection;
uniform mat4 view;
uniform float time;

#ifdef VERTEX

// Each instance has a row: its tint, its placement, then each joint's skinning matrix.
uniform highp sampler2D instances;
uniform int jointCount;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec3 inInk;
layout(location = 3) in vec2 inUv;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inJoints;
layout(location = 6) in vec4 inWeights;
// World units a pixel covers at depth 1, or everywhere for an orthographic camera.
uniform float pixelSize;
uniform int orthographic;

// Keeps the ink at least this many pixels wide however far the model is.
const float thinnestInk = 1.6;

mat4 fetchMatrix(int first) {
    return mat4(texelFetch(instances, ivec2(first, gl_InstanceID), 0),
                texelFetch(instances, ivec2(first + 1, gl_InstanceID), 0),
                texelFetch(instances, ivec2(first + 2, gl_InstanceID), 0),
                texelFetch(instances, ivec2(first + 3, gl_InstanceID), 0));
}

mat4 jointMatrix(float joint) {
    return fetchMatrix(5 + 4 * int(joint + 0.5));
}

void main() {
    mat4 place = fetchMatrix(1);
    if (jointCount > 0) {
        place = place * (jointMatrix(inJoints.x) * inWeights.x + jointMatrix(inJoints.y) * inWeights.y +
                         jointMatrix(inJoints.z) * inWeights.z + jointMatrix(inJoints.w) * inWeights.w);
    }
    vec4 world = place * vec4(inPosition, 1.0);
    normal = normalize(mat3(place) * inNormal);
#ifdef OUTLINE
    vec3 reach = mat3(place) * inInk;
    float reachLength = length(reach);
    if (reachLength > 0.0) {
        float seenDepth = orthographic == 1 ? 1.0 : max((view * world).z, 0.0);
        world.xyz += reach * max(1.0, thinnestInk * pixelSize * seenDepth / reachLength);
    }
#endif
#ifdef KELP
    float sway = max(inPosition.y, 0.0);
    world.x += sin(time * 1.1 + world.z * 0.35) * 0.12 * sway;
    world.z += cos(time * 0.9 + world.x * 0.3) * 0.06 * sway;
#endif
    worldPosition = world.xyz;
    gl_Position = viewProjection * world;
    depth = (view * world).z;
    uv = inUv;
    color = inColor * texelFetch(instances, ivec2(0, gl_InstanceID), 0);
}

#else

uniform sampler2D picture;
uniform vec4 towardsLight;
uniform vec4 towardsCamera;
uniform vec4 cameraPosition;
uniform vec4 hazeColor;
uniform vec2 hazeRange;
uniform vec4 inkColor;
out vec4 pixel;

const vec3 shadowTint = vec3(0.7, 0.76, 0.93);
const vec3 rimColor = vec3(0.75, 0.92, 1.0);

vec3 toon(vec3 base, vec3 n) {
    float light = dot(n, towardsLight.xyz);
    vec3 lit = base * mix(shadowTint, vec3(1.0), smoothstep(0.1, 0.18, light));
    lit = mix(lit, vec3(1.0), 0.22 * smoothstep(0.93, 0.96, light));
    vec3 seeing = towardsCamera.w > 0.5 ? towardsCamera.xyz : normalize(cameraPosition.xyz - worldPosition);
    float rim = smoothstep(0.62, 0.78, 1.0 - max(dot(n, seeing), 0.0));
    return mix(lit, rimColor, rim * 0.35);
}

// Bands of light that wander over the sea floor.
float caustics(vec2 at) {
    at *= 1.7;
    float a = sin(at.x * 0.9 + time * 0.8) + sin(at.y * 1.1 - time * 0.6);
    float b = sin((at.x + at.y) * 0.7 + time * 0.5) + sin((at.x - at.y) * 0.8 - time * 0.7);
    return smoothstep(1.5, 2.1, abs(a + b));
}

void main() {
#ifdef OUTLINE
    vec3 shade = inkColor.rgb;
    float alpha = 1.0;
#else
    vec4 base = color;
#ifdef TEXTURED
    base *= texture(picture, uv);
#endif
    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
#if defined(UNLIT) || defined(GLOW)
    vec3 shade = base.rgb;
#elif defined(FLOOR)
    // Bumps of sand would break into hard bands, so the floor is shaded softly.
    vec3 shade = base.rgb * mix(shadowTint, vec3(1.0), smoothstep(-0.2, 0.9, dot(n, towardsLight.xyz)));
#else
    vec3 shade = toon(base.rgb, n);
#endif
#ifdef FLOOR
    shade += vec3(0.12, 0.16, 0.15) * caustics(worldPosition.xz);
#endif
    float alpha = base.a;
#endif
    float haze = smoothstep(hazeRange.x, hazeRange.y, depth) * hazeColor.a;
    shade = mix(shade, hazeColor.rgb, haze);
    // Premultiplied, like everything else drawn. Glow lets a little of what is behind it through on top of its own
    // light: added whole, an orange ember over blue water would sum to white and lose its colour.
#ifdef GLOW
    pixel = vec4(shade * alpha, alpha * glowCover);
#else
    pixel = vec4(shade * alpha, alpha);
#endif
}

#endif
