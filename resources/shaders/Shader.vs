#version 150

in vec3 position;
in vec2 textureCoordinate;
out vec2 pointInFrame;

void main()
{
    gl_Position = vec4(position, 1.0);
    pointInFrame = textureCoordinate;
}
