#!/usr/bin/env bash
# A CUPS server of the test run's own, with one PDF printer, for the print tests:
#   cups_server.sh start DIR   starts it (socket DIR/cups.sock, PDFs in DIR/out) and waits
#                              until the printer "velmora-pdf" (US Letter) takes jobs
#   cups_server.sh stop DIR    stops it
# Nothing outside DIR is used or changed: the PDF printer's backend reads its settings from a
# fixed path, so the server runs in a mount namespace of its own where DIR's settings are bound
# over that path. The backend only runs as root, so elsewhere (or where no namespace can be
# made) start says why and leaves no server, and the print tests skip. A server whose stop never
# comes ends by itself after half an hour, so it never outlives the run.
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?folder}
sock="$dir/cups.sock"

stop() {
  if [ -f "$dir/cupsd.pid" ]; then
    kill -TERM -- "-$(cat "$dir/cupsd.pid")" 2>/dev/null || true
    rm -f "$dir/cupsd.pid"
  fi
}

if [ "$cmd" = stop ]; then
  stop
  exit 0
fi

stop
rm -rf "$dir"
mkdir -p "$dir"
if [ "$(id -u)" -ne 0 ]; then
  echo "cups_server: not root, so the PDF printer's backend cannot run; no server started"
  exit 0
fi
if ! command -v cupsd >/dev/null || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
  echo "cups_server: cups or printer-driver-cups-pdf is not installed; no server started"
  exit 0
fi
if ! unshare -m --propagation private true 2>/dev/null; then
  echo "cups_server: no mount namespace can be made here; no server started"
  exit 0
fi

mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state,log,out,pdf-spool}
chmod 0755 "$dir" "$dir"/etc "$dir"/out
chmod 0710 "$dir"/spool
chmod 1777 "$dir"/spool/tmp "$dir"/pdf-spool
cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
User lp
Group lp
SystemGroup root
FatalErrors config
CONF
cat > "$dir/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat > "$dir/etc/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
Log $dir/log
Grp root
UserUMask 0022
CONF

setsid unshare -m --propagation private sh -c '
  mount --bind "$1/etc/cups-pdf.conf" /etc/cups/cups-pdf.conf &&
  exec timeout 1800 cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' sh "$dir" \
  </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"

for _ in $(seq 100); do
  if lpstat -h "$sock" -r 2>/dev/null | grep -q "is running"; then break; fi
  sleep 0.1
done
lpadmin -h "$sock" -p velmora-pdf -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# US Letter by default: an 8 x 10 inch print fits it with room to spare (on A4 with margins it
# would be fitted to the printable area).
lpadmin -h "$sock" -p velmora-pdf -o PageSize=Letter
lpadmin -h "$sock" -d velmora-pdf
lpstat -h "$sock" -p velmora-pdf
