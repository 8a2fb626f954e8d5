// The page around the game's module: it downloads what the first screen needs with a loading bar (and a
// Retry when a download fails), starts the game, then brings what can come later (the Chinese face, music)
// into the game's files in the background. It also keeps the stored data when the page is hidden or closed,
// turns the browser's back gesture into the game's back key, and installs the offline copy (sw.js).
(function () {
  'use strict';
  var site = window.hexfitSite;
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');
  var retry = document.getElementById('retry');

  var TEXTS = {
    en: { loading: 'Loading…', failed: 'The game could not be downloaded. Check your connection and try again.',
          retry: 'Retry' },
    ru: { loading: 'Загрузка…', failed: 'Не удалось загрузить игру. Проверьте подключение и попробуйте ещё раз.',
          retry: 'Повторить' },
    de: { loading: 'Wird geladen …',
          failed: 'Das Spiel konnte nicht geladen werden. Prüfe deine Verbindung und versuche es noch einmal.',
          retry: 'Erneut versuchen' },
    es: { loading: 'Cargando…', failed: 'No se ha podido descargar el juego. Comprueba la conexión y vuelve a intentarlo.',
          retry: 'Reintentar' },
    it: { loading: 'Caricamento…', failed: 'Non è stato possibile scaricare il gioco. Controlla la connessione e riprova.',
          retry: 'Riprova' },
    zh: { loading: '加载中…', failed: '游戏下载失败。请检查网络连接后重试。', retry: '重试' },
  };
  // The first of the browser's languages the page speaks (the game itself decides its own language later).
  var language = 'en';
  var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  for (var i = 0; i < wanted.length; ++i) {
    var code = String(wanted[i]).slice(0, 2).toLowerCase();
    if (TEXTS[code]) { language = code; break; }
  }
  var texts = TEXTS[language];
  document.documentElement.lang = language;
  message.textContent = texts.loading;
  retry.textContent = texts.retry;

  // The files the first screen needs, and the later ones this language needs at once (Chinese text).
  var first = [site.script, site.wasm, site.data];
  var later = [];
  site.later.forEach(function (file) {
    (file.language === language ? first : later).push(file);
  });
  var total = first.reduce(function (sum, file) { return sum + file.size; }, 0);
  var received = {};
  var bytes = {};

  function showProgress() {
    var done = 0;
    first.forEach(function (file) { done += Math.min(received[file.url] || 0, file.size); });
    var percent = total ? Math.floor((done * 100) / total) : 100;
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  }

  // One file's bytes, counted as they arrive (a compressed transfer counts its unpacked bytes).
  function download(file, onBytes) {
    received[file.url] = 0;
    return fetch(file.url).then(function (response) {
      if (!response.ok) throw new Error(file.url + ': HTTP ' + response.status);
      if (!response.body) return response.arrayBuffer().then(function (buffer) { return new Uint8Array(buffer); });
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) {
            var whole = new Uint8Array(size);
            var at = 0;
            parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return whole;
          }
          parts.push(part.value);
          size += part.value.length;
          received[file.url] = size;
          if (onBytes) onBytes();
          return next();
        });
      }
      return next();
    }).then(function (whole) {
      if (whole.length !== file.size) throw new Error(file.url + ': ' + whole.length + ' bytes of ' + file.size);
      return whole;
    });
  }

  function failed(error) {
    console.warn('Download failed: ' + error);
    message.textContent = texts.failed;
    retry.hidden = false;
    retry.focus();
  }

  // Fetches what is still missing; a Retry asks again only for those.
  function loadFirst() {
    retry.hidden = true;
    message.textContent = texts.loading;
    Promise.all(first.map(function (file) {
      if (bytes[file.url]) return null;
      return download(file, showProgress).then(function (whole) { bytes[file.url] = whole; });
    })).then(start, failed);
  }
  retry.addEventListener('click', loadFirst);

  // When the first frame came, counted from the page's navigation (the start-up benchmark reads it).
  function noteFirstFrame(text) {
    if (window.hexfitFirstFrameAt !== undefined || !/First frame presented/.test(text)) return;
    window.hexfitFirstFrameAt = performance.now();
    loading.hidden = true;
    canvas.focus();
    setTimeout(loadLater, 0);
    installOfflineCopy();
  }

  var leaving = false;
  // Leaves the page, as the back gesture at the home screen or the quit dialog's Quit do on a phone.
  function leave(steps) {
    leaving = true;
    history.go(-steps);
  }

  function start() {
    var table = {};
    table['hexfit.wasm'] = site.wasm.url;
    table['hexfit.data'] = site.data.url;
    var coming = {};
    later.forEach(function (file) { coming[file.path] = true; });
    window.Module = {
      canvas: canvas,
      hexfitComing: coming,
      wasmBinary: bytes[site.wasm.url].buffer,
      // The packed data was downloaded above, with its bytes counted.
      getPreloadedPackage: function () { return bytes[site.data.url].buffer; },
      locateFile: function (name) { return table[name] || name; },
      preRun: [function () {
        first.forEach(function (file) { if (file.path) Module.hexfitAddFile(file.path, bytes[file.url]); });
      }],
      print: function (text) { noteFirstFrame(text); console.log(text); },
      printErr: function (text) { noteFirstFrame(text); console.warn(text); },
      onRuntimeInitialized: function () { canvas.focus(); },
      hexfitEnded: function (code) {
        console.log('Hexfit ended with exit code ' + code);
        // The player quit: the page goes where it came from. Self-play by address ends where it is.
        if (!/[?&]autoplay\b/.test(location.search)) leave(2);
      },
    };
    var script = document.createElement('script');
    script.textContent = new TextDecoder().decode(bytes[site.script.url]);
    document.body.appendChild(script);
  }

  // What the first screen does without, after the start; a failed file is asked for again a little later.
  function loadLater() {
    var wait = 2000;
    function bring(file) {
      download(file).then(function (whole) {
        Module.hexfitAddFile(file.path, whole);
        if (Module._hexfit_file_arrived) Module.ccall('hexfit_file_arrived', null, ['string'], [file.path]);
        window.hexfitArrived = (window.hexfitArrived || 0) + 1;
        console.log('Arrived later: ' + file.path);
      }, function (error) {
        console.warn('Later download failed, asked again: ' + error);
        wait = Math.min(wait * 2, 60000);
        setTimeout(function () { bring(file); }, wait);
      });
    }
    later.forEach(bring);
  }

  // The service worker keeps this build's files for the next start, with or without a network.
  function installOfflineCopy() {
    if (!('serviceWorker' in navigator) || !site.worker) return;
    navigator.serviceWorker.register(site.worker).catch(function (error) {
      console.warn('No offline copy: ' + error);
    });
  }

  // The browser's back gesture (or button) is the game's back key: keep one entry of our own in the history
  // and put it back each time it is used, unless the game says the page is to be left (home, nothing open).
  history.pushState({ hexfit: true }, '');
  window.addEventListener('popstate', function () {
    if (leaving) return;
    if (!window.Module || !Module._hexfit_back || Module._hexfit_back() === 1) {
      leave(1);
      return;
    }
    history.pushState({ hexfit: true }, '');
  });

  // A hidden page may be closed without another word: the game saves, and the store gets what it wrote.
  function hidden(isHidden) {
    if (window.Module && Module._hexfit_page_hidden) Module._hexfit_page_hidden(isHidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { hidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { hidden(true); });

  // Keep the keyboard with the game after a tap.
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  // The keys the game plays with must not move the page's focus away from it or scroll the page (the
  // loading screen's own Retry button keeps its keys).
  var GAME_KEYS = ['Tab', ' ', 'Enter', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
  window.addEventListener('keydown', function (e) {
    if (GAME_KEYS.indexOf(e.key) >= 0 && !(e.target instanceof HTMLButtonElement)) e.preventDefault();
  });
  showProgress();
  loadFirst();
})();
