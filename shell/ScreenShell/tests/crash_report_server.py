"""The crash-report server of the tests: HTTPS on a loopback port with the test's
certificate. Prints the port, takes one POST, answers 200 and writes what it got as JSON:
the path, the headers, the announced and the received length, and the parts as Python's
own multipart parser reads them.

Usage: crash_report_server.py <cert.pem> <key.pem> <out.json>
"""
import base64
import email.parser
import email.policy
import http.server
import json
import os
import ssl
import sys

cert, key, out = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    done = False

    def do_POST(self):
        announced = int(self.headers.get("Content-Length", "-1"))
        body = self.rfile.read(announced) if announced >= 0 else b""
        content_type = self.headers.get("Content-Type", "")
        message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
            b"Content-Type: " + content_type.encode() + b"\r\nMIME-Version: 1.0\r\n\r\n" + body)
        parts = []
        for part in message.iter_parts():
            parts.append({
                "name": part.get_param("name", header="content-disposition"),
                "filename": part.get_filename(),
                "type": part.get_content_type(),
                "value": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
            })
        report = {
            "path": self.path,
            "headers": {name.lower(): value for name, value in self.headers.items()},
            "announced": announced,
            "received": len(body),
            "boundary": message.get_param("boundary"),
            "body": base64.b64encode(body).decode(),
            "parts": parts,
        }
        with open(out + ".tmp", "w") as file:
            json.dump(report, file)
        os.replace(out + ".tmp", out)
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"OK")
        Handler.done = True

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.timeout = 60
print(server.server_address[1], flush=True)
while not Handler.done:
    server.handle_request()
