#!/bin/sh
# Makes the self-signed certificate for 127.0.0.1 that the loopback https test server uses (test use only).
openssl req -x509 -newkey rsa:2048 -nodes -keyout chiave.pem -out certificato.pem -days 36500 \
    -subj "/CN=127.0.0.1" -addext "subjectAltName=IP:127.0.0.1" -addext "basicConstraints=critical,CA:TRUE"
