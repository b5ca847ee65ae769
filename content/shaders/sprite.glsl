// Flat shapes in premultiplied colours. FLAT keeps only the texture's alpha; GLYPH reads a distance field; GREY
// keeps only the brightness.

varying vec2 uv;
varying vec4 color;
#ifdef GLYPH
varying vec4 outlineColor;
varying float outlineWidth;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOutlineColor;
layout(location = 4) in float inOutlineWidth;
uniform mat4 viewProjection;

void main() {
    gl_Position = viewProjection * vec4(inPosition, 1.0);
    uv = inUv;
    color = inColor;
#ifdef GLYPH
    outlineColor = inOutlineWidth > 0.0 ? inOutlineColor : vec4(0.0);
    outlineWidth = inOutlineWidth;
#endif
}

#else

uniform sampler2D picture;
out vec4 pixel;

// Holds on to the larger mipmap until a picture is shown at half its size, which keeps ink lines crisp.
const float sharpness = -0.5;

void main() {
#if defined(GLYPH)
    float inside = texture(picture, uv).r - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 0.001) * 1.15;
    vec2 cover = clamp(vec2(inside, inside + outlineWidth) / perPixel + 0.5, 0.0, 1.0);
    pixel = color * cover.x + outlineColor * (cover.y - cover.x);
#elif defined(FLAT)
    pixel = color * texture(picture, uv, sharpness).a;
#elif defined(GREY)
    vec4 shown = color * texture(picture, uv, sharpness);
    pixel = vec4(vec3(dot(shown.rgb, vec3(0.299, 0.587, 0.114))), shown.a);
#else
    pixel = color * texture(picture, uv, sharpness);
#endif
}

#endif
