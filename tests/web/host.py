# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A static web host for the site on 127.0.0.1 that a test sets up as real hosts are found:
another deployment put in place, headers added to some files, a fault in place of a file,
and the host stopped for real, its port refusing connections."""

import http.server
import os
import re
import threading
import time
import urllib.parse

BLOCKED_PAGE = (b"<!DOCTYPE html><html><head><title>Blocked</title></head>"
                b"<body><h1>This address is blocked by your network's filter.</h1></body></html>")


# Faults: what the host sends for a file instead of it. Each answers through the request
# handler and says whether it answered; a fault that did not leaves the file to be sent.
def missing(handler):
    handler.send_error(404)
    return True


def server_error(handler):
    handler.send_error(500)
    return True


def cut_off(handler):
    """The headers promise the whole file; half of it comes, then the connection closes."""
    with open(handler.translate_path(handler.path), "rb") as file:
        data = file.read()
    handler.send_response(200)
    handler.send_header("Content-Type", handler.guess_type(handler.path))
    handler.send_header("Content-Length", str(len(data)))
    handler.end_headers()
    handler.wfile.write(data[:len(data) // 2])
    handler.close_connection = True
    return True


def filter_page(handler):
    """A web filter's page in the file's place, sent as a success and kept for an hour."""
    handler.send_response(200)
    handler.send_header("Content-Type", "text/html; charset=utf-8")
    handler.send_header("Content-Length", str(len(BLOCKED_PAGE)))
    handler.send_header("Cache-Control", "max-age=3600")
    handler.end_headers()
    handler.wfile.write(BLOCKED_PAGE)
    return True


def slow(seconds):
    def delay(handler):
        time.sleep(seconds)
        return False
    return delay


class _Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, request, address, server):
        super().__init__(request, address, server, directory=server.host.folder)

    def log_message(self, *args):
        pass

    def file(self):
        return urllib.parse.unquote(urllib.parse.urlsplit(self.path).path).lstrip("/")

    def do_GET(self):
        host = self.server.host
        file = self.file()
        with host.lock:
            host.requests.append(file)
            if self.headers.get("Service-Worker") == "script":
                host.worker_checks += 1
            faults = [fault for pattern, fault in host.faults if re.fullmatch(pattern, file)]
        for fault in faults:
            if fault(self):
                return
        super().do_GET()

    def end_headers(self):
        file = self.file()
        for pattern, headers in self.server.host.headers:
            if re.fullmatch(pattern, file):
                for name, value in headers.items():
                    self.send_header(name, value)
        super().end_headers()


class Host:
    """Serves `folder` on a free port of 127.0.0.1 from a thread. `faults` and `headers` are
    lists of (regular expression over the file's path in the site, fault or header dict);
    `requests` lists the paths asked for, `worker_checks` counts the browser's requests for
    a service worker's script."""

    def __init__(self, folder, faults=(), headers=()):
        self.folder = folder
        self.faults = list(faults)
        self.headers = list(headers)
        self.requests = []
        self.worker_checks = 0
        self.lock = threading.Lock()
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
        self.httpd.host = self
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def deploy(self, folder, faults=None):
        """Serves another folder from the next request on, with other faults if given."""
        with self.lock:
            self.folder = folder
            if faults is not None:
                self.faults = list(faults)

    def close(self):
        """Stops serving and closes the port: connections are refused from now on."""
        if self.httpd is None:
            return
        self.httpd.shutdown()
        self.httpd.server_close()
        self.httpd = None


def date_files(folder, seconds_ago):
    """Dates every file of the folder as an unpacked archive keeps its build's dates."""
    when = time.time() - seconds_ago
    for root, _, names in os.walk(folder):
        for name in names:
            os.utime(os.path.join(root, name), (when, when))
