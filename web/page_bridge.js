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

  // A malloc'd, NUL-terminated UTF-8 copy of a JavaScript string and its length in bytes.
  // TextEncoder turns a lone surrogate into U+FFFD; the runtime's own helper would take the
  // next character with it.
  $tapgridCopyToHeap__deps: ["malloc"],
  $tapgridCopyToHeap: function (text) {
    const bytes = new TextEncoder().encode(text);
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAPU8[copy + bytes.length] = 0;
    return { copy: copy, length: bytes.length };
  },

  // A NUL inside is kept: the length says where the text ends.
  js_storage_read__deps: ["$tapgridCopyToHeap"],
  js_storage_read: function (key, length) {
    let text;
    try {
      text = window.localStorage.getItem(UTF8ToString(key));
    } catch (error) {
      HEAP32[length >> 2] = -1;
      return 0;
    }
    if (text === null) {
      HEAP32[length >> 2] = 0;
      return 0;
    }
    const heap = tapgridCopyToHeap(text);
    HEAP32[length >> 2] = heap.length;
    return heap.copy;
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

  // Only the games' own keys, and none longer than a key of theirs can be.
  js_storage_watch__deps: ["$tapgridCopyToHeap", "free"],
  js_storage_watch: function () {
    window.addEventListener("storage", function (event) {
      const key = event.key === null ? "" : event.key;
      if (key !== "" && (!key.startsWith("tapgrid.") || key.length > 200)) return;
      const heap = tapgridCopyToHeap(key);
      try {
        Module["_tapgrid_storage_changed"](heap.copy);
      } finally {
        _free(heap.copy);
      }
    });
  },

  // ---- services ----

  // noopener: the page opened gets no handle on this one.
  js_open_url: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener");
  },

  // One query for the page's life: asked every frame, it follows the system live.
  js_reduced_motion: function () {
    if (!window.matchMedia) return 0;
    if (!Module["tapgridReducedMotion"]) {
      Module["tapgridReducedMotion"] = window.matchMedia("(prefers-reduced-motion: reduce)");
    }
    return Module["tapgridReducedMotion"].matches ? 1 : 0;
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
