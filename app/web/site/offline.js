// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after one visit: the service worker keeps the site's files. What the page fetched
// before the worker was in control went past it, so the worker is told of every file the
// page fetches and keeps those it has not got yet.
"use strict";
if ("serviceWorker" in navigator) {
  addEventListener("load", function () {
    navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" })
      .catch(function (fault) { console.warn("offline use unavailable: " + fault); });
    navigator.serviceWorker.ready.then(function (registration) {
      new PerformanceObserver(function (list) {
        var worker = registration.active;
        if (!worker) return;
        worker.postMessage({ keep: list.getEntries().map(function (entry) { return entry.name; }) });
      }).observe({ type: "resource", buffered: true });
    });
  });
}
