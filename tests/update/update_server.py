#!/usr/bin/env python3
"""A small HTTP/1.1 update server for tests, benchmarks and trying the update by hand.

Serves the files of --root under /guncelleme/NAME for HEAD and GET. Faults are chosen per file
name in a JSON file (--faults), read again on every request so a test can change them between
runs: {"name.dan": "404"} or {"name.dan": {"fault": "slow", "delay": 3}}.

  404       HEAD and GET answer 404
  500       HEAD is fine, GET answers 500
  short     GET announces the whole length, sends half and closes
  reset     GET sends half and resets the connection
  html      HEAD and GET serve an HTML page in place of the archive
  close     no Content-Length: the body ends when the connection closes
  chunked   no Content-Length: chunked transfer encoding
  redirect  HEAD and GET are redirected to /moved/NAME, which serves the file, or to the
            fault's "location"
  loop      HEAD and GET are redirected to their own address, again and again
  mismatch  HEAD announces one byte more than GET sends
  slow      GET sends headers and half the body, waits `delay` seconds, then the rest
  trickle   GET sends the body one byte every `interval` seconds (default 0.05)
  huge      HEAD announces 10^15 bytes
  endless   HEAD announces no length; GET sends zeros, chunked, until the client goes

The chosen port is printed alone on the first line of standard output; every request is
appended to --log as "METHOD PATH".
"""

import argparse
import http.server
import json
import os
import socket
import struct
import sys
import threading
import time
import urllib.parse

HTML_PAGE = b"<html><body><h1>Bakim calismasi</h1><p>Lutfen daha sonra deneyin.</p></body></html>"


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self, address, root, faults_path, log_path):
        super().__init__(address, Handler)
        self.root = root
        self.faults_path = faults_path
        self.log_path = log_path
        self.log_lock = threading.Lock()

    def handle_error(self, request, client_address):
        # A client that goes mid-answer (a stop, a refused body) is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def fault_for(self, name):
        if not self.faults_path or not os.path.exists(self.faults_path):
            return {}
        with open(self.faults_path, encoding="utf-8") as f:
            faults = json.load(f)
        fault = faults.get(name)
        if fault is None:
            return {}
        return {"fault": fault} if isinstance(fault, str) else fault

    def log(self, line):
        if not self.log_path:
            return
        with self.log_lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(line + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # Headers and body go out in separate writes; without this, Nagle's algorithm holds the
    # body back until the client's delayed acknowledgement of the headers.
    disable_nagle_algorithm = True
    server_version = "PelvanoTestServer"

    def log_message(self, format, *args):
        pass

    def do_HEAD(self):
        self.answer(send_body=False)

    def do_GET(self):
        self.answer(send_body=True)

    def answer(self, send_body):
        self.server.log(f"{self.command} {self.path}")
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        folder, _, name = path.lstrip("/").partition("/")
        if folder not in ("guncelleme", "moved") or not name or "/" in name:
            return self.plain_status(404)
        fault = self.server.fault_for(name)
        kind = fault.get("fault", "")
        if kind in ("redirect", "loop") and folder == "guncelleme":
            self.send_response(302)
            target = "/guncelleme/" if kind == "loop" else "/moved/"
            self.send_header("Location", fault.get("location", target + urllib.parse.quote(name)))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if kind == "404" or (kind == "500" and send_body):
            return self.plain_status(int(kind))
        if kind == "html":
            body = HTML_PAGE
        else:
            file_path = os.path.join(self.server.root, name)
            if not os.path.isfile(file_path):
                return self.plain_status(404)
            with open(file_path, "rb") as f:
                body = f.read()
        self.send_file(body, kind, fault, send_body)

    def plain_status(self, code):
        body = f"{code}\n".encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def send_file(self, body, kind, fault, send_body):
        self.send_response(200)
        self.send_header("Content-Type", "text/html" if kind == "html" else "application/zip")
        if kind == "close":
            self.send_header("Connection", "close")
            self.close_connection = True
        elif kind == "chunked":
            self.send_header("Transfer-Encoding", "chunked")
        elif kind == "mismatch" and not send_body:
            self.send_header("Content-Length", str(len(body) + 1))
        elif kind == "huge" and not send_body:
            self.send_header("Content-Length", str(10**15))
        elif kind == "endless":
            self.send_header("Transfer-Encoding", "chunked")
        else:
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if not send_body:
            return
        half = len(body) // 2
        if kind == "chunked":
            for start in range(0, len(body), 65536):
                piece = body[start:start + 65536]
                self.wfile.write(b"%x\r\n" % len(piece) + piece + b"\r\n")
            self.wfile.write(b"0\r\n\r\n")
        elif kind == "short":
            self.wfile.write(body[:half])
            self.wfile.flush()
            self.close_connection = True
        elif kind == "reset":
            self.wfile.write(body[:half])
            self.wfile.flush()
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.connection.close()
            self.close_connection = True
        elif kind == "endless":
            zeros = bytes(65536)
            try:
                while True:
                    self.wfile.write(b"%x\r\n" % len(zeros) + zeros + b"\r\n")
            except OSError:
                self.close_connection = True
        elif kind == "trickle":
            try:
                for byte in body:
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
                    time.sleep(float(fault.get("interval", 0.05)))
            except OSError:
                self.close_connection = True
        elif kind == "slow":
            self.wfile.write(body[:half])
            self.wfile.flush()
            time.sleep(float(fault.get("delay", 5)))
            self.wfile.write(body[half:])
        else:
            self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="folder whose files are served")
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    parser.add_argument("--faults", help="JSON file of faults per file name")
    parser.add_argument("--log", help="file every request is appended to")
    options = parser.parse_args()
    server = Server((options.host, options.port), os.path.abspath(options.root), options.faults,
                    options.log)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
