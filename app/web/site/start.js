// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs before tavrin.js: a file of the site rather than a script in the page, so that a
// Content-Security-Policy of script-src 'self' runs it.

// The faces are decoded while the program loads, not once its first window asks for them.
if (document.fonts) {
  document.fonts.load('16px "Tavrin UI"');
  document.fonts.load('bold 16px "Tavrin UI"');
}
// The program's code is compiled as it arrives, while its script still loads; a server
// that sends it under another type gets it compiled from its bytes.
if (window.WebAssembly) {
  var compileFromBytes = function () {
    return fetch("tavrin.wasm").then(function (r) { return r.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.compile(bytes); });
  };
  var tavrinCode = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetch("tavrin.wasm")).catch(compileFromBytes)
      : compileFromBytes();
  var Module = {
    instantiateWasm: function (imports, done) {
      tavrinCode.then(function (code) { return WebAssembly.instantiate(code, imports); })
          .then(function (instance) { done(instance, null); },
                function (fault) { console.error("tavrin.wasm: " + fault); });
      return {};
    }
  };
}
// Offline after one visit: the service worker keeps the site.
if ("serviceWorker" in navigator) {
  addEventListener("load", function () { navigator.serviceWorker.register("service-worker.js"); });
}
