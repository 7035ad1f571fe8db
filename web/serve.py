#!/usr/bin/env python3
"""Serves the browser build on localhost as a web server should: each file's brotli or gzip copy
(made by make web) when the browser takes it, with its Content-Encoding, and answers that let the
browser keep the files and check them again cheaply (ETag; 304 when unchanged).

    python3 web/serve.py DIR [PORT]      (PORT 8000 by default; 0 picks a free one)

It prints the address it serves on, then serves until stopped."""
import email.utils
import http.server
import os
import sys
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".json": "application/json",
         ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        url = urllib.parse.urlsplit(self.path).path
        path = self.translate_path(self.path)  # within the served folder, whatever the request says
        if os.path.isdir(path):
            if not url.endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        encoding, sent = None, path
        for name, ext in (("br", ".br"), ("gzip", ".gz")):
            if name in accepted and os.path.isfile(path + ext) and os.path.getmtime(path + ext) >= os.path.getmtime(path):
                encoding, sent = name, path + ext
                break
        stat = os.stat(sent)
        tag = '"%x-%x-%s"' % (int(stat.st_mtime * 1000), stat.st_size, encoding or "identity")
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        f = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("ETag", tag)
        # Kept, but checked again at each visit: a new build is seen at once.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("KORVANE_SERVE_QUIET") != "1":
            super().log_message(fmt, *args)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: serve.py DIR [PORT]")
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 8000
    handler = lambda *a, **k: Handler(*a, directory=folder, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print("Korvane on http://127.0.0.1:%d/ (Ctrl+C stops)" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
