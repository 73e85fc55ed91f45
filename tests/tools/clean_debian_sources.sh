#!/usr/bin/env bash
# The clean Debian root takes its mirrors from the machine's apt sources, in either of apt's forms, or from
# DEBIAN_MIRROR, and refuses to start without one. Only http and https sources will do.
#
#     clean_debian_sources.sh CHECK_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME WANTED [ENV...]: the sources that the script gives for the apt folder NAME of the work folder.
expect() {
    local name=$1 wanted=$2 got
    shift 2
    if ! got=$(env "$@" "$check" --sources "$work/$name" 2>&1) || [[ $got != "$wanted" ]]; then
        printf '%s: wanted\n%s\ngot\n%s\n' "$name" "$wanted" "$got" >&2
        failures=$((failures + 1))
    fi
}

archive='deb http://archive.example/debian bookworm main
deb http://archive.example/debian bookworm-updates main
deb http://security.example/debian-security bookworm-security main'

# One source to a line, with options, comments and sources of code around it.
mkdir -p "$work/lines"
cat >"$work/lines/sources.list" <<'EOF'
# The packages' code is not what the root installs.
deb-src http://code.example/debian bookworm main
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://archive.example/debian/ bookworm main # here
deb http://archive.example/debian bookworm-updates main
deb http://security.example/debian-security bookworm-security main
EOF
expect lines "$archive"

# Stanzas, in sources.list.d only: one that is not enabled, another distribution's, a field that goes on to the next
# line, comments within a stanza, and a file that apt does not read.
mkdir -p "$work/stanzas/sources.list.d"
cat >"$work/stanzas/sources.list.d/a-old.sources" <<'EOF'
Types: deb
URIs: http://old.example/debian
Suites: bookworm
Enabled: no
EOF
echo 'deb http://ignored.example/debian bookworm main' >"$work/stanzas/sources.list.d/b.list.disabled"
cat >"$work/stanzas/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: http://other.example/node
Suites: nodistro
Components: main

Types: deb-src deb
# A snapshot of the archive, once.
URIs:
 http://archive.example/debian
Suites: bookworm bookworm-updates
Components: main

types: deb
uris: http://security.example/debian-security/
suites: bookworm-security
enabled: yes
EOF
expect stanzas "$archive"

# Both forms: sources.list comes first, and the security mirror may come from the other file.
mkdir -p "$work/both/sources.list.d"
grep -v security "$work/lines/sources.list" >"$work/both/sources.list"
cp "$work/stanzas/sources.list.d/debian.sources" "$work/both/sources.list.d/"
sed 's/archive.example/first.example/' "$work/both/sources.list" >"$work/both/sources.list.d/0.list"
expect both "$archive"

# DEBIAN_MIRROR overrides them, and the security mirror lies beside it.
expect lines 'deb http://chosen.example/debian bookworm main
deb http://chosen.example/debian bookworm-updates main
deb http://chosen.example/debian-security bookworm-security main' DEBIAN_MIRROR=http://chosen.example/debian

# Only http and https sources are taken, as debootstrap fetches from nothing else: a cloud image's list of mirrors in
# a file is passed over, in either form.
mkdir -p "$work/mirrors/sources.list.d"
cat >"$work/mirrors/sources.list" <<'EOF'
deb mirror+file:///etc/apt/mirrors/debian.list bookworm main
deb mirror+file:///etc/apt/mirrors/debian-security.list bookworm-security main
deb file:///srv/debian bookworm main
EOF
cat >"$work/mirrors/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: mirror+http://mirrors.example/debian.list cdrom:[Debian]/ http://archive.example/debian
Suites: bookworm bookworm-updates
EOF
expect mirrors 'deb http://archive.example/debian bookworm main
deb http://archive.example/debian bookworm-updates main
deb http://archive.example/debian-security bookworm-security main'

# refused NAME WORDS...: the script stops for the apt folder NAME, with a message that has each of WORDS.
refused() {
    local name=$1 got word
    shift
    if got=$("$check" --sources "$work/$name" 2>&1); then
        printf '%s: wanted a failure, got\n%s\n' "$name" "$got" >&2
        failures=$((failures + 1))
    fi
    for word in "$@"; do
        if [[ $got != *"$word"* ]]; then
            printf '%s: wanted a failure that names %s, got\n%s\n' "$name" "$word" "$got" >&2
            failures=$((failures + 1))
        fi
    done
}

# With neither, the script stops and says how to name one.
mkdir -p "$work/none/sources.list.d"
grep -v bookworm "$work/stanzas/sources.list.d/debian.sources" >"$work/none/sources.list.d/debian.sources"
refused none DEBIAN_MIRROR=

# So it does when apt's only sources are ones that debootstrap cannot use, and it says which.
mkdir -p "$work/unusable"
head -n 2 "$work/mirrors/sources.list" >"$work/unusable/sources.list"
refused unusable DEBIAN_MIRROR= mirror+file:///etc/apt/mirrors/debian.list

((failures == 0))
