# Debian source packages of the libraries the browser build links, and where apt finds them.
# Sourced by scripts/web.

# Source package names, in the order they are fetched.
WEB_SOURCES=(libsdl2 freetype libsdl2-ttf libsdl2-image bullet openssl sqlite3 pugixml)

# The toolchain, the browser the tests drive, and what the library builds run natively (sqlite's
# amalgamation is made by a tcl script).
WEB_PACKAGES=(emscripten nodejs chromium dpkg-dev nlohmann-json3-dev cmake make pkg-config
              python3 tcl gzip xz-utils)

web_sudo() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Our own deb-src entries, beside the machine's own.
WEB_DEBSRC_SOURCES=/etc/apt/sources.list.d/pellark-deb-src.sources
WEB_DEBSRC_LIST=/etc/apt/sources.list.d/pellark-deb-src.list

web_debsrc_present() {
  [ -e "$WEB_DEBSRC_SOURCES" ] || [ -e "$WEB_DEBSRC_LIST" ] && return 0
  grep -qsE '^[[:space:]]*(Types:.*deb-src|deb-src[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
    /etc/apt/sources.list.d/*.list
}

# `apt-get source` needs deb-src entries: mirrors every Debian entry of this machine, the deb822
# stanzas of sources.list.d/*.sources and the one-line entries of sources.list, as deb-src.
web_debsrc_write() {
  local stanzas lines f
  stanzas="$(mktemp)"
  lines="$(mktemp)"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "" }
      /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*debian/ {
        n = split($0, l, "\n")
        for (i = 1; i <= n; i++) {
          if (l[i] ~ /^#/) continue
          if (l[i] ~ /^Types:/) l[i] = "Types: deb-src"
          print l[i] "\n"
        }
        print "\n"
      }' "$f" >>"$stanzas"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' /etc/apt/sources.list >"$lines"
  fi
  if [ ! -s "$stanzas" ] && [ ! -s "$lines" ]; then
    rm -f "$stanzas" "$lines"
    echo "web: no Debian entry in /etc/apt/sources.list or /etc/apt/sources.list.d/ to mirror as deb-src" >&2
    return 1
  fi
  echo "web: adding deb-src entries for apt-get source"
  [ -s "$stanzas" ] && web_sudo install -m 644 "$stanzas" "$WEB_DEBSRC_SOURCES"
  [ -s "$lines" ] && web_sudo install -m 644 "$lines" "$WEB_DEBSRC_LIST"
  rm -f "$stanzas" "$lines"
}
