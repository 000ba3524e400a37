"""Serves the pages of the network tests on two loopback ports, the second with a certificate that nobody vouches for.

Prints the two ports, and ends when nobody reads its output any more.
"""

import http.server
import os
import select
import ssl
import subprocess
import sys
import tempfile
import threading

PAGE = b"""<!DOCTYPE html>
<body style="margin: 0; height: 5000px; background: #00f">
<div style="position: fixed; width: 50%; height: 50%; background: #f00" onclick="sendToApplication('corner')"></div>
<script>
  sendToApplication('cookies=' + document.cookie);
  document.cookie = 'seen=1; max-age=1000';
  onscroll = () => sendToApplication('scrolled');
</script>"""

ANSWERS = {
    "/page": (200, {"eTAG": '"one"'}),
    "/untagged": (200, {}),
    "/moved": (302, {"Location": "/page", "ETag": '"of the signpost"'}),
    "/moved-to-file": (302, {"Location": "file:///etc/passwd"}),
    "/circle": (302, {"Location": "/circle"}),
}


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/silent":
            threading.Event().wait()
        status, headers = ANSWERS.get(self.path, (404, {"ETag": '"of the error page"'}))
        self.send_response(status)
        for name, value in {"Content-Type": "text/html", "Content-Length": len(PAGE), **headers}.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(PAGE)

    def log_message(self, *_):
        pass


def self_signed():
    with tempfile.NamedTemporaryFile() as file:
        command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 -keyout -"
        file.write(subprocess.run(command.split(), check=True, capture_output=True).stdout)
        file.flush()
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(file.name)
    return context


plain, secure = (http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler) for _ in range(2))
secure.socket = self_signed().wrap_socket(secure.socket, server_side=True)
for server in plain, secure:
    server.handle_error = lambda *_: None  # Clients hang up on purpose.
    threading.Thread(target=server.serve_forever, daemon=True).start()
print(plain.server_port, secure.server_port, flush=True)

watch = select.poll()
watch.register(sys.stdout, select.POLLERR)
watch.poll()
os._exit(0)
