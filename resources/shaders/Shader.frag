#version 150

uniform sampler2D frame;
in vec2 pointInFrame;
out vec4 colour;

void main()
{
    colour = vec4(texture(frame, pointInFrame).rgb, 1.0);
}
