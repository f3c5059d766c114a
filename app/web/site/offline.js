// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after one visit: the service worker keeps the site's files. What the page fetched
// before the worker was in control went past it, so the worker is told of every file the
// page fetches and keeps those it has not got yet.
"use strict";
if ("serviceWorker" in navigator) {
  addEventListener("load", function () {
    navigator.serviceWorker.register("service-worker.js", { updateViaCache: "none" })
      .then(function (registration) {
        registration.addEventListener("updatefound", function () {
          whenInstalled(registration);
        });
        whenInstalled(registration);
        // A reload that passed the worker by (Ctrl+Shift+R) showed the host's version, which
        // the worker, never asked, would not: the page asks for the check the worker makes
        // on each visit it answers, so that the next reload shows what this one did.
        if (registration.active && !navigator.serviceWorker.controller) {
          checkForNewVersion(registration);
        }
      }, function (fault) {
        console.warn("offline use unavailable: " + fault);
      });
    navigator.serviceWorker.ready.then(function (registration) {
      new PerformanceObserver(function (list) {
        // Not to a worker on its way out: its files are about to go, and a request reaching it
        // as a new one takes over leaves the new one waiting.
        var worker = registration.active;
        if (!worker || registration.installing || registration.waiting) return;
        worker.postMessage({ keep: list.getEntries().map(function (entry) { return entry.name; }) });
      }).observe({ type: "resource", buffered: true });
    });
  });
}

// The browser asks the host whether the worker's script changed since the date of its copy,
// which a new deployment dated earlier answers no: the copy is fetched afresh first.
function checkForNewVersion(registration) {
  fetch("service-worker.js", { cache: "reload" })
    .then(function () { return registration.update(); })
    .catch(function () {});
}

// A new worker takes over as soon as it is installed, but Chromium leaves it waiting when a
// request of the page reaches the worker before it at that moment. Asked once more when the
// page has gone quiet, it takes over (Chromium heeds only the first of such requests until
// the worker is active).
function whenInstalled(registration) {
  var worker = registration.installing;
  if (!worker) {
    askToTakeOver(registration);
    return;
  }
  worker.addEventListener("statechange", function () {
    if (worker.state === "installed") askToTakeOver(registration);
  });
}

function askToTakeOver(registration) {
  setTimeout(function () {
    if (registration.waiting) registration.waiting.postMessage({ activate: true });
  }, 3000);
}
