# Turns a binary file into a C++ source holding its bytes (run with cmake -P).
# Inputs: INPUT (file), OUTPUT (generated .cpp), FUNCTION (name of the accessor).
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keeps the generated file readable in an editor.
string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${name} at build time; do not edit.\n"
  "#include \"app/embedded_font.h\"\n\n"
  "namespace tapgrid {\n\n"
  "namespace {\n"
  "const unsigned char kBytes[] = {\n${bytes}\n};\n"
  "}  // namespace\n\n"
  "EmbeddedFile ${FUNCTION}() {\n"
  "  return {kBytes, sizeof kBytes};\n"
  "}\n\n"
  "}  // namespace tapgrid\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
