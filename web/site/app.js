// The page around the games: loads the fonts and the WebAssembly, keeps the canvas at the
// screen's pixel size, passes taps and keys on, and asks for frames only while something is
// pending, so a page left alone costs nothing.
(function () {
  "use strict";

  const FONT = "TapgridSans";
  const BACKGROUND = "#1b1d21";
  const canvas = document.getElementById("game");
  const context = canvas.getContext("2d", { alpha: false });
  const measure = document.createElement("canvas").getContext("2d");
  const fullscreenButton = document.getElementById("fullscreen");
  const turnFullscreenButton = document.getElementById("turn-fullscreen");
  const coarsePointer = window.matchMedia("(pointer: coarse)");
  const fullscreenDisplay = window.matchMedia("(display-mode: fullscreen)");
  let app = null;
  let mirror = null;
  // No frame before the fonts are here: text measured in a stand-in font would stay so.
  let fontsLoaded = false;
  let frameRequested = false;
  let timer = 0;

  function fontOf(pixelSize, bold) {
    return (bold ? "bold " : "") + pixelSize + "px " + FONT + ", sans-serif";
  }

  function colorOf(packed) {
    return "#" + packed.toString(16).padStart(6, "0");
  }

  function fail(error) {
    console.error("tapgrid: the games could not start:", error);
    document.getElementById("failed-reason").textContent = String(error && error.message || error);
    document.body.classList.add("failed");
  }

  // A file of this build, by the name the page gives it.
  function buildFile(name) {
    return document.querySelector(`link[data-file="${name}"]`).getAttribute("href");
  }

  function loadFonts() {
    const faces = [
      new FontFace(FONT, `url(${buildFile("sans")})`, { weight: "400" }),
      new FontFace(FONT, `url(${buildFile("sans-bold")})`, { weight: "700" }),
    ];
    return Promise.all(faces.map((face) => face.load())).then((loaded) => {
      for (const face of loaded) document.fonts.add(face);
    });
  }

  // ---- frames: requestAnimationFrame only while a change or a routine is pending ----

  function wake() {
    if (!app || !fontsLoaded || frameRequested) return;
    if (timer) {
      clearTimeout(timer);
      timer = 0;
    }
    frameRequested = true;
    window.requestAnimationFrame(onFrame);
  }

  function onFrame() {
    frameRequested = false;
    const began = performance.now();
    const wait = app._tapgrid_frame();
    followScene();
    mirror.schedule();
    if (!document.body.dataset.ready && app._tapgrid_frames_drawn() > 0) {
      performance.measure("tapgrid-first-paint", { start: began, end: performance.now() });
      performance.mark("tapgrid-first-frame");
      document.body.dataset.ready = "true";
      registerServiceWorker();
    }
    if (wait < 0) return;
    // A routine due soon gets the next frame; a later one a timer first, not idle frames.
    if (wait <= 16) {
      wake();
    } else {
      timer = setTimeout(() => {
        timer = 0;
        wake();
      }, wait - 4);
    }
  }

  // ---- history: each scene change is an entry, the back button is Escape ----

  // Entries hold {tapgrid: depth}. The first (depth 0) names the collection, so that while
  // any other scene shows there is an entry behind it and back never leaves the page.
  const COLLECTION = "Collection";
  let shownScene = "";
  let backPending = false;
  let backTimer = 0;

  function currentScene() {
    return app.UTF8ToString(app._tapgrid_scene());
  }

  // The address names the scene a reload should open: a landing or the collection.
  function addressFor(scene) {
    const url = new URL(window.location.href);
    url.searchParams.delete("game");
    url.searchParams.set("scene", scene);
    return url.pathname + url.search + url.hash;
  }

  function depth() {
    const state = window.history.state;
    return state && typeof state.tapgrid === "number" ? state.tapgrid : 0;
  }

  function pushScene(scene) {
    const reopened = app.UTF8ToString(app._tapgrid_reopened_scene());
    window.history.pushState({ tapgrid: depth() + 1 }, "", addressFor(reopened));
  }

  function startHistory() {
    shownScene = currentScene();
    window.history.replaceState({ tapgrid: 0 }, "", addressFor(COLLECTION));
    if (shownScene !== COLLECTION) pushScene(shownScene);
  }

  function followScene() {
    const scene = currentScene();
    if (scene === shownScene) return;
    shownScene = scene;
    if (!backPending) {
      pushScene(scene);
      return;
    }
    // The change the back button asked for: it takes the entry the browser went back to.
    backPending = false;
    clearTimeout(backTimer);
    if (scene === COLLECTION) {
      window.history.replaceState({ tapgrid: depth() }, "", addressFor(COLLECTION));
    } else if (depth() === 0) {
      pushScene(scene);
    } else {
      const reopened = app.UTF8ToString(app._tapgrid_reopened_scene());
      window.history.replaceState({ tapgrid: depth() }, "", addressFor(reopened));
    }
  }

  function onBack() {
    if (!app) return;
    backPending = true;
    app.ccall("tapgrid_key", "number", ["string", "number", "number"], ["Escape", 0, 0]);
    wake();
    // Escape that only closed something on top (a picker) changes no scene: the entry the
    // browser took away is put back.
    clearTimeout(backTimer);
    backTimer = setTimeout(() => {
      if (!backPending) return;
      backPending = false;
      if (shownScene !== COLLECTION) {
        pushScene(shownScene);
      } else {
        window.history.replaceState({ tapgrid: depth() }, "", addressFor(COLLECTION));
      }
    }, 1000);
  }

  // ---- size, orientation and full screen ----

  function isPortrait() {
    return window.innerHeight > window.innerWidth && coarsePointer.matches;
  }

  function fit() {
    document.body.classList.toggle("portrait", isPortrait());
    const ratio = window.devicePixelRatio || 1;
    // Read once: a canvas given new pixels would be laid out again for a second read.
    const cssWidth = canvas.clientWidth;
    const cssHeight = canvas.clientHeight;
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      context.tapgridFont = null;  // a resized canvas starts from its default state
    }
    placeFullscreenButton(cssWidth, cssHeight);
    if (!app) return;
    app._tapgrid_resize(width, height);
    wake();
  }

  function fullscreenAllowed() {
    return document.fullscreenEnabled && !fullscreenDisplay.matches;
  }

  // In a bar beside or above the scene, never over it; hidden where there is no room.
  function placeFullscreenButton(width, height) {
    const size = 44;
    const unit = Math.min(width / 16, height / 9);
    const side = (width - 16 * unit) / 2;
    const top = (height - 9 * unit) / 2;
    const style = fullscreenButton.style;
    let shown = fullscreenAllowed();
    if (side >= size) {
      style.left = width - side / 2 - size / 2 + "px";
      style.top = "8px";
    } else if (top >= size) {
      style.left = width - size - 8 + "px";
      style.top = top / 2 - size / 2 + "px";
    } else {
      shown = false;
    }
    fullscreenButton.classList.toggle("shown", shown);
    turnFullscreenButton.hidden = !(fullscreenAllowed() && screen.orientation && screen.orientation.lock);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    document.documentElement.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock
        ? screen.orientation.lock("landscape").catch(() => {}) : undefined)
      .catch(() => {});
  }

  // ---- input: one engine tap per physical press ----

  function onPointerDown(event) {
    if (event.pointerType === "mouse" && event.button !== 0) return;
    // No focus change, no selection, and no compatibility mouse events after a touch.
    event.preventDefault();
    const box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const x = (event.clientX - box.left) * (canvas.width / box.width);
    const y = (event.clientY - box.top) * (canvas.height / box.height);
    app._tapgrid_tap(x, y);
    window.tapgrid.taps += 1;
    wake();
  }

  function onKeyDown(event) {
    // A held arrow keeps moving the cursor; every other key acts once a press.
    if ((event.repeat && !event.key.startsWith("Arrow")) || event.metaKey || event.altKey) return;
    const modifiers = [event.ctrlKey ? 1 : 0, event.shiftKey ? 1 : 0];
    if (app.ccall("tapgrid_key", "number", ["string", "number", "number"], [event.key, ...modifiers])) {
      event.preventDefault();
    }
    // A key nothing used may still show the keys' hints (the first key) or move the
    // reader's focus (Tab); a frame draws only what changed.
    wake();
  }

  function listen() {
    canvas.addEventListener("pointerdown", onPointerDown);
    // Touches must not scroll, zoom or turn into mouse clicks as well.
    const still = (event) => event.preventDefault();
    canvas.addEventListener("touchstart", still, { passive: false });
    document.addEventListener("touchmove", still, { passive: false });
    document.addEventListener("gesturestart", still);
    canvas.addEventListener("contextmenu", still);
    document.addEventListener("dblclick", still);
    document.addEventListener("keydown", onKeyDown);
    window.addEventListener("resize", fit);
    watchPixelRatio();
    if (window.visualViewport) window.visualViewport.addEventListener("resize", fit);
    if (screen.orientation) screen.orientation.addEventListener("change", fit);
    coarsePointer.addEventListener("change", fit);
    document.addEventListener("fullscreenchange", fit);
    fullscreenButton.addEventListener("click", toggleFullscreen);
    turnFullscreenButton.addEventListener("click", toggleFullscreen);
  }

  // A new pixel ratio (zoom, another screen) need not come with a resize.
  function watchPixelRatio() {
    const ratio = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    ratio.addEventListener("change", () => {
      fit();
      watchPixelRatio();
    }, { once: true });
  }

  function registerServiceWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("tapgrid: no offline copy:", error);
    });
  }

  // ---- start ----

  function start(module) {
    app = module;
    const params = new URLSearchParams(window.location.search);
    const seed = params.get("seed");
    const seeded = seed !== null && /^\d{1,10}$/.test(seed) && Number(seed) <= 0xffffffff;
    // No name is this long; a longer one is as unknown as any other, without a copy of it.
    const name = (key) => {
      const value = params.get(key) || "";
      return value.length <= 200 ? value : "\u0001";
    };
    performance.mark("tapgrid-start");
    app.ccall("tapgrid_start", "number", ["string", "string", "number", "number"],
              [name("game"), name("scene"), seeded ? 1 : 0, seeded ? Number(seed) : 0]);
    performance.mark("tapgrid-started");
    // The same script commands as the desktop's --script, answered with the same JSON lines.
    window.tapgrid = {
      // Presses passed to the engine: one for each touch or click, whatever else the
      // browser makes of it.
      taps: 0,
      run(line) {
        // On the heap, not the stack: a script may be longer than the stack is deep. The
        // encoder turns a lone surrogate into U+FFFD without taking its neighbour, and the
        // length carries a NUL across, to be refused there.
        const bytes = new TextEncoder().encode(String(line));
        const copy = app._malloc(bytes.length + 1);
        let answer;
        try {
          app.HEAPU8.set(bytes, copy);
          answer = app.UTF8ToString(app._tapgrid_run(copy, bytes.length));
        } finally {
          app._free(copy);
        }
        followScene();  // a script's wait may have changed the scene between frames
        wake();
        return answer;
      },
      // The names ?scene= takes.
      scenes() {
        return app.UTF8ToString(app._tapgrid_scene_names()).split("\n").filter(Boolean);
      },
    };
    mirror = window.tapgridMirror(app, canvas, wake);
    window.tapgrid.mirror = mirror;
    listen();
    startHistory();
    window.addEventListener("popstate", onBack);
    fit();
  }

  // A canvas gets its pixels at its first drawing, a good part of the first frame at a
  // phone's size: while the page waits for the network, it gets them then instead.
  function readyCanvasWhenIdle() {
    if (!window.requestIdleCallback) return;
    window.requestIdleCallback(() => {
      if (app) return;
      context.fillStyle = BACKGROUND;
      context.fillRect(0, 0, canvas.width, canvas.height);
    });
  }

  // The first frame at once, not at the next animation frame.
  function firstFrame() {
    fontsLoaded = true;
    onFrame();
  }

  fit();
  readyCanvasWhenIdle();
  const fonts = loadFonts();
  // Reported by fail() below, once the WebAssembly is in too.
  fonts.catch(() => {});
  createTapgrid({
    // The preloaded file: the runtime compiles it while it streams in.
    locateFile: (path) => (path.endsWith(".wasm") ? buildFile("wasm") : path),
    tapgridContext: context,
    tapgridMeasure: measure,
    tapgridFont: fontOf,
    tapgridColor: colorOf,
  }).then((module) => {
    // The scene is built while the fonts may still be on their way.
    start(module);
    return fonts;
  }).then(firstFrame, fail);
})();
