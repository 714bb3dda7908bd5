// The page: the list of programs, and one program at a time in the canvas.
//
// Each program is a WebAssembly module of its own (programs/zoop-BOARD.js and .wasm),
// compiled once and instantiated afresh for every start, with its ROM files written
// into the module's file system (its current folder, /roms). The module's host calls
// the page through a ProgramRun (page_calls.js names its methods).
//
// Address options, for playing and for the tests:
//   ?play=BOARD        open that program at once
//   &keys=SCRIPT       zoop-run's key script: FRAME:+KEY or FRAME:-KEY, applied between
//                      drawn frame FRAME and the next
//   &hold=N            hold the emulation after N drawn frames (0: before it starts);
//                      window.zoopPage.holdAt(M) moves the hold on
//   &clock=true        the true clock
'use strict';

(function () {
  const ZOOM = 4;
  const INPUT = { keyDown: 1, keyUp: 2, buttonDown: 3, buttonUp: 4, mouseMove: 5, close: 6 };
  const KEY_NAMES = { LEFT: 37, UP: 38, RIGHT: 39, DOWN: 40, CTRL: 17, ESCAPE: 27 };
  // Keys whose default would scroll the page while the canvas has the focus.
  const SCROLLING_KEYS = new Set([32, 33, 34, 35, 36, 37, 38, 39, 40]);
  const ESCAPE = 27;

  const $ = (id) => document.getElementById(id);
  const page = {
    boards: [],
    factories: new Map(),  // board -> the module factory
    compiled: new Map(),   // board -> its WebAssembly.Module
    run: null,             // the ProgramRun playing now
    opened: performance.now(),
  };

  function virtualKey(name) {
    const upper = name.toUpperCase();
    if (upper in KEY_NAMES) return KEY_NAMES[upper];
    if (/^[0-9A-Z]$/.test(upper)) return upper.charCodeAt(0);
    return -1;
  }

  // zoop-run's key script -> [{frame, kind, key}], or throws with the item it cannot read.
  function parseKeyScript(text) {
    const inputs = [];
    for (const item of text.split(/\s+/).filter(Boolean)) {
      const match = /^(\d+):([+-])(\w+)$/.exec(item);
      const key = match ? virtualKey(match[3]) : -1;
      if (key < 0) throw new Error('cannot read the key script item ' + item);
      inputs.push({ frame: Number(match[1]), kind: match[2] === '+' ? INPUT.keyDown : INPUT.keyUp, key });
    }
    return inputs;
  }

  // One start of a program: the page object its module calls.
  class ProgramRun {
    constructor(board, roms, options) {
      this.board = board;
      this.roms = roms;
      this.options = options;
      this.canvas = $('canvas');
      this.context = this.canvas.getContext('2d');
      this.inputs = [];
      this.script = options.script || [];
      this.holdAfter = options.hold;  // undefined: never
      this.frames = 0;
      this.presents = 0;
      this.firstPresentAt = null;
      this.waker = null;
      this.timer = null;
      this.hasEnded = false;
      this.abandoned = false;
      this.note = null;
      this.heldKeys = new Set();
      this.channel = new MessageChannel();
      this.channel.port1.onmessage = () => this.wake();
    }

    // --- Called by the module (page_calls.js) ---
    createWindow(width, height) {
      this.width = width;
      this.height = height;
      this.canvas.width = width;
      this.canvas.height = height;
      this.canvas.style.width = width * ZOOM + 'px';
      this.canvas.style.height = height * ZOOM + 'px';
      this.canvas.style.transform = '';
    }
    destroyWindow() {}
    present(rgba, width, height) {
      if (this.abandoned) return;
      this.context.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      this.presents++;
      if (this.firstPresentAt === null) {
        this.firstPresentAt = performance.now();
        showStatus();
      }
    }
    moveWindow(x, y) {
      this.canvas.style.transform = 'translate(' + x * ZOOM + 'px, ' + y * ZOOM + 'px)';
    }
    nextInput() {
      return this.inputs.shift() || null;
    }
    wait(ms, wakeUp) {
      this.waker = wakeUp;
      if (this.abandoned) return;  // never woken: the module is left to be collected
      if (this.inputs.length > 0) {
        this.wake();
      } else if (ms === 0) {
        this.channel.port2.postMessage(0);  // a turn of the browser without a timer's delay
      } else if (ms > 0) {
        this.timer = setTimeout(() => this.wake(), ms);
      }
    }
    hidden() {
      return document.hidden;
    }
    frameDrawn(frame) {
      this.frames = frame;
      while (this.script.length > 0 && this.script[0].frame <= frame) {
        const { kind, key } = this.script.shift();
        this.inputs.push({ kind, key });
      }
      // The status line changes with the state only (a line rewritten at every frame
      // would cost the page a layout each time).
      if (frame === 1 || this.holds(frame)) showStatus();
    }
    holds(frames) {
      return this.holdAfter !== undefined && frames >= this.holdAfter;
    }
    message(caption, text, missingFiles) {
      this.note = { caption, text, files: missingFiles.split('\n').filter(Boolean) };
      showNote(this.note);
      showStatus();
    }
    ended(result) {
      this.hasEnded = true;
      this.result = result;
      if (page.run === this) showList();
    }

    // --- Called by the page ---
    wake() {
      if (this.timer !== null) clearTimeout(this.timer);
      this.timer = null;
      const wakeUp = this.waker;
      this.waker = null;
      if (wakeUp && !this.abandoned) wakeUp();
    }
    send(input) {
      if (this.hasEnded || this.abandoned) return;
      this.inputs.push(input);
      if (this.waker) this.wake();
    }
    holdAt(frames) {
      this.holdAfter = frames;
      if (this.waker) this.wake();
    }
    releaseKeys() {
      for (const key of this.heldKeys) this.send({ kind: INPUT.keyUp, key });
      this.heldKeys.clear();
    }
    abandon() {
      this.abandoned = true;
      if (this.timer !== null) clearTimeout(this.timer);
      this.channel.port1.close();
    }
  }

  // --- Loading ---

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + src));
      document.head.appendChild(script);
    });
  }

  async function fetchBytes(url) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }

  async function programModule(board) {
    if (!page.factories.has(board)) {
      const [, bytes] = await Promise.all([
        loadScript('programs/zoop-' + board + '.js'),
        fetchBytes('programs/zoop-' + board + '.wasm'),
      ]);
      // Each program's script defines the same factory name; keep each one's own.
      page.factories.set(board, window.zoopProgram);
      page.compiled.set(board, await WebAssembly.compile(bytes));
    }
    return { factory: page.factories.get(board), compiled: page.compiled.get(board) };
  }

  async function demoRoms(entry) {
    return Promise.all(entry.roms.map(async (name) =>
      ({ name, bytes: await fetchBytes('roms/' + entry.board + '/' + name) })));
  }

  // The chosen or dropped files -> [{name, bytes}]; a zip archive gives its files. A
  // damaged archive refuses the whole choice, naming it.
  async function readChosenFiles(fileList) {
    const roms = [];
    for (const file of fileList) {
      const buffer = await file.arrayBuffer();
      if (/\.zip$/i.test(file.name)) {
        try {
          roms.push(...(await window.zoopUnzip(buffer)));
        } catch (e) {
          throw new Error(file.name + ' cannot be read: ' + e.message);
        }
      } else {
        roms.push({ name: file.name, bytes: new Uint8Array(buffer) });
      }
    }
    return roms;
  }

  // --- Views ---

  function showStatus() {
    const run = page.run;
    const status = $('status');
    if (!run) {
      status.textContent = '';
      return;
    }
    let text;
    if (run.note) text = 'The ROM set is incomplete.';
    else if (run.frames === 0) text = run.presents > 0 ? 'Splash screen.' : 'Starting…';
    else text = 'Playing.';
    if (run.holds(run.frames)) text += ' Held after frame ' + run.frames + '.';
    text += run.own ? ' Your own ROM files.' : ' Demo ROM set.';
    status.textContent = text;
  }

  function showNote(note) {
    $('note').hidden = !note;
    if (!note) return;
    $('note-caption').textContent = note.caption;
    $('note-text').textContent = note.text;
    const list = $('note-files');
    list.replaceChildren(...note.files.map((name) => {
      const item = document.createElement('li');
      item.textContent = name;
      return item;
    }));
  }

  function showList() {
    if (page.run) page.run.abandon();
    page.run = null;
    document.body.dataset.view = 'list';
    $('player').hidden = true;
    $('list').hidden = false;
    history.replaceState(null, '', location.pathname);
    showStatus();
  }

  async function play(board, ownRoms, options = {}) {
    const entry = page.boards.find((b) => b.board === board);
    if (!entry) throw new Error('no program ' + board);
    if (page.run) page.run.abandon();
    page.run = null;
    document.body.dataset.view = 'player';
    $('list').hidden = true;
    $('player').hidden = false;
    $('title').textContent = entry.name;
    showNote(null);
    const [{ factory, compiled }, roms] = await Promise.all([
      programModule(board), ownRoms ? Promise.resolve(ownRoms) : demoRoms(entry)]);
    const trueClock = options.trueClock !== undefined ? options.trueClock : pacingIsTrueClock();
    const run = new ProgramRun(board, roms, { ...options, trueClock });
    run.own = Boolean(ownRoms);
    page.run = run;
    showStatus();
    $('canvas').focus();
    factory({
      page: run,
      arguments: trueClock ? ['--true-clock'] : [],
      print: (line) => console.log(entry.name + ': ' + line),
      printErr: (line) => console.info(entry.name + ': ' + line),
      preRun: [(module) => {
        module.FS.mkdir('/roms');
        for (const rom of roms) {
          const name = rom.name.replace(/[\/\\]/g, '_');
          if (name !== '' && name !== '.' && name !== '..') module.FS.writeFile('/roms/' + name, rom.bytes);
        }
        module.FS.chdir('/roms');
      }],
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled));
        return {};
      },
    });
  }

  function pacingIsTrueClock() {
    return document.querySelector('input[name=pacing]:checked').value === 'clock';
  }

  function restart(ownRoms) {
    const run = page.run;
    if (!run) return;
    play(run.board, ownRoms || (run.own ? run.roms : null)).catch(reportProblem);
  }

  function reportProblem(error) {
    showNote({ caption: 'Error', text: error.message, files: [] });
  }

  async function useOwnFiles(fileList) {
    if (!page.run) return;
    let roms;
    try {
      roms = await readChosenFiles(fileList);
    } catch (e) {
      reportProblem(e);  // the program goes on as it was
      return;
    }
    restart(roms);
  }

  function buildList() {
    const list = $('programs');
    for (const entry of page.boards) {
      const button = document.createElement('button');
      button.type = 'button';
      button.dataset.board = entry.board;
      const picture = document.createElement('img');
      picture.src = 'splash/' + entry.board + '.png';
      picture.alt = entry.name + ': its splash screen';
      const name = document.createElement('span');
      name.textContent = entry.name;
      button.append(picture, name);
      button.addEventListener('click', () => play(entry.board).catch(reportProblem));
      const item = document.createElement('li');
      item.append(button);
      list.append(item);
    }
  }

  // --- Input ---

  function windowPoint(event) {
    const frame = $('canvas').parentElement.getBoundingClientRect();
    const style = getComputedStyle($('screen'));
    return {
      x: Math.floor((event.clientX - frame.left - parseFloat(style.paddingLeft) -
                     parseFloat(style.borderLeftWidth)) / ZOOM),
      y: Math.floor((event.clientY - frame.top - parseFloat(style.paddingTop) -
                     parseFloat(style.borderTopWidth)) / ZOOM),
    };
  }

  function listenToCanvas() {
    const canvas = $('canvas');
    canvas.addEventListener('keydown', (event) => {
      const run = page.run;
      const key = event.keyCode;
      if (!run || key <= 0 || key > 255) return;
      if (SCROLLING_KEYS.has(key) || key === ESCAPE) event.preventDefault();
      run.heldKeys.add(key);
      run.send({ kind: INPUT.keyDown, key });
    });
    canvas.addEventListener('keyup', (event) => {
      const run = page.run;
      const key = event.keyCode;
      if (!run || key <= 0 || key > 255) return;
      if (SCROLLING_KEYS.has(key)) event.preventDefault();
      run.heldKeys.delete(key);
      run.send({ kind: INPUT.keyUp, key });
    });
    // A key held when the focus leaves would stay pressed in the machine.
    canvas.addEventListener('blur', () => page.run && page.run.releaseKeys());
    canvas.addEventListener('pointerdown', (event) => {
      if (!page.run || event.button !== 0) return;
      canvas.setPointerCapture(event.pointerId);
      page.run.send({ kind: INPUT.buttonDown, ...windowPoint(event) });
    });
    canvas.addEventListener('pointerup', (event) => {
      if (!page.run || event.button !== 0) return;
      page.run.send({ kind: INPUT.buttonUp, ...windowPoint(event) });
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!page.run) return;
      page.run.send({ kind: INPUT.mouseMove, key: event.buttons & 1, ...windowPoint(event) });
    });

    const screen = $('screen');
    screen.addEventListener('dragover', (event) => {
      event.preventDefault();
      screen.classList.add('dropping');
    });
    screen.addEventListener('dragleave', () => screen.classList.remove('dropping'));
    screen.addEventListener('drop', (event) => {
      event.preventDefault();
      screen.classList.remove('dropping');
      useOwnFiles([...event.dataTransfer.files]);
    });
    $('files').addEventListener('change', (event) => {
      // The list empties with the field, and the same files may be chosen again.
      useOwnFiles([...event.target.files]);
      event.target.value = '';
    });
    for (const choice of document.querySelectorAll('input[name=pacing]')) {
      choice.addEventListener('change', () => restart());
    }
    document.addEventListener('visibilitychange', () => page.run && page.run.wake());
  }

  // --- Start ---

  async function start() {
    page.boards = await (await fetch('boards.json')).json();
    buildList();
    listenToCanvas();
    const query = new URLSearchParams(location.search);
    const board = query.get('play');
    if (board) {
      const options = {};
      if (query.has('keys')) options.script = parseKeyScript(query.get('keys'));
      if (query.has('hold')) options.hold = Number(query.get('hold'));
      if (query.has('clock')) options.trueClock = query.get('clock') === 'true';
      await play(board, null, options);
    }
  }

  // What the tests read and drive.
  window.zoopPage = {
    status() {
      const run = page.run;
      return {
        view: document.body.dataset.view,
        board: run ? run.board : null,
        frames: run ? run.frames : 0,
        presents: run ? run.presents : 0,
        held: Boolean(run && run.holds(run.frames)),
        message: run ? run.note : null,
        note: $('note').hidden ? null : $('note').textContent,
        firstPresentMs: run && run.firstPresentAt !== null ? run.firstPresentAt - page.opened : null,
      };
    },
    holdAt(frames) {
      if (page.run) page.run.holdAt(frames);
    },
  };

  start().catch(reportProblem);
})();
