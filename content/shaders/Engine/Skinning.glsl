// Poses vertices for transform feedback; it draws nothing.

#ifdef VERTEX
layout(std140) uniform Bones {
  vec4 u_rows[1023];  // three to a bone
};

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 4) in vec4 a_bones;
layout(location = 5) in vec4 a_weights;

out vec3 v_position;
out vec3 v_normal;

void main() {
  mat3x4 rows = mat3x4(0.0);
  for (int i = 0; i < 4; ++i) {
    int first = int(a_bones[i]) * 3;
    rows += mat3x4(u_rows[first], u_rows[first + 1], u_rows[first + 2]) * a_weights[i];
  }
  v_position = vec4(a_position, 1.0) * rows;
  v_normal = vec4(a_normal, 0.0) * rows;
}
#else
void main() {}
#endif
