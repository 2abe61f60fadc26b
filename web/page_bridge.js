// The browser calls the C++ side makes, linked in with --js-library. The page (app.js)
// hands over the canvas contexts, the font names and the colour format on the Module.

mergeInto(LibraryManager.library, {
  // Setting a context's font makes the browser parse it: only when it changes. A resized
  // canvas forgets its font, so the page clears these then.
  $tapgridSetFont: function (context, pixelSize, bold) {
    const font = Module["tapgridFont"](pixelSize, bold);
    if (context.tapgridFont !== font) {
      context.font = font;
      context.tapgridFont = font;
    }
  },

  // ---- painting on the canvas ----

  js_begin_frame: function (width, height, background, x, y, w, h) {
    const context = Module["tapgridContext"];
    context.restore();
    context.save();
    context.fillStyle = Module["tapgridColor"](background);
    context.fillRect(0, 0, width, height);
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
  },

  js_rounded_box: function (x, y, w, h, radius, color) {
    const context = Module["tapgridContext"];
    context.fillStyle = Module["tapgridColor"](color);
    context.beginPath();
    if (radius <= 0) {
      context.rect(x, y, w, h);
    } else {
      context.moveTo(x + radius, y);
      context.arcTo(x + w, y, x + w, y + h, radius);
      context.arcTo(x + w, y + h, x, y + h, radius);
      context.arcTo(x, y + h, x, y, radius);
      context.arcTo(x, y, x + w, y, radius);
      context.closePath();
    }
    context.fill();
  },

  js_disc: function (centreX, centreY, radius, color) {
    const context = Module["tapgridContext"];
    context.fillStyle = Module["tapgridColor"](color);
    context.beginPath();
    context.arc(centreX, centreY, radius, 0, 2 * Math.PI);
    context.fill();
  },

  // Centres the glyph's ink, not its font box, on the point.
  js_glyph__deps: ["$tapgridSetFont"],
  js_glyph: function (glyph, centreX, centreY, pixelSize, bold, color) {
    const context = Module["tapgridContext"];
    const text = UTF8ToString(glyph);
    tapgridSetFont(context, pixelSize, bold);
    context.fillStyle = Module["tapgridColor"](color);
    const ink = context.measureText(text);
    const x = centreX - (ink.actualBoundingBoxRight - ink.actualBoundingBoxLeft) / 2;
    const y = centreY + (ink.actualBoundingBoxAscent - ink.actualBoundingBoxDescent) / 2;
    context.fillText(text, x, y);
  },

  js_text__deps: ["$tapgridSetFont"],
  js_text: function (text, x, baseline, pixelSize, bold, color) {
    const context = Module["tapgridContext"];
    tapgridSetFont(context, pixelSize, bold);
    context.fillStyle = Module["tapgridColor"](color);
    context.fillText(UTF8ToString(text), x, baseline);
  },

  // ---- measuring, on a context of its own so painting never changes its font ----

  js_text_width__deps: ["$tapgridSetFont"],
  js_text_width: function (text, pixelSize, bold) {
    const context = Module["tapgridMeasure"];
    tapgridSetFont(context, pixelSize, bold);
    return context.measureText(UTF8ToString(text)).width;
  },

  // The font's own ascent and descent at the size, whatever glyphs a text holds.
  js_font_ascent__deps: ["$tapgridSetFont"],
  js_font_ascent: function (pixelSize, bold) {
    const context = Module["tapgridMeasure"];
    tapgridSetFont(context, pixelSize, bold);
    return context.measureText("x").fontBoundingBoxAscent;
  },

  js_font_descent__deps: ["$tapgridSetFont"],
  js_font_descent: function (pixelSize, bold) {
    const context = Module["tapgridMeasure"];
    tapgridSetFont(context, pixelSize, bold);
    return context.measureText("x").fontBoundingBoxDescent;
  },

  // ---- localStorage: every access may throw (storage switched off, quota full) ----

  // A malloc'd UTF-8 copy of the stored text, its length in bytes written to `length` (a
  // NUL inside is kept); null when there is none.
  js_storage_read__deps: ["malloc"],
  js_storage_read: function (key, length) {
    try {
      const text = window.localStorage.getItem(UTF8ToString(key));
      if (text === null) return 0;
      const size = lengthBytesUTF8(text) + 1;
      const copy = _malloc(size);
      HEAP32[length >> 2] = stringToUTF8(text, copy, size);
      return copy;
    } catch (error) {
      console.warn("tapgrid: cannot read the saved settings: " + error);
      return 0;
    }
  },

  js_storage_write: function (key, text) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 1;
    } catch (error) {
      return 0;
    }
  },

  js_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
      // Nothing to keep then.
    }
  },

  js_storage_copy: function (from, to) {
    try {
      const text = window.localStorage.getItem(UTF8ToString(from));
      if (text === null) return 0;
      window.localStorage.setItem(UTF8ToString(to), text);
      return 1;
    } catch (error) {
      return 0;
    }
  },

  // ---- services ----

  // noopener: the page opened gets no handle on this one.
  js_open_url: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener");
  },

  js_console_log: function (line) {
    console.log(UTF8ToString(line));
  },

  js_console_warn: function (line) {
    console.warn(UTF8ToString(line));
  },

  js_console_error: function (line) {
    console.error(UTF8ToString(line));
  },
});
