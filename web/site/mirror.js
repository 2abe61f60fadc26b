// The scene for screen readers: invisible elements over the canvas, one for each thing a
// player can act on or read, kept in step with the engine by the changes it reports. A
// reader's activation taps the object through the engine, its focus moves the engine's
// keyboard focus and the engine's moves the reader's; messages go to a polite live region.
(function () {
  "use strict";

  const STYLE = `
    #mirror { position: absolute; inset: 0; overflow: hidden; pointer-events: none; }
    #mirror * {
      position: static; margin: 0; padding: 0; border: 0; background: transparent;
      color: transparent; font: 12px/1 sans-serif; min-height: 0; outline: none;
      white-space: nowrap; overflow: hidden;
    }
    #mirror .placed { position: absolute; }
    /* Where the engine draws no ring (a play screen's buttons, reached by Tab): a dark band
       with a light one inside, seen on light and dark fills alike. */
    #mirror .placed:focus-visible:not([data-ringed]) {
      outline: 3px solid #1b1d21; outline-offset: 3px; box-shadow: 0 0 0 3px #ffffff;
      border-radius: 6px;
    }
    #announcer {
      position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%);
      white-space: nowrap;
    }`;

  function createMirror(app, canvas, wake) {
    const style = document.createElement("style");
    style.textContent = STYLE;
    document.head.appendChild(style);
    const root = document.createElement("div");
    root.id = "mirror";
    canvas.after(root);
    const announcer = document.createElement("div");
    announcer.id = "announcer";
    announcer.setAttribute("role", "status");
    announcer.setAttribute("aria-live", "polite");
    document.body.appendChild(announcer);

    // name -> { node, element }
    let shown = new Map();
    let groups = new Map();  // group label -> container
    let grid = null;
    let rows = [];
    let title = null;
    let ringed = "";
    let lastCell = "";
    let cellActed = false;
    let timer = 0;

    function call(name, text) {
      return app.ccall(name, "number", ["string"], [text]);
    }

    // ---- building ----

    function keyed(element, order) {
      element.dataset.o = String(order);
      let before = null;
      for (const child of root.children) {
        if (Number(child.dataset.o) > order) {
          before = child;
          break;
        }
      }
      root.insertBefore(element, before);
    }

    function gridFor(node) {
      if (!grid) {
        grid = document.createElement("div");
        grid.setAttribute("role", "grid");
        grid.setAttribute("aria-label", (title ? title.textContent + " " : "") + "board");
        rows = [];
        keyed(grid, node.o);
      }
      while (rows.length <= node.row) {
        const row = document.createElement("div");
        row.setAttribute("role", "row");
        row.setAttribute("aria-rowindex", String(rows.length + 1));
        grid.appendChild(row);
        rows.push(row);
      }
      grid.setAttribute("aria-rowcount", String(rows.length));
      const columns = Math.max(Number(grid.getAttribute("aria-colcount") || 0), node.col + 1);
      grid.setAttribute("aria-colcount", String(columns));
      return rows[node.row];
    }

    function groupFor(node) {
      let group = groups.get(node.g);
      if (!group) {
        group = document.createElement("div");
        group.setAttribute("role", "group");
        group.setAttribute("aria-label", node.g);
        groups.set(node.g, group);
        keyed(group, node.o);
      }
      return group;
    }

    function make(node) {
      let element;
      if (node.r === "cell") {
        element = document.createElement("div");
        element.setAttribute("role", "gridcell");
        element.setAttribute("aria-colindex", String(node.col + 1));
        element.tabIndex = -1;
      } else if (node.r === "button") {
        element = document.createElement("button");
        element.type = "button";
      } else if (node.r === "heading") {
        element = document.createElement("h1");
        element.tabIndex = -1;
        title = element;
      } else {
        element = document.createElement("p");
      }
      element.className = "placed";
      element.dataset.name = node.n;
      return element;
    }

    function fill(element, node, old) {
      if (!old || old.l !== node.l) {
        if (node.r === "cell") {
          element.setAttribute("aria-label", node.l);
        } else {
          element.textContent = node.l;
        }
      }
      const [x, y, w, h] = node.b;
      if (!old || old.b.some((value, i) => value !== node.b[i])) {
        const style = element.style;
        style.left = x / scale + "px";
        style.top = y / scale + "px";
        style.width = w / scale + "px";
        style.height = h / scale + "px";
      }
      if (!old || Boolean(old.f) !== Boolean(node.f)) {
        element.toggleAttribute("data-ringed", Boolean(node.f));
      }
    }

    function place(node) {
      const element = make(node);
      fill(element, node, null);
      if (node.r === "cell") {
        const row = gridFor(node);
        let before = null;
        for (const cell of row.children) {
          if (Number(cell.getAttribute("aria-colindex")) > node.col + 1) {
            before = cell;
            break;
          }
        }
        row.insertBefore(element, before);
      } else if (node.g) {
        groupFor(node).appendChild(element);
      } else {
        keyed(element, node.o);
      }
      return element;
    }

    function remove(name) {
      const entry = shown.get(name);
      if (!entry) return;
      shown.delete(name);
      const parent = entry.element.parentElement;
      entry.element.remove();
      if (parent && parent.getAttribute("role") === "group" && !parent.children.length) {
        groups.delete(parent.getAttribute("aria-label"));
        parent.remove();
      }
    }

    function clear() {
      root.textContent = "";
      shown = new Map();
      groups = new Map();
      grid = null;
      rows = [];
      title = null;
      ringed = "";
      lastCell = "";
      cellActed = false;
      roving = null;
    }

    // One cell of a grid takes Tab: the focused one, the engine's cursor, the last acted
    // on, else the first.
    let roving = null;
    function rovingCell() {
      if (!grid) return;
      const active = document.activeElement;
      const chosen = (active && active.getAttribute("role") === "gridcell" && grid.contains(active) && active) ||
        shown.get(ringed)?.element || shown.get(lastCell)?.element || grid.querySelector('[role="gridcell"]');
      if (chosen === roving && roving.isConnected) return;
      if (roving) roving.tabIndex = -1;
      roving = chosen;
      if (roving) roving.tabIndex = 0;
    }

    function say(texts) {
      for (const text of texts) {
        const line = document.createElement("div");
        line.textContent = text;
        announcer.appendChild(line);
      }
      while (announcer.children.length > 3) announcer.firstElementChild.remove();
    }

    // ---- following the engine ----

    function apply(delta) {
      const focusedBefore = document.activeElement;
      const hadFocus = focusedBefore && root.contains(focusedBefore);
      const newGroups = [];
      const ringedBefore = ringed;
      if (delta.full) clear();
      for (const name of delta.drop || []) remove(name);
      for (const node of delta.set) {
        const entry = shown.get(node.n);
        if (entry && entry.node.r === node.r && (entry.node.g || "") === (node.g || "")) {
          fill(entry.element, node, entry.node);
          entry.node = node;
        } else {
          if (entry) remove(node.n);
          if (node.g && !groups.has(node.g)) newGroups.push(node.g);
          shown.set(node.n, { node, element: place(node) });
        }
        if (node.f) ringed = node.n;
        else if (ringed === node.n) ringed = "";
      }
      if (delta.say) say(delta.say);
      rovingCell();

      // Where the reader's focus goes: the title of a new scene, into a picker a cell opened,
      // with the engine's keyboard focus, and back to the cell when its picker went.
      let target = null;
      if (delta.full) {
        // Keys pressed before this reading may have put the engine's focus on a button.
        target = (ringed && shown.get(ringed).element) || title || root.querySelector(".placed");
      } else if (newGroups.length && cellActed) {
        target = groups.get(newGroups[0]).querySelector("button");
      } else if (ringed && ringed !== ringedBefore &&
                 shown.get(ringed).element !== document.activeElement) {
        target = shown.get(ringed).element;
      } else if (hadFocus && !root.contains(focusedBefore)) {
        target = shown.get(lastCell)?.element || title;
      }
      if (target) target.focus({ preventScroll: true });
    }

    // The last reading's cost, for the figures: the engine's part and the page's.
    const cost = { engine: 0, page: 0 };

    // Device pixels for each CSS pixel: the browser's zoom changes it with the canvas's
    // pixels unchanged, and every element moves then.
    // Read only after a resize: asking the canvas's CSS size would lay the page out again
    // after every change of the elements.
    let scale = 1;
    let scaleFor = -1;
    window.addEventListener("resize", () => {
      scaleFor = -1;
    });
    function rescale() {
      if (scaleFor === canvas.width) return;
      scaleFor = canvas.width;
      const now = canvas.clientWidth > 0 ? canvas.width / canvas.clientWidth : 1;
      if (now === scale) return;
      scale = now;
      for (const entry of shown.values()) fill(entry.element, entry.node, null);
    }

    function sync() {
      clearTimeout(timer);
      timer = 0;
      const began = performance.now();
      const text = app.UTF8ToString(app._tapgrid_mirror());
      const read = performance.now();
      rescale();
      if (text) apply(JSON.parse(text));
      cost.engine = read - began;
      cost.page = performance.now() - read;
      return Boolean(text);
    }

    // At most one reading in a few frames: a press animation changes nothing a reader meets.
    function schedule() {
      if (!timer) timer = setTimeout(sync, 50);
    }

    // ---- the reader's input ----

    function nameOf(event) {
      const element = event.target.closest && event.target.closest("[data-name]");
      return element && root.contains(element) && element.matches("button, [role=gridcell]")
        ? element.dataset.name : "";
    }

    function activate(name) {
      const entry = shown.get(name);
      if (!entry) return;
      cellActed = entry.node.r === "cell" || (cellActed && Boolean(entry.node.g));
      if (entry.node.r === "cell") lastCell = name;
      if (call("tapgrid_mirror_activate", name)) window.tapgrid.taps += 1;
      wake();
      schedule();
    }

    root.addEventListener("click", (event) => {
      const name = nameOf(event);
      if (!name) return;
      event.preventDefault();
      activate(name);
    });
    // Enter and Space tap the focused element here, so the engine's own Enter (which
    // presses whatever its focus is on) does not press something else as well.
    // The engine's focus may have moved since the last reading (an arrow just before): read
    // first, so the key presses what the engine's focus and the reader's are on now.
    // When the reading found a new scene (its title focused), the key goes on to the
    // engine, whose focus may already be on one of its buttons.
    root.addEventListener("keydown", (event) => {
      if (!nameOf(event) || (event.key !== "Enter" && event.key !== " ")) return;
      if (!event.repeat) sync();
      const name = nameOf({ target: document.activeElement });
      if (!name) return;
      event.preventDefault();
      event.stopPropagation();
      if (!event.repeat) activate(name);
    });
    root.addEventListener("keyup", (event) => {
      if (nameOf(event) && event.key === " ") event.preventDefault();
    });
    root.addEventListener("focusin", (event) => {
      const name = nameOf(event);
      if (!name) return;
      if (shown.get(name).node.r === "cell") lastCell = name;
      if (name !== ringed && call("tapgrid_mirror_focus", name)) {
        wake();
        schedule();
      }
      rovingCell();
    });

    return { sync, schedule, cost, root, announcer };
  }

  window.tapgridMirror = createMirror;
})();
