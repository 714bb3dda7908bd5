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
//
// The picture takes the largest whole zoom that fits the window (4 at most where a
// mouse plays; on a touch screen as large as fits beside the on-screen controls). It
// never moves in the page: a drag of the program's window does nothing here.
'use strict';

(function () {
  const DESKTOP_ZOOM = 4;  // the largest zoom where a mouse and keyboard play
  const TOUCH_ZOOM = 8;    // ... and on a touch screen
  const INPUT = { keyDown: 1, keyUp: 2, buttonDown: 3, buttonUp: 4, mouseMove: 5, close: 6 };
  const KEY_NAMES = { LEFT: 37, UP: 38, RIGHT: 39, DOWN: 40, CTRL: 17, ESCAPE: 27 };
  // Keys whose default would scroll the page while the canvas has the focus.
  const SCROLLING_KEYS = new Set([32, 33, 34, 35, 36, 37, 38, 39, 40]);
  const ESCAPE = 27;
  const PAUSE_KEY = 80;  // 'P'
  // The on-screen controls: the arrows in a pad, the other keys as buttons.
  const ARROWS = [
    { key: 38, label: 'Up', glyph: '\u25B2', area: 'up' },
    { key: 37, label: 'Left', glyph: '\u25C0', area: 'left' },
    { key: 39, label: 'Right', glyph: '\u25B6', area: 'right' },
    { key: 40, label: 'Down', glyph: '\u25BC', area: 'down' },
  ];
  const KEY_LABELS = { 17: 'Ctrl' };
  const NEVER_A_BUTTON = new Set([51]);  // '3': the window procedure passes it never ('1' presses it)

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
      this.found = options.found || null;  // what the reading of the chosen files said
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
      fitPicture();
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
    // A page is not a desktop: the picture stays in its frame.
    moveWindow() {}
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
    message(caption, text, missingFiles, problems) {
      this.note = {
        caption, text,
        files: missingFiles.split('\n').filter(Boolean),
        problems: problems.split('\n').filter(Boolean),
      };
      showNote(noteOfMissingFiles(this));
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
    return Promise.all(entry.roms.map(async ({ name }) =>
      ({ name, bytes: await fetchBytes('roms/' + entry.board + '/' + name) })));
  }

  function boardEntry(board) {
    const entry = page.boards.find((b) => b.board === board);
    if (!entry) throw new Error('no program ' + board);
    return entry;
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

  const sizeText = (bytes) => bytes + ' bytes';

  function listItems(list, texts) {
    list.replaceChildren(...texts.map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
  }

  // note: {caption, text, needs: [line], unused: [line]}, or null.
  function showNote(note) {
    $('note').hidden = !note;
    if (!note) return;
    $('note-caption').textContent = note.caption;
    $('note-text').textContent = note.text;
    const needs = note.needs || [], unused = note.unused || [];
    $('note-needs-caption').textContent = needs.length ? note.needsCaption : '';
    listItems($('note-needs'), needs);
    $('note-unused-caption').textContent = unused.length ? 'Not used of the files you chose:' : '';
    listItems($('note-unused'), unused);
  }



  function unusedLines(found) {
    return found ? found.notUsed.map((n) => n.name + ': ' + n.why) : [];
  }

  // The program's missing-ROM message as the page shows it: its own text, less the
  // paragraph sending the reader to a README.TXT a visitor does not have, then every
  // file it needs with its size and what became of it, and the chosen files not used.
  function noteOfMissingFiles(run) {
    const entry = boardEntry(run.board);
    const paragraphs = run.note.text.split('\n\n').filter((p) => !/README\.TXT/.test(p));
    const missing = new Set(run.note.files);
    const from = new Map(((run.found && run.found.roms) || []).map((r) => [r.name, r]));
    const needs = entry.roms.map((rom) => {
      const got = from.get(rom.name);
      let state;
      if (!missing.has(rom.name)) state = got ? 'found: ' + got.from : 'found';
      else if (got && got.bytes.length < rom.size) state = 'too short: ' + got.from + ' holds ' + sizeText(got.bytes.length);
      else state = 'missing';
      return rom.name + ' (' + sizeText(rom.size) + '): ' + state;
    });
    return {
      caption: run.note.caption,
      text: paragraphs.join('\n\n'),
      needsCaption: entry.name + ' needs these ROM files, by these names (in any case) or in a zip archive:',
      needs,
      unused: unusedLines(run.found),
    };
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
    const entry = boardEntry(board);
    if (page.run) page.run.abandon();
    page.run = null;
    document.body.dataset.view = 'player';
    $('list').hidden = true;
    $('player').hidden = false;
    $('title').textContent = entry.name;
    showNote(null);
    showAbout(entry);
    const [{ factory, compiled }, roms] = await Promise.all([
      programModule(board), ownRoms ? Promise.resolve(ownRoms) : demoRoms(entry)]);
    const trueClock = options.trueClock !== undefined ? options.trueClock : pacingIsTrueClock();
    const run = new ProgramRun(board, roms, { ...options, trueClock });
    run.own = Boolean(ownRoms);
    page.run = run;
    showStatus();
    if (run.found && run.found.notUsed.length > 0) {
      showNote({ caption: 'Your ROM files', text: '', unused: unusedLines(run.found) });
    }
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

  function restart(ownRoms, found) {
    const run = page.run;
    if (!run) return;
    const options = found ? { found } : { found: run.own ? run.found : null };
    play(run.board, ownRoms || (run.own ? run.roms : null), options).catch(reportProblem);
  }

  function reportProblem(error) {
    showNote({ caption: 'Error', text: error.message });
  }

  // The chosen or dropped files: the ROM set they hold restarts the program with it;
  // when none of them can be used, the program goes on and the note says why.
  async function useOwnFiles(fileList) {
    const run = page.run;
    if (!run || fileList.length === 0) return;
    const entry = boardEntry(run.board);
    let found;
    try {
      found = await window.zoopRomFiles.read(fileList, entry.roms);
    } catch (e) {
      reportProblem(e);
      return;
    }
    if (page.run !== run) return;
    if (found.roms.length === 0) {
      showNote({
        caption: 'None of these files was used',
        text: entry.name + ' goes on as it was.',
        needsCaption: entry.name + ' needs these ROM files, by these names (in any case) or in a zip archive:',
        needs: entry.roms.map((rom) => rom.name + ' (' + sizeText(rom.size) + ')'),
        unused: unusedLines(found),
      });
      return;
    }
    restart(found.roms.map(({ name, bytes }) => ({ name, bytes })), found);
  }

  // What the program takes, under the picture: its keys and its ROM files.
  function showAbout(entry) {
    const keys = entry.keys.replace(/^[a-z]/, (c) => c.toUpperCase());
    $('keys').textContent = 'Keys: ' + keys + '. P pauses; Escape ends the program and returns ' +
      'to the list. The keys play while the picture has the focus (click it).';
    $('rom-files').textContent = 'Its ROM files: ' +
      entry.roms.map((rom) => rom.name + ' (' + sizeText(rom.size) + ')').join(', ') +
      '. Until you give them, it plays its own small game.';
    makeControls(entry);
  }

  // --- The picture's size and the on-screen controls ---

  function touchScreen() {
    return navigator.maxTouchPoints > 0 || window.matchMedia('(pointer: coarse)').matches;
  }

  // The largest whole zoom at which the picture fits the window beside what else the
  // play area shows (the bar, and on a touch screen the controls), at least 1.
  function fitPicture() {
    const run = page.run;
    if (!run || !run.width) return;
    const touch = touchScreen();
    document.body.classList.toggle('touch', touch);
    const portrait = window.innerHeight >= window.innerWidth;
    document.body.classList.toggle('portrait', portrait);
    const screen = $('screen');
    const style = getComputedStyle(screen);
    const frame = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight) +
                  parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth);
    const bar = $('bar').getBoundingClientRect().height;
    const pads = $('controls').hidden ? [] : [$('pad'), $('buttons')].map((pad) => pad.getBoundingClientRect());
    const controls = {
      width: pads.reduce((sum, pad) => sum + pad.width, 0) + (pads.length ? 16 : 0),
      height: Math.max(0, ...pads.map((pad) => pad.height)) + (pads.length ? 8 : 0),
    };
    const bodyStyle = getComputedStyle(document.body);
    const sides = parseFloat(bodyStyle.paddingLeft) + parseFloat(bodyStyle.paddingRight);
    let width = document.documentElement.clientWidth - sides - frame;
    let height = window.innerHeight - bar - frame - (touch ? 8 : 24);
    if (touch && portrait) height -= controls.height;
    if (touch && !portrait) width -= controls.width;
    const fits = Math.floor(Math.min(width / run.width, height / run.height));
    const zoom = Math.max(1, Math.min(touch ? TOUCH_ZOOM : DESKTOP_ZOOM, fits));
    run.zoom = zoom;
    run.canvas.style.width = run.width * zoom + 'px';
    run.canvas.style.height = run.height * zoom + 'px';
  }

  function pressKey(key) {
    const run = page.run;
    if (!run) return;
    run.heldKeys.add(key);
    run.send({ kind: INPUT.keyDown, key });
  }

  function releaseKey(key) {
    const run = page.run;
    if (!run) return;
    run.heldKeys.delete(key);
    run.send({ kind: INPUT.keyUp, key });
  }

  // A button of the controls: pressed while a finger (or the mouse) is on it, each
  // finger on its own, so that one can move while another fires.
  function controlButton(key, label, glyph, area) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control';
    button.dataset.key = String(key);
    if (area) button.style.gridArea = area;
    button.setAttribute('aria-label', label);
    button.textContent = glyph || label;
    const pointers = new Set();
    const up = (event) => {
      if (!pointers.delete(event.pointerId)) return;
      if (pointers.size === 0) {
        button.classList.remove('down');
        releaseKey(key);
      }
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      pointers.add(event.pointerId);
      if (pointers.size === 1) {
        button.classList.add('down');
        pressKey(key);
      }
    });
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
    button.addEventListener('lostpointercapture', up);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
    return button;
  }

  function makeControls(entry) {
    const bound = new Set(entry.bound);
    $('pad').replaceChildren(...ARROWS.filter((a) => bound.has(a.key))
      .map((a) => controlButton(a.key, a.label, a.glyph, a.area)));
    const others = entry.bound.filter((key) => !ARROWS.some((a) => a.key === key) && !NEVER_A_BUTTON.has(key));
    $('buttons').replaceChildren(
      ...others.map((key) => controlButton(key, KEY_LABELS[key] || String.fromCharCode(key))),
      controlButton(PAUSE_KEY, 'P', 'P'));
    $('controls').hidden = !touchScreen();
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
    const zoom = (page.run && page.run.zoom) || 1;
    const frame = $('canvas').parentElement.getBoundingClientRect();
    const style = getComputedStyle($('screen'));
    return {
      x: Math.floor((event.clientX - frame.left - parseFloat(style.paddingLeft) -
                     parseFloat(style.borderLeftWidth)) / zoom),
      y: Math.floor((event.clientY - frame.top - parseFloat(style.paddingTop) -
                     parseFloat(style.borderTopWidth)) / zoom),
    };
  }

  function listenToCanvas() {
    const canvas = $('canvas');
    canvas.addEventListener('keydown', (event) => {
      const run = page.run;
      const key = event.keyCode;
      if (!run || key <= 0 || key > 255) return;
      if (SCROLLING_KEYS.has(key) || key === ESCAPE) event.preventDefault();
      pressKey(key);
    });
    canvas.addEventListener('keyup', (event) => {
      const run = page.run;
      const key = event.keyCode;
      if (!run || key <= 0 || key > 255) return;
      if (SCROLLING_KEYS.has(key)) event.preventDefault();
      releaseKey(key);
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
    window.addEventListener('resize', fitPicture);
    $('back').addEventListener('click', showList);
  }

  // --- Start ---

  async function loadBoards() {
    if (location.protocol === 'file:') {
      throw new Error('It was opened from a file (' + location.href + '), and browsers do not let a ' +
                      'page opened so load its programs.');
    }
    let response;
    try {
      response = await fetch('boards.json');
    } catch (e) {
      throw new Error('The list of programs (boards.json) could not be loaded: ' + e.message);
    }
    if (!response.ok) {
      throw new Error('The list of programs (boards.json) could not be loaded: the server answered ' +
                      response.status + ' ' + response.statusText + '.');
    }
    try {
      return await response.json();
    } catch (e) {
      throw new Error('The list of programs (boards.json) is damaged: ' + e.message);
    }
  }

  function showPageProblem(error) {
    $('page-problem-text').textContent = error.message;
    $('page-problem').hidden = false;
    document.querySelector('main').hidden = true;
  }

  async function start() {
    document.body.classList.toggle('touch', touchScreen());
    try {
      page.boards = await loadBoards();
    } catch (e) {
      showPageProblem(e);
      return;
    }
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
        zoom: run ? run.zoom : null,
        own: Boolean(run && run.own),
        pageProblem: $('page-problem').hidden ? null : $('page-problem').textContent,
      };
    },
    holdAt(frames) {
      if (page.run) page.run.holdAt(frames);
    },
  };

  start().catch(reportProblem);
})();
