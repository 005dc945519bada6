// The page's side of the game, run inside the module before the game starts (--pre-js): the command
// line from the address, the data folder in the browser's storage, one game per device, the canvas
// at the device's pixels, the safe area, tilt, the back gesture and sound that may start.
(function () {
  'use strict';
  var DATA_DIR = '/data';
  var MAX_PIXEL_RATIO = 2;
  var page = {
    lockHeld: false,
    syncing: false,
    syncAgain: false,
    syncWaiters: [],
    safe: [0, 0, 0, 0],   // top, right, bottom, left in CSS pixels
    tilt: null,           // [x, y, z] in g once the device reports its orientation
    tiltWanted: false,
    backPresses: 0,
    output: []
  };
  Module.pellarkPage = page;

  // ?platform=android, ?table, ?headless&autoplay=N&seed=S: the developer flags of the desktop.
  function commandLine() {
    var q = new URLSearchParams(location.search);
    var args = q.has('headless') ? [] : ['--data-dir', DATA_DIR];
    if (/^https?:$/.test(location.protocol)) args.push('--server', location.origin);
    var platform = q.get('platform');
    if (platform && /^[a-z]+$/.test(platform)) args.push('--platform', platform);
    if (q.has('table')) args.push('--table');
    if (q.has('headless')) args.push('--headless');
    var number = function (name) {
      var v = q.get(name);
      if (v && /^[0-9]{1,9}$/.test(v)) args.push('--' + name, v);
    };
    number('autoplay');
    number('seed');
    number('frames');
    return args;
  }
  Module.arguments = commandLine();
  page.headless = Module.arguments.indexOf('--headless') >= 0;

  function dispatch(name, detail) {
    window.dispatchEvent(new CustomEvent(name, { detail: detail }));
  }
  page.dispatch = dispatch;

  // What the game prints (the autoplay's lines and summary) is kept for the headless run's report.
  var print = Module.print || function (text) { console.log(text); };
  Module.print = function (text) {
    page.output.push(text);
    if (page.output.length > 10000) page.output.shift();
    print(text);
  };

  // The save lives in IndexedDB, copied into the data folder before the game starts and copied back
  // after each save (the platform's flush). Syncs never overlap: one asked for while one runs
  // follows it.
  page.sync = function (done) {
    if (done) page.syncWaiters.push(done);
    if (page.syncing) {
      page.syncAgain = true;
      return;
    }
    page.syncing = true;
    var waiters = page.syncWaiters;
    page.syncWaiters = [];
    FS.syncfs(false, function (err) {
      page.syncing = false;
      if (err) console.error('pellark: the data folder could not be kept in the browser\'s storage: ' + err);
      waiters.forEach(function (w) { w(!err); });
      if (page.syncAgain) {
        page.syncAgain = false;
        page.sync();
      }
    });
  };

  // One game per device, as one game per data folder on a desktop: the first tab holds the lock for
  // its life; the game asks for it before it opens anything in the folder.
  function claimLock(then) {
    if (!navigator.locks || !navigator.locks.request) {
      console.warn('pellark: this browser has no Web Locks; a second tab of the game is not kept out');
      page.lockHeld = true;
      then();
      return;
    }
    navigator.locks.request('pellark-data', { ifAvailable: true }, function (lock) {
      page.lockHeld = !!lock;
      then();
      if (!lock) return undefined;
      return new Promise(function () {});  // held until the page goes
    }).catch(function (e) {
      console.error('pellark: the Web Lock failed: ' + e);
      then();
    });
  }

  // The lock and the saved game are asked for at once, while the game's code and assets still come
  // in: on a return visit reading IndexedDB takes about as long as compiling the code from the cache.
  // The game starts only once both are there. A microtask: the module's FS is defined further down.
  var data = { ready: false, waited: false };
  function dataReady() {
    data.ready = true;
    if (data.waited) removeRunDependency('pellark-data');
  }
  if (!page.headless) {
    Promise.resolve().then(function () {
      claimLock(function () {
        FS.mkdir(DATA_DIR);
        if (!page.lockHeld) {
          // The game finds the folder taken and says so; nothing of the other tab's is read.
          dataReady();
          return;
        }
        FS.mount(IDBFS, {}, DATA_DIR);
        FS.syncfs(true, function (err) {
          if (err) console.error('pellark: the saved game could not be read from the browser\'s storage: ' + err);
          dataReady();
        });
      });
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (page.headless) {
      // A simulation plays on a scratch folder in memory and keeps nothing of the player's.
      page.lockHeld = true;
      return;
    }
    if (data.ready) return;
    data.waited = true;
    addRunDependency('pellark-data');
  });

  // The game has ended (its quit dialog's OK): a page cannot close its own tab, so it says so. What
  // the game saved on its way out is kept first.
  page.ended = function () {
    page.sync();
    // The last picture stays, dimmed, so that nothing on it looks as if it still took a tap.
    var stage = document.getElementById('stage');
    if (stage) stage.classList.add('ended');
    var el = document.getElementById('pellark-message');
    if (el) {
      el.textContent = 'Pellark has ended. You can close this tab, or reload it to play again.';
      el.hidden = false;
    }
  };

  // A headless run (the benchmark's) plays inside main and reports how it ended and what it printed.
  // The runtime stays up after main, so no exit handler runs: postRun does, with main's status.
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    if (page.headless) dispatch('pellark-done', { exitCode: EXITSTATUS || 0, summary: page.output.join('\n') });
  });

  // The last word on the way out: a tab closed or sent to the background keeps what was written.
  function keep() { if (page.lockHeld && !page.headless) page.sync(); }
  document.addEventListener('visibilitychange', function () { if (document.hidden) keep(); });
  window.addEventListener('pagehide', keep);

  // The canvas draws at the device's pixels, at most twice its CSS size in each direction.
  page.pixelRatio = function () { return Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO); };

  // The safe area: env(safe-area-inset-*) measured on a probe, as the browser resolves it.
  function measureSafeArea() {
    var probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
      'padding-top:env(safe-area-inset-top,0px);padding-right:env(safe-area-inset-right,0px);' +
      'padding-bottom:env(safe-area-inset-bottom,0px);padding-left:env(safe-area-inset-left,0px)';
    document.body.appendChild(probe);
    var s = getComputedStyle(probe);
    page.safe = [parseFloat(s.paddingTop) || 0, parseFloat(s.paddingRight) || 0,
                 parseFloat(s.paddingBottom) || 0, parseFloat(s.paddingLeft) || 0];
    document.body.removeChild(probe);
  }
  // The part of the canvas inside the safe area, in canvas pixels from its top left: x, y, w, h.
  page.safeRect = function (w, h) {
    var c = Module.canvas;
    var r = c.getBoundingClientRect();
    if (!r.width || !r.height) return [0, 0, w, h];
    var sx = w / r.width, sy = h / r.height;
    var left = Math.max(0, page.safe[3] - r.left), top = Math.max(0, page.safe[0] - r.top);
    var right = Math.max(0, r.right - (window.innerWidth - page.safe[1]));
    var bottom = Math.max(0, r.bottom - (window.innerHeight - page.safe[2]));
    return [left * sx, top * sy, Math.max(1, (r.width - left - right) * sx), Math.max(1, (r.height - top - bottom) * sy)];
  };
  window.addEventListener('resize', measureSafeArea);
  window.addEventListener('orientationchange', measureSafeArea);
  if (document.body) measureSafeArea();
  else document.addEventListener('DOMContentLoaded', measureSafeArea);

  // Tilt: the device's orientation as the gravity an accelerometer would read (x across the screen,
  // y along it, z out of it; lying flat reads 0, 0, -1). Listened to only once tilt is on, with the
  // browser's permission where it wants one (iOS), which may only be asked for inside a tap.
  function onOrientation(e) {
    if (e.beta === null || e.gamma === null) return;
    var rad = Math.PI / 180;
    var beta = e.beta * rad, gamma = e.gamma * rad;
    var x = Math.sin(gamma) * Math.cos(beta), y = -Math.sin(beta), z = -Math.cos(beta) * Math.cos(gamma);
    // Turned to landscape, the screen's axes turn with it.
    var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    if (angle === 90) { var t = x; x = -y; y = t; }
    else if (angle === -90 || angle === 270) { var u = x; x = y; y = -u; }
    else if (angle === 180) { x = -x; y = -y; }
    page.tilt = [x, y, z];
  }
  var listening = false, askedPermission = false, askedInSwitch = false;
  function listen() {
    if (listening) return;
    listening = true;
    window.addEventListener('deviceorientation', onOrientation);
  }
  function needsPermission() {
    return typeof DeviceOrientationEvent !== 'undefined' && typeof DeviceOrientationEvent.requestPermission === 'function';
  }
  function askPermission() {
    askedPermission = true;
    DeviceOrientationEvent.requestPermission().then(function (answer) {
      if (answer === 'granted') listen();
      else console.warn('pellark: tilt was not allowed; the table stays level');
    }).catch(function (e) { console.warn('pellark: tilt cannot be asked for: ' + e); });
  }
  page.wantTilt = function (on) {
    var switchedOn = !!on && !page.tiltWanted;
    page.tiltWanted = !!on;
    if (!on || listening || typeof DeviceOrientationEvent === 'undefined') return;
    if (!needsPermission()) {
      listen();
      return;
    }
    // Switched on by the tap that asked already; otherwise (on from the start) asked on the next touch.
    if (switchedOn) askedPermission = askedInSwitch;
    askedInSwitch = false;
  };
  // The game calls this inside the tap on its tilt switch that is turning tilt on, a frame before
  // wantTilt hears of it: the one moment the browser lets the page ask.
  page.tiltSwitchedOn = function () {
    if (listening || !needsPermission()) return;
    askedInSwitch = true;
    askPermission();
  };
  function askForTilt() {
    if (page.tiltWanted && !listening && !askedPermission && needsPermission()) askPermission();
  }

  // Sound may only start from a touch or a click: the first one resumes OpenAL's audio context.
  function resumeAudio() {
    var ctxs = [];
    if (typeof AL !== 'undefined' && AL.contexts) {
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) ctxs.push(AL.contexts[id].audioCtx);
    }
    ctxs.forEach(function (c) { if (c.state === 'suspended') c.resume(); });
  }
  function onGesture(e) {
    resumeAudio();
    // Escape is no user gesture to a browser: a permission asked from it would be refused.
    if (e.type !== 'keydown' || e.key !== 'Escape') askForTilt();
  }
  ['touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, onGesture, { capture: true, passive: true });
  });

  // The back key is Escape or the browser's back gesture: a page of history of our own is taken by
  // the gesture and put back, and the game hears a back press.
  function armBack() { history.pushState({ pellark: true }, ''); }
  window.addEventListener('popstate', function () {
    page.backPresses++;
    armBack();
  });
  if (!page.headless) armBack();
})();
