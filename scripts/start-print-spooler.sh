#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings up a real print spooler for the printing tests: the CUPS scheduler
# with a PDF queue (cups-pdf). The machine's default printer stays as it is:
# the tests are given the queue by name, as CUPS programs take it
#   PRINTER=PDF ctest ...
# Safe to run again: every step checks first, so a machine that is already
# set up costs a fraction of a second.
#
# Needs root (package install, cupsd, lpadmin). No systemd here: cupsd is
# started directly and keeps running in the background.
set -euo pipefail

QUEUE=${LETTRIVE_PDF_QUEUE:-PDF}
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

# cups-pdf: a queue that prints to PDF files, which the tests read back.
"$(dirname "$0")/install-dependencies.sh" cups cups-client printer-driver-cups-pdf

if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    mkdir -p /run/cups
    cupsd
    for _ in $(seq 50); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
    lpstat -r | grep -q 'is running' || { echo "cupsd did not start" >&2; exit 1; }
fi

if ! lpstat -p "$QUEUE" >/dev/null 2>&1; then
    # lpadmin warns that PPD drivers are deprecated; they still work in CUPS 2.4.
    lpadmin -p "$QUEUE" -v cups-pdf:/ -P "$PPD" -E 2> >(grep -v 'deprecated' >&2 || true)
fi
# A queue left stopped or rejecting by an earlier run would hold the test jobs.
cupsenable "$QUEUE"
cupsaccept "$QUEUE"

echo "print spooler ready: PDF queue $QUEUE"
