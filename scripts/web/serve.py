#!/usr/bin/python3
"""Serves the browser build (build-web/) on 127.0.0.1 and prints its address.
Usage: serve.py [FOLDER] [--port N]   (port 0, the default, takes a free one; 8000 is tried first)
A file with a ready-made FILE.gz beside it is sent compressed to browsers that take gzip."""
import argparse
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        packed = path + ".gz"
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        use_packed = accepts and os.path.isfile(packed) and os.path.getmtime(packed) >= os.path.getmtime(path)
        body = open(packed if use_packed else path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        if use_packed:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    def log_message(self, format, *args):
        if os.environ.get("GRIDSLIDE_SERVE_LOG"):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    parser.add_argument("folder", nargs="?", default="build-web")
    parser.add_argument("--port", type=int, default=None)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"serve: no page in {args.folder}/ (build it with: scripts/setup web)")
    handler = functools.partial(Handler, directory=args.folder)
    ports = [args.port] if args.port is not None else [8000, 0]
    for port in ports:
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            break
        except OSError as error:
            if port == ports[-1]:
                sys.exit(f"serve: cannot listen on 127.0.0.1:{port}: {error}")
    print(f"Serving {args.folder}/ at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
