attribute vec2 position;
attribute vec2 texturePoint;
attribute vec4 tint;
varying vec2 point;
varying vec4 color;

void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
    point = texturePoint;
    color = tint;
}
