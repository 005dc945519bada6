#!/usr/bin/env python3
"""Serves the browser build, and optionally the game's online documents, from one origin.

    serve.py --root build-web [PORT] [--docs DIR] [--host ADDR]

The documents are the ones pellark-doctool makes (settings.txt, mediation.txt); they are answered at
/<platform>/pellark/<version>/<file>, and /scripts/Timestamp.php answers the present time, as the
doctool's own server does.
"""
import argparse
import email.utils
import http.server
import os
import re
import subprocess
import socketserver
import sys
import time

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
# What goes compressed to a browser that takes gzip: scripts/web writes FILE.gz beside each of these.
# Not the assets: they are PNG, WAV and fonts, a sixth smaller compressed, and unpacking them costs a
# phone more than the sixth saves.
COMPRESSED = {".wasm", ".js"}
DOCUMENT = re.compile(r"^/[a-z]+/pellark/[A-Za-z0-9.]+/([A-Za-z0-9_-][A-Za-z0-9_.-]*)$")
TIMESTAMP = "/scripts/Timestamp.php"


def timestamp():
    ms = int(time.time() * 1000)
    return "%d.%03d" % (ms // 1000, ms % 1000)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    docs = None

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        # The service worker decides what is kept; the browser's own cache must not hold an old sw.js
        # or module, and the documents are always asked of the network.
        self.send_header("Cache-Control", "no-cache")
        if path.endswith("sw.js"):
            self.send_header("Service-Worker-Allowed", "/")
        super().end_headers()

    def do_GET(self):
        path = self.path.split("?", 1)[0]
        if self.docs is not None and path == TIMESTAMP:
            return self.send_text(timestamp().encode())
        match = DOCUMENT.match(path)
        if self.docs is not None and match:
            file = os.path.join(self.docs, match.group(1))
            if not os.path.isfile(file):
                return self.send_error(404)
            with open(file, "rb") as f:
                return self.send_text(f.read())
        return super().do_GET()

    def takes_gzip(self):
        for part in self.headers.get("Accept-Encoding", "").split(","):
            coding, _, params = part.strip().partition(";")
            if coding.strip().lower() in ("gzip", "*"):
                return not re.match(r"\s*q\s*=\s*0(\.0*)?\s*$", params)
        return False

    def send_head(self):
        # A phone on the network downloads the game's module compressed, two thirds smaller.
        path = self.translate_path(self.path.split("?", 1)[0])
        packed = path + ".gz"
        if (os.path.splitext(path)[1] not in COMPRESSED or not self.takes_gzip() or not os.path.isfile(path)
                or not os.path.isfile(packed) or os.path.getmtime(packed) < os.path.getmtime(path)):
            return super().send_head()
        modified = int(os.path.getmtime(path))
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if modified <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        f = open(packed, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return f

    def send_text(self, body):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, fmt, *args):
        sys.stderr.write("serve: %s %s\n" % (self.address_string(), fmt % args))


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def lan_addresses():
    """The addresses other machines on the network reach this one at."""
    try:
        out = subprocess.run(["hostname", "-I"], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return []
    return [a for a in out.split() if ":" not in a and not a.startswith("127.")]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("port", nargs="?", type=int, default=8080)
    ap.add_argument("--root", required=True, help="the folder to serve (build-web/)")
    ap.add_argument("--docs", help="a folder of documents made by pellark-doctool")
    ap.add_argument("--host", default="0.0.0.0", help="the address to listen on (default: all)")
    args = ap.parse_args()
    if args.docs is not None and not os.path.isdir(args.docs):
        ap.error("--docs %s is not a folder" % args.docs)
    Handler.docs = os.path.abspath(args.docs) if args.docs else None
    handler = lambda *a, **k: Handler(*a, directory=os.path.abspath(args.root), **k)
    try:
        server = Server((args.host, args.port), handler)
    except OSError as e:
        sys.exit("serve: cannot listen on %s:%d: %s" % (args.host, args.port, e.strerror))
    port = server.server_address[1]
    print("serve: %s on port %d" % (args.root, port))
    print("serve: on this machine: http://localhost:%d/" % port)
    for lan in lan_addresses() if args.host == "0.0.0.0" else []:
        print("serve: on a phone on the same network: http://%s:%d/" % (lan, port))
    if Handler.docs:
        print("serve: settings, mediation and time stamp from %s" % Handler.docs)
    print("serve: Ctrl+C stops it", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
