#version 150

// A bi-planar 4:2:0 frame: luma in one texture, the Cb and Cr pairs in the other.
uniform sampler2D luma;
uniform sampler2D chroma;
uniform mat3 conversion;
uniform vec3 offset;
in vec2 pointInFrame;
out vec4 colour;

void main()
{
    vec3 sampled = vec3(texture(luma, pointInFrame).r, texture(chroma, pointInFrame).rg);
    colour = vec4(clamp(conversion * (sampled + offset), 0.0, 1.0), 1.0);
}
