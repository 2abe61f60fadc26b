// What the C++ side asks of the page: the functions of page_bridge.js. Texts are UTF-8 (a
// lone UTF-16 surrogate from the page arrives as U+FFFD), colours 0xRRGGBB, lengths in
// canvas pixels.
#pragma once

extern "C" {

void js_begin_frame(int width, int height, int background, int x, int y, int w, int h);
void js_rounded_box(int x, int y, int w, int h, int radius, int color);
void js_disc(double centreX, double centreY, double radius, int color);
void js_glyph(const char* glyph, double centreX, double centreY, int pixelSize, int bold,
              int color);
void js_text(const char* text, int x, int baseline, int pixelSize, int bold, int color);

double js_text_width(const char* text, int pixelSize, int bold);
double js_font_ascent(int pixelSize, int bold);
double js_font_descent(int pixelSize, int bold);

// The stored text (malloc'd, NUL-terminated, its byte length in `length`), or null with
// `length` 0 when nothing is stored and -1 when reading threw.
char* js_storage_read(const char* key, int* length);
int js_storage_write(const char* key, const char* text);
void js_storage_remove(const char* key);
int js_storage_copy(const char* from, const char* to);
// From now on another tab's change to a key starting "tapgrid." calls
// tapgrid_storage_changed with the key ("" when the whole storage was cleared).
void js_storage_watch();

void js_open_url(const char* url);
// 1 while the system asks for reduced motion (prefers-reduced-motion), else 0; cheap
// enough to ask every frame.
int js_reduced_motion();
void js_console_log(const char* line);
void js_console_warn(const char* line);
void js_console_error(const char* line);

}  // extern "C"
