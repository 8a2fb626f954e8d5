// The page around the game's module: canvas, console, loading status and the browser's back gesture.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');

  // When the first frame came, counted from the page's navigation (the start-up benchmark reads it).
  function noteFirstFrame(text) {
    if (window.hexfitFirstFrameAt === undefined && /First frame presented/.test(text))
      window.hexfitFirstFrameAt = performance.now();
  }

  window.Module = {
    canvas: canvas,
    print: function (text) { noteFirstFrame(text); console.log(text); },
    printErr: function (text) { noteFirstFrame(text); console.warn(text); },
    setStatus: function (text) { status.textContent = text; status.hidden = !text; },
    onRuntimeInitialized: function () { status.hidden = true; canvas.focus(); },
    hexfitEnded: function (code) { console.log('Hexfit ended with exit code ' + code); },
  };

  // The browser's back gesture (or button) is the game's back key: keep one entry of our own in the history
  // and put it back each time it is used.
  history.pushState({ hexfit: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ hexfit: true }, '');
    if (Module._hexfit_back) Module._hexfit_back();
  });

  // Keep the keyboard with the game after a tap.
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });
})();
